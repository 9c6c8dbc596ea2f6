// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The score file "Nibblox.ini" beside the executable: "key=value" lines holding the high score
// and the ranking places. These functions turn its bytes into records and back, with no file and
// no window involved.

inline constexpr const char* kScoreFileName = "Nibblox.ini";

// What the score file keeps.
struct ScoreRecords {
    std::int32_t HighScore = 0;
    std::vector<std::string> Entries;  // rank entries, place 1 first
    bool operator==(const ScoreRecords&) const = default;
};

// The records when no file can be read: high score 0 and RankMax places of score 0 without name.
ScoreRecords DefaultScoreRecords();

// The records in a score file's bytes: always RankMax entries. Keys are looked up without regard
// to case, the first line of a key counts, and a missing key or a value that is no number gives 0
// or the empty name. Never fails.
ScoreRecords ParseScoreFile(std::string_view bytes);

// The canonical file for `highScore` and the first RankMax of `entries`: a header, an empty line,
// HighScore, then each place's four-digit field and its name without blanks at its ends, every
// line ending with CR LF (23 lines).
std::string FormatScoreFile(std::int32_t highScore, const std::vector<std::string>& entries);
