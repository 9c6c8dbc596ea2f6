// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventRouting.h"

namespace nbx::qt {

namespace {

// Keys for which Qt reports a character although the keyboard types none: Delete comes with
// U+007F. Esc (U+001B) is a command key: it closes menus and windows, and types nothing either.
// Like the arrows and the function keys, they reach no OnKeyPress.
bool TypesNoCharacter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete || event.key() == Qt::Key_Escape;
}

}  // namespace

void DeliverTypedCharacters(Control& control, const QKeyEvent& event, const Application& app) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier))
        return;
    if (TypesNoCharacter(event))
        return;
    // Ctrl with a letter types its control character (Ctrl+H is backspace); Ctrl with a digit or
    // a sign types nothing, whatever text the keyboard reports. Ctrl+Alt is AltGr on some
    // keyboards and types as it shows.
    const bool controlOnly =
        modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    for (const char32_t codePoint : event.text().toUcs4()) {
        if (controlOnly && codePoint >= 0x20 && codePoint != 0x7f)
            continue;
        char key = static_cast<char>(codePoint);
        if (codePoint >= 0x80)
            key = QString::fromUcs4(&codePoint, 1).toUtf8().front();
        app.Guard([&control, key] {
            char typed = key;
            control.KeyPress(typed);
        });
    }
}

bool ToMouseButton(Qt::MouseButton qtButton, MouseButton& button) {
    switch (qtButton) {
        case Qt::LeftButton:
            button = MouseButton::Left;
            return true;
        case Qt::RightButton:
            button = MouseButton::Right;
            return true;
        case Qt::MiddleButton:
            button = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace nbx::qt
