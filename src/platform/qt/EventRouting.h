// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <functional>

#include "platform/Application.h"
#include "platform/Components.h"

namespace nbx::qt {

// Hands each character that a key press typed to `control`'s OnKeyPress, one call a character,
// auto-repeated presses included. Keys that type nothing (arrows, Shift, function keys, Delete,
// Esc), Alt combinations, which belong to the menu bar, and Ctrl with anything but a letter
// deliver nothing. A character beyond ASCII arrives as the first byte of its UTF-8 form.
void DeliverTypedCharacters(Control& control, const QKeyEvent& event, const Application& app);

// The mouse button of a Qt event; false for buttons beyond left, right and middle.
bool ToMouseButton(Qt::MouseButton qtButton, MouseButton& button);

}  // namespace nbx::qt
