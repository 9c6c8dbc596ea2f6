// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/FormTest.h"
#include "support/RankEntries.h"

// A window whose ranking and score file a test sets up, the executable's folder being a private
// temporary one.
template <class F>
class RecordsTest : public FormTest<F> {
  protected:
    RecordsTest() : FormTest<F>(ExeFolder::Private) {}

    std::filesystem::path ScoreFilePath() const { return this->dir_ / "Nibblox.ini"; }
    // Replaces the ranking by `entries`, place 1 first.
    void SetRanking(const std::vector<std::string>& entries) {
        this->Form().RankList.Reset(entries);
    }
    // The ranking, place 1 first, all entries (also those beyond place 10).
    std::vector<std::string> Places() { return this->Form().RankList.Entries(); }
    // Starts a game, sets its score and lets it run to its end (ten ticks at level 1).
    void PlayGameEndingWith(std::int32_t score) {
        this->Form().mnStartClick(this->Form());
        this->Form().State.Score = score;
        this->RunUntilGameOver();
        ASSERT_FALSE(this->Form().GameRunning());
    }
    // The dialogs shown, as kind, caption and text.
    const std::vector<nbx::ScriptedDialogs::Shown>& Shown() const {
        return this->dialogs_.History();
    }
};
