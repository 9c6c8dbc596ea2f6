// SPDX-License-Identifier: GPL-3.0-or-later
// The mastery target kept in the options: what is written reads back; whatever cannot be read as
// a target in the player's range reads as the default's.
#include <gtest/gtest.h>

#include "learning/KeptTarget.h"

namespace {

using namespace learning;

TEST(KeptTarget, ReadsBackWhatWasKept) {
    nbx::MemorySettings settings;
    EXPECT_EQ(ReadMasteryTarget(settings), MasteryTarget{}) << "nothing kept yet";
    const MasteryTarget picked{1250, 0.87, MasteryTarget{}.attempts};
    KeepMasteryTarget(settings, picked);
    EXPECT_EQ(ReadMasteryTarget(settings), picked);
}

TEST(KeptTarget, DamagedValuesFallBackToTheDefault) {
    struct Case {
        const char* ms;
        const char* percent;
        MasteryTarget expected;
    };
    const MasteryTarget standard;
    const Case cases[] = {
        {"", "", standard},
        {"fast", "most", standard},
        {"1200ms", "90.5", standard},
        {" 1200", "+90", standard},
        {"99", "49", standard},     // below the range
        {"5001", "101", standard},  // above it
        {"-800", "-95", standard},
        {"99999999999999999999", "90", {standard.medianMs, 0.90, standard.attempts}},
        {"1200", "x", {1200, standard.accuracy, standard.attempts}},
        {"100", "50", {100, 0.50, standard.attempts}},  // the range's ends are kept
        {"5000", "100", {5000, 1.0, standard.attempts}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ms) + " / " + c.percent);
        nbx::MemorySettings settings;
        settings.SetValue("Statistics/TargetMs", c.ms);
        settings.SetValue("Statistics/TargetAccuracy", c.percent);
        EXPECT_EQ(ReadMasteryTarget(settings), c.expected);
    }
}

}  // namespace
