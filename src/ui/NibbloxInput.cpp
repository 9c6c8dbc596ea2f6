// SPDX-License-Identifier: GPL-3.0-or-later
// Typed characters and keypad clicks become answers during a game; between games the keypad
// previews a value's binary digits, and the options can be switched.
#include "NibbloxUnit.h"

void TNibbloxForm::FormKeyPress(nbx::Component& /*Sender*/, char& Key) {
    if (!GameRunning())
        return;
    JudgeInput(game::Answer::FromKey(Key));
}

void TNibbloxForm::SpdBtn0Click(nbx::Component& Sender) {
    if (!GameRunning())
        return;
    JudgeInput(game::Answer::FromNumber(Sender.Tag()));
}

void TNibbloxForm::SpdBtn0MouseDown(nbx::Component& Sender, nbx::MouseButton /*Button*/, int /*X*/,
                                    int /*Y*/) {
    if (GameRunning())
        return;
    preview_ = game::Value::From(Sender.Tag());
    ShowGame();
}

void TNibbloxForm::SpdBtn0MouseUp(nbx::Component& /*Sender*/, nbx::MouseButton /*Button*/,
                                  int /*X*/, int /*Y*/) {
    if (GameRunning())
        return;
    // The release always leaves the happy face, whatever the finished game left.
    preview_.reset();
    State.CurrentFace = game::Face::Happy;
    ShowGame();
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

void TNibbloxForm::mnPracticeClick(nbx::Component& /*Sender*/) {
    if (GameRunning())
        return;
    mnPractice.SetChecked(!mnPractice.Checked());
}

void TNibbloxForm::mnSoundClick(nbx::Component& /*Sender*/) {
    // Sounds can be switched at any time: they change nothing in the game.
    mnSound.SetChecked(!mnSound.Checked());
    if (mnSound.Checked())
        ShowSoundOption();
}

void TNibbloxForm::mnRensaClick(nbx::Component& /*Sender*/) {
    State.Rensa = !State.Rensa;
    ShowGame();
}
