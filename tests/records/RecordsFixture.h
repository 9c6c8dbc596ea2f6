#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/FormFixture.h"

// The bytes of a file; empty if it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// A file of tests/data.
std::string TestData(const char* name);
// The lines, each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);
// Rank entries with these scores, named P1, P2 and so on.
std::vector<std::string> EntriesScoring(std::initializer_list<std::int32_t> scores);

// A headless window whose ranking and score file a test sets up.
class RecordsFixture : public FormFixture {
  protected:
    // Replaces the ranking by `entries`, place 1 first.
    void SetRanking(const std::vector<std::string>& entries);
    // The ranking, place 1 first, all entries (also those beyond place 10).
    std::vector<std::string> Places() { return Form().RankList->Lines(); }
    // Starts a game, sets its score and lets it run to its end (ten ticks at level 1).
    void PlayGameEndingWith(std::int32_t score);
    // The dialogs shown, as kind, caption and text.
    const std::vector<nbx::ScriptedDialogs::Shown>& Shown() const { return dialogs_.History(); }
};
