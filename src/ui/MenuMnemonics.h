// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Components.h"

// Gives every shown menu of the bar an access key (Alt and a letter) that no other menu of the
// bar has: the letter its caption marks with "&" already (a translator's choice), else its first
// free letter, marked in place ("Game" -> "&Game"); a caption without a free letter (Chinese)
// gets one appended in brackets, from the menu's name ("游戏" -> "游戏(&G)" for mnGame). The
// captions' words do not change.
void MarkMenuBarMnemonics(nbx::MenuItem& bar);
