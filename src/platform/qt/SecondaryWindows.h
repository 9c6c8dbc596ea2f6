// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace nbx::qt {

// The windows that open beside the game (help, statistics).

// Esc and Ctrl+W close `window` while it is the active window.
void CloseWithKeys(QWidget& window);

// Keeps where the player leaves `window`, in the configuration file under "Windows/<name>": puts
// it back there now when a place is kept (true; false leaves the window where it is), and keeps
// its place again whenever it is moved, resized or hidden.
bool KeepPlace(QWidget& window, const QString& name);

}  // namespace nbx::qt
