// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' figures as plain rules, from attempts written out as tables: mastery that holds,
// confusions above the slip level, all values mastered across days, the value to practise next
// and a value's days for its reviews. No database is involved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/Figures.h"
#include "learning/Shorthand.h"

namespace {

using namespace learning;
using namespace shorthand;

// Attempts in the order answered, one day each run: 'h' a hit in `ms`, 's' a hit too slow for
// the target (1000 ms), 'm' a miss typed as B; a '|' starts the next day.
std::vector<Attempt> Script(const std::string& script, std::int32_t ms = 600) {
    std::vector<Attempt> oldestFirst;
    std::int64_t day = 100;
    for (const char c : script) {
        if (c == '|') {
            ++day;
            continue;
        }
        Attempt attempt;
        attempt.id = static_cast<long long>(oldestFirst.size()) + 1;
        attempt.day = day;
        attempt.hit = c != 'm';
        attempt.readingMs = c == 's' ? 1000 : ms;
        if (!attempt.hit)
            attempt.typed = V(11);
        oldestFirst.push_back(attempt);
    }
    return oldestFirst;
}

std::string Times(int n, const std::string& part) {
    std::string s;
    for (int i = 0; i < n; ++i) s += part;
    return s;
}

TEST(Figures, MasteryIsReachedAtTheTargetAndLostOnlyOnClearEvidence) {
    struct Case {
        const char* name;
        std::string script;
        bool mastered;
        std::int64_t since;
    };
    // The default target: a median of 800 ms and 95% over the last 30 attempts.
    const std::vector<Case> cases{
        {"29 right answers are too few", Times(29, "h"), false, -1},
        {"30 right answers on the second day", Times(10, "h") + "|" + Times(20, "h"), true, 101},
        {"two misses in 30 never reach it", "mm" + Times(28, "h"), false, -1},
        {"once reached, two misses in 30 keep it",
         Times(30, "h") + "|m" + Times(14, "h") + "m" + Times(14, "h"), true, 100},
        {"three misses in 30 keep it", Times(30, "h") + Times(3, "m" + Times(9, "h")), true, 100},
        {"four misses in 30 after 30 right keep it", Times(30, "h") + Times(4, "m" + Times(6, "h")),
         true, 100},
        {"eight misses in 60 lose it", Times(30, "h") + Times(8, "m" + Times(3, "h")), false, -1},
        {"lost, then reached again", Times(30, "h") + Times(6, "m") + "|" + Times(30, "h"), true,
         101},
        {"slower than the target never reaches it", Times(30, "s"), false, -1},
        {"once reached, a little slower keeps it", Times(30, "h") + "|" + Times(30, "h"), true,
         100},
        {"once reached, clearly slower loses it", Times(30, "h") + "|" + Times(30, "s"), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MasteryVerdict verdict = JudgeMastery(Script(c.script), {});
        EXPECT_EQ(verdict.mastered, c.mastered);
        EXPECT_EQ(verdict.since, c.since);
    }
    // 880 ms is 10% over the target: not reached, but not clear evidence either once reached.
    EXPECT_FALSE(JudgeMastery(Script(Times(30, "h"), 880), {}).mastered);
    std::vector<Attempt> heldThenSlower = Script(Times(30, "h"));
    for (Attempt attempt : Script(Times(30, "h"), 880)) {
        attempt.id += 30;
        heldThenSlower.push_back(attempt);
    }
    EXPECT_TRUE(JudgeMastery(heldThenSlower, {}).mastered);
}

// Looked at after every attempt, the last readings of a value just slower than the target come
// under it by chance now and then: mastery is confirmed only when the timed hits since it was
// reached are within the time target beyond chance.
TEST(Figures, MasteryIsConfirmedOnlyWhenItsReadingsAreWithinTheTargetBeyondChance) {
    struct Case {
        const char* name;
        std::string script;
        bool mastered;
        bool confirmed;
    };
    const std::vector<Case> cases{
        {"30 quick right answers reach and confirm it", Times(30, "h"), true, true},
        {"half within the time reaches it but never confirms it", Times(100, "hs"), true, false},
        {"two in three within the time confirm it", Times(30, "hhs"), true, true},
        {"accuracy at the target needs no more proof", "m" + Times(29, "h"), true, true},
        {"once confirmed, it holds while mastered", Times(30, "h") + Times(50, "hs"), true, true},
        {"lost, then reached again, it needs proof again",
         Times(30, "h") + Times(30, "s") + Times(40, "hs"), true, false},
        {"never reached, never confirmed", Times(30, "s"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MasteryVerdict verdict = JudgeMastery(Script(c.script), {});
        EXPECT_EQ(verdict.mastered, c.mastered);
        EXPECT_EQ(verdict.confirmed, c.confirmed);
    }
}

// Latest first, as the store reads them.
std::vector<Attempt> LatestFirst(std::vector<Attempt> attempts) {
    return {attempts.rbegin(), attempts.rend()};
}

// A pair is listed only when slips over every pair the list is drawn from would not explain it;
// practice contrasts a pair on less evidence, judged alone.
TEST(Figures, ConfusionsAreListedAboveTheSlipLevelFromRecentEvidence) {
    struct Case {
        const char* name;
        std::string script;  // oldest first
        std::vector<Confusion> listed;
        std::vector<Confusion> contrasted;
    };
    const std::vector<Case> cases{
        {"two in the last 50 may be slips", Times(2, Times(24, "h") + "m"), {}, {}},
        // Slips of 1% among every pair the list could show bring three or four in 50 somewhere.
        {"three in the last 50 may be slips", Times(47, "h") + "mmm", {}, {{V(13), V(11), 3, 50}}},
        {"four in the last 50 may be slips", Times(46, "h") + "mmmm", {}, {{V(13), V(11), 4, 50}}},
        {"five in the last 50 are more than slips",
         Times(45, "h") + "mmmmm",
         {{V(13), V(11), 5, 50}},
         {{V(13), V(11), 5, 50}}},
        {"four in the last 20 are more than slips",
         Times(16, "h") + "mmmm",
         {{V(13), V(11), 4, 20}},
         {{V(13), V(11), 4, 20}}},
        {"those of long ago are no evidence now", Times(30, "m") + Times(50, "h"), {}, {}},
        {"counted over the latest 50",
         Times(30, "m") + Times(40, "h") + Times(10, "m"),
         {{V(13), V(11), 10, 50}},
         {{V(13), V(11), 10, 50}}},
        {"among few attempts", "hmhmhm", {{V(13), V(11), 3, 6}}, {{V(13), V(11), 3, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Attempt> hits, misses;
        for (const Attempt& attempt : LatestFirst(Script(c.script)))
            (attempt.hit ? hits : misses).push_back(attempt);
        std::vector<Confusion> confusions, contrasted;
        FiguresOf(V(13), hits, misses, {}, confusions, &contrasted);
        EXPECT_EQ(confusions, c.listed);
        EXPECT_EQ(contrasted, c.contrasted);
    }
}

TEST(Figures, AllMasteredOnlyOnceItHeldOnMoreThanOneDay) {
    std::array<ValueFigures, game::Value::kCount> values{};
    for (ValueFigures& figures : values) {
        figures.mastery = Mastery::Mastered;
        figures.masteredSince = 100;
        figures.masteryConfirmed = true;
    }
    EXPECT_FALSE(AllMastered(values, 100)) << "reached today";
    EXPECT_TRUE(AllMastered(values, 101));
    values[3].masteryConfirmed = false;
    EXPECT_FALSE(AllMastered(values, 101)) << "one not yet confirmed";
    values[3].masteryConfirmed = true;
    values[7].masteredSince = 101;
    EXPECT_FALSE(AllMastered(values, 101)) << "the last value reached today";
    values[7] = ValueFigures{};
    values[7].mastery = Mastery::Learning;
    EXPECT_FALSE(AllMastered(values, 105));
}

TEST(Figures, NextIsTheWeakestByTheRuleThePracticeWeightsFollow) {
    // {median, timed hits, attempts, hits, mastery}
    std::array<ValueFigures, game::Value::kCount> values{};
    EXPECT_EQ(NextValue(values, {}), kNone) << "nothing known";
    for (ValueFigures& figures : values) figures = {600, 30, 30, 30, Mastery::Mastered};
    EXPECT_EQ(NextValue(values, {}), kNone) << "all mastered";
    values[4] = {880, 30, 30, 30, Mastery::Learning};
    values[9] = {600, 20, 20, 20, Mastery::Learning};
    values[13] = {700, 28, 30, 27, Mastery::Learning};
    EXPECT_EQ(NextValue(values, {}), V(13)) << "90% right is further off than 880 ms";
    values[2] = {1300, 20, 40, 20, Mastery::Weak};
    EXPECT_EQ(NextValue(values, {}), V(2));
}

TEST(Figures, AValuesDaysCountItsAttemptsDayByDay) {
    const std::vector<Attempt> attempts = LatestFirst(Script("hhm|hs|m"));
    std::vector<Attempt> hits, misses;
    for (const Attempt& attempt : attempts) (attempt.hit ? hits : misses).push_back(attempt);
    EXPECT_EQ(DaysOf(hits, misses),
              (std::vector<ValueDay>{{100, 3, 2, 600}, {101, 2, 2, 600}, {102, 1, 0, -1}}));
}

}  // namespace
