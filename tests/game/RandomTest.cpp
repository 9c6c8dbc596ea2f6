// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/Random.h"

namespace {

TEST(Random, BelowStaysInRangeAndIsRoughlyUniform) {
    game::Random random;
    // The fixed seed makes the counts the same on every run, so the tolerance below cannot fail
    // now and then.
    random.Seed(12345);
    EXPECT_EQ(random.Below(0), 0);
    std::vector<int> counts(16, 0);
    constexpr int kDraws = 160000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = random.Below(16);
        // These must be assertions that stop the test: a value out of range would index past the
        // vector.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 16);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Each bucket expects 10000; five standard deviations is about 480.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 16, 500);
}

TEST(Random, BelowZeroDoesNotDraw) {
    game::Random a, b;
    a.Seed(9);
    b.Seed(9);
    EXPECT_EQ(a.Below(0), 0);
    EXPECT_EQ(a.Below(-3), 0);
    // Only a made the calls with empty ranges; equal next numbers show that those calls did not
    // advance its state.
    EXPECT_EQ(a.Next31(), b.Next31());
}

TEST(Random, BelowOneIsAlwaysZero) {
    game::Random random;
    random.Seed(3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Below(1), 0);
}

TEST(Random, Next31IsNeverNegative) {
    game::Random random;
    random.Seed(0);
    for (int i = 0; i < 10000; ++i) ASSERT_GE(random.Next31(), 0);
}

TEST(Random, TheSameSeedDrawsTheSameSequence) {
    game::Random a, b;
    a.Seed(20261217);
    b.Seed(20261217);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Below(48), b.Below(48));
}

TEST(Random, SeedsDrawDifferentSequences) {
    game::Random a, b;
    a.Seed(1700000000);
    b.Seed(1700000001);
    int same = 0;
    // The comparison binds tighter than +=, so each match adds 1. Unrelated sequences would match
    // about 20 / 48 times, well under one, so fewer than five leaves room for chance.
    for (int i = 0; i < 20; ++i) same += a.Below(48) == b.Below(48);
    EXPECT_LT(same, 5);
}

}  // namespace
