// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Application.h"

// Shows, one box each, the messages an earlier run had to give while nobody was at the screen
// (they went to standard error then), and forgets them.
void ShowMessagesFromLastRun(nbx::Application& app);
