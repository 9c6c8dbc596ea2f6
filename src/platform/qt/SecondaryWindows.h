// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace nbx::qt {

// The windows that open beside the game (help, statistics).

// Esc and Ctrl+W close `window` while it is the active window.
void CloseWithKeys(QWidget& window);

// Where a window beside the game goes, as its frame on the screen. A kept place (its frame's
// top-left corner and its inside size) stays when, with `frame` around it, it lies wholly on one
// of `availableAreas`; otherwise the window goes beside `owner` (its frame) on `ownerScreen`
// (an available area), at `wanted` (its inside) or as much of it as the screen holds, never
// narrower than `narrowest` while the screen is wider, and never leaving the screen.
QRect PlaceSecondary(const std::optional<QRect>& kept, const QMargins& frame, QSize wanted,
                     int narrowest, const QRect& owner, const QRect& keepClear,
                     const QRect& ownerScreen, const QList<QRect>& availableAreas);

// Puts `window` (not yet shown) where PlaceSecondary says, beside `owner` (or at the top-left
// of the primary screen without one), its frame taken to be like the owner's until the window
// system gives it its own. Keeps where the player leaves it, in the configuration file under
// "Windows/<name>"; once shown it is moved and shrunk until its frame lies on the screen. A
// Wayland compositor places the window itself: then only its size is bounded.
void PlaceAndKeep(QWidget& window, const QString& name, QSize wanted, int narrowest,
                  const QWidget* owner, const QRect& keepClear);

}  // namespace nbx::qt
