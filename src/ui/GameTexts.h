// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/Game.h"

// The texts the window shows for what the game reports, in the language of the catalogues.

// The face: "(^^ )", "(-- )", "(^O^ )" or "(0_0 )". Faces are the same in every language.
const char* FaceText(game::Face face);
// The message that ends a game at a level and speed stage.
std::string EndMessageText(game::EndMessage message);
// What the status line shows the moment a game ends, before its message.
std::string GameOverText();
// What the status line shows while a game is paused, and the window's caption then.
std::string PausedText();
std::string PausedCaption();
// What the status line shows while a practice game runs.
std::string PracticeText();
