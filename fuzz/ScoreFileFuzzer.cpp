// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the score file reader and to StrToIntDef. Besides crashes, hangs and
// leaks it checks that whatever loads saves as the canonical 23-line file, and that this file
// loads back to the same high score and ranking.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Conversions.h"
#include "platform/TextEncoding.h"
#include "records/RankEntry.h"
#include "records/ScoreFile.h"

namespace {

using fuzz::Require;

// A text gives the same number whatever the default, or it gives the default; a number it gives
// reads back from its decimal form.
void CheckStrToIntDef(std::string_view text) {
    const std::int32_t a = nbx::StrToIntDef(text, 0);
    const std::int32_t b = nbx::StrToIntDef(text, 1);
    if (a != b) {
        Require(a == 0 && b == 1, "StrToIntDef: a rejected text gives the default");
        return;
    }
    Require(nbx::StrToIntDef(nbx::IntToStr(a), 7) == a, "StrToIntDef: decimal round trip");
    Require(text.empty() || text.back() != ' ', "StrToIntDef: a trailing blank is accepted");
}

// The file splits into exactly 23 lines, each ending with CR LF and holding no other line break.
bool IsCanonicalShape(std::string_view file) {
    int lines = 0;
    for (std::size_t start = 0; start < file.size(); ++lines) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string_view::npos)
            return false;
        if (file.substr(start, end - start).find_first_of("\r\n") != std::string_view::npos)
            return false;
        start = end + 2;
    }
    return lines == 23;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckStrToIntDef(bytes.substr(0, 40));

    const ScoreRecords loaded = ParseScoreFile(bytes);
    Require(loaded.Entries.size() == RankMax, "a load gives RankMax places");

    const std::string saved = FormatScoreFile(loaded.HighScore, loaded.Entries);
    Require(IsCanonicalShape(saved), "the save has 23 lines ending with CR LF");
    Require(nbx::IsValidUtf8(saved), "the save is UTF-8");

    // The save keeps each place's score and its name on one line without blanks at the ends.
    ScoreRecords expected{loaded.HighScore, {}};
    for (const std::string& entry : loaded.Entries)
        expected.Entries.push_back(
            MakeRankEntry(RankEntryScore(entry), nbx::Trim(nbx::OneLine(entry.substr(4)))));
    Require(ParseScoreFile(saved) == expected, "the save loads back to the same records");
    Require(FormatScoreFile(expected.HighScore, expected.Entries) == saved,
            "the canonical file saves unchanged");
    return 0;
}
