// Typed characters and keypad clicks become answers during a game; between games the keypad
// previews a value's binary digits, and No Color can be switched.
#include "NibbloxUnit.h"
#include "ValueLook.h"
#include "platform/Conversions.h"

namespace {

// The value of a hexadecimal digit (either case), or -1 for any other character.
std::int32_t HexValueOf(char key) {
    const char c = nbx::UpCase(key);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void TNibbloxForm::FormKeyPress(nbx::Component& /*Sender*/, char& Key) {
    if (!GameRunning())
        return;
    JudgeInput(HexValueOf(Key));
}

void TNibbloxForm::SpdBtn0Click(nbx::Component& Sender) {
    if (!GameRunning())
        return;
    JudgeInput(Sender.Tag());
}

void TNibbloxForm::SpdBtn0MouseDown(nbx::Component& Sender, nbx::MouseButton /*Button*/, int /*X*/,
                                    int /*Y*/) {
    if (GameRunning())
        return;
    LabelChar.SetCaption(BinaryDigits(Sender.Tag()));
}

void TNibbloxForm::SpdBtn0MouseUp(nbx::Component& /*Sender*/, nbx::MouseButton /*Button*/,
                                  int /*X*/, int /*Y*/) {
    if (GameRunning())
        return;
    LabelChar.SetCaption("(^^ )");
}

void TNibbloxForm::mnNoColorClick(nbx::Component& /*Sender*/) {
    if (GameRunning())
        return;
    mnNoColor.SetChecked(!mnNoColor.Checked());
}

void TNibbloxForm::mnHighContrastClick(nbx::Component& /*Sender*/) {
    if (GameRunning())
        return;
    mnHighContrast.SetChecked(!mnHighContrast.Checked());
}

void TNibbloxForm::mnRensaClick(nbx::Component& /*Sender*/) {
    mnRensa.SetChecked(!mnRensa.Checked());
}
