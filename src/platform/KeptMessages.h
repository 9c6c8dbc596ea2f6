// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "Settings.h"

namespace nbx {

// A message the program had to give when nobody was at the screen (after a termination signal,
// or with the display gone). It goes to standard error at once and is kept in the settings, so
// that the player reads it at the next start.
struct KeptMessage {
    std::string title;
    std::string text;
    bool operator==(const KeptMessage&) const = default;
};

// At most this many messages wait for the next start; later ones replace the newest, so that the
// first cause stays.
constexpr int kMostKeptMessages = 8;
// A longer text is cut to this many bytes (at a character boundary) before it is kept.
constexpr std::size_t kLongestKeptText = 4096;

// Keeps `message` for the next start. A configuration file is read again first, in turn with
// other copies of the program: the message joins those another copy kept since this one started.
void KeepForNextStart(Settings& settings, const KeptMessage& message);
// The messages kept for this start, oldest first, as the file holds them now; none are kept
// afterwards.
std::vector<KeptMessage> TakeKeptMessages(Settings& settings);

}  // namespace nbx
