// SPDX-License-Identifier: GPL-3.0-or-later
// Quit, About, Help and Statistics.
#include "NibbloxUnit.h"
#include "platform/Translate.h"

// Carries out the menu commands by handing each to the window, the application or a callback. The
// about text joins four separately translated pieces, whose line breaks belong to their lookup
// keys.
std::string AboutText() {
    return nbx::Tr("NibbloxForm", "<< Nibblox >> ver.0.03\n\n") +
           nbx::Tr("NibbloxForm", "BIN to HEX Conversion Trainer\n\n") +
           nbx::Tr("NibbloxForm", "Written in C++20 with Qt 6 Widgets\n") +
           nbx::Tr("NibbloxForm", "(C) 2026 The Nibblox developers");
}

// A running game is not settled here but in FormDestroy.
void TNibbloxForm::mnQuitClick(nbx::Component& /*Sender*/) {
    Close();
}

void TNibbloxForm::mnAboutClick(nbx::Component& /*Sender*/) {
    App().ShowMessage(AboutText());
}

void TNibbloxForm::mnUsageClick(nbx::Component& /*Sender*/) {
    App().HelpFile = kHelpFileName;
    App().HelpCommand(nbx::HELP_CONTENTS, 0);
}

void TNibbloxForm::mnStatsClick(nbx::Component& /*Sender*/) {
    // An empty callback makes the command do nothing; calling it unchecked would throw.
    if (ShowStatistics)
        ShowStatistics();
}
