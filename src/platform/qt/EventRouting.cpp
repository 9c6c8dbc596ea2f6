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
    for (const char32_t codePoint : event.text().toUcs4()) {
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
