// SPDX-License-Identifier: GPL-3.0-or-later
// The player's days in local time: games per day, the streak and today's figures, with the time
// zone pinned and fixed timestamps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "learning/Store.h"
#include "platform/VirtualClock.h"
#include "testing/FormRig.h"

namespace {

using namespace learning;

// Local days (days since 1970-01-01) of January 2027.
constexpr std::int64_t kJan11 = 20829, kJan13 = 20831, kJan14 = 20832, kJan15 = 20833,
                       kJan16 = 20834, kJan17 = 20835;

// A game started at `seconds` in which every value was read once in `readingMs`, and one missed.
GameRecord GameAt(long long seconds, std::int32_t readingMs) {
    GameRecord game;
    game.startedAt = seconds;
    game.endedAt = seconds + 60;
    game.playTimeMs = 60'000;
    for (int value = 0; value < game::Value::kCount; ++value)
        game.hits.push_back({game::ValueAt(value), 1, readingMs, value});
    game.misses.push_back({game::Answer::FromNumber(1),
                           {game::ValueAt(0), std::nullopt, std::nullopt},
                           game::ValueAt(0),
                           game::Value::kCount});
    return game;
}

// Sets the TZ variable for as long as it lives.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

TEST(DaysTest, DaysFollowTheLocalDateAndAGapEndsTheStreak) {
    struct Case {
        const char* name;
        const char* zone;
        long long now;
        std::int64_t today;
        // Games on Jan 11 to 17; the days after `today` are not shown.
        std::array<std::int32_t, 7> games;
        std::int32_t streak;
        DayTotals todayTotals;
        std::int32_t previousMeanMs;
    };
    // One game each on Jan 11 and 13 (10:00), Jan 14 at 23:50 and Jan 15 at 00:10, Berlin time
    // (UTC+1): in UTC the last one is still on Jan 14.
    const long long games[][2] = {
        {1'799'658'000, 1000}, {1'799'830'800, 950}, {1'799'967'000, 900}, {1'799'968'200, 700}};
    const Case cases[] = {
        {"Berlin, played today",
         "Europe/Berlin",
         1'800'010'800,
         kJan15,
         {1, 0, 1, 1, 1, 0, 0},
         3,
         {kJan15, 1, 17, 16, 60'000, 700},
         900},
        {"Berlin, not yet today: the streak runs to yesterday",
         "Europe/Berlin",
         1'800'086'400,
         kJan16,
         {1, 0, 1, 1, 1, 0, 0},
         3,
         {kJan16, 0, 0, 0, 0, -1},
         700},
        {"Berlin, a day without a game",
         "Europe/Berlin",
         1'800'172'800,
         kJan17,
         {1, 0, 1, 1, 1, 0, 0},
         0,
         {kJan17, 0, 0, 0, 0, -1},
         700},
        {"UTC: the game after midnight in Berlin is yesterday's",
         "UTC",
         1'800'010'800,
         kJan15,
         {1, 0, 1, 2, 0, 0, 0},
         2,
         {kJan15, 0, 0, 0, 0, -1},
         800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZoneScope zone(c.zone);
        PrivateFolder folder;
        nbx::VirtualClock clock(c.now);
        Store store((folder.Path() / kDatabaseFileName).string(), clock);
        for (const auto& [seconds, ms] : games)
            ASSERT_TRUE(store.Save(GameAt(seconds, static_cast<std::int32_t>(ms))));

        Summary summary;
        ASSERT_TRUE(store.Load(summary)) << store.LastError().reason;
        const Days& days = summary.calendar;
        EXPECT_EQ(days.today, c.today);
        for (std::int64_t day = kJan11; day <= c.today; ++day) {
            SCOPED_TRACE(day);
            EXPECT_EQ(days.games[static_cast<std::size_t>(kDayBars - 1 - (c.today - day))],
                      c.games[static_cast<std::size_t>(day - kJan11)]);
        }
        EXPECT_EQ(days.games[0], 0) << "nothing before Jan 11";
        EXPECT_EQ(days.streak, c.streak);
        EXPECT_EQ(days.todayTotals, c.todayTotals);
        EXPECT_EQ(days.previousMeanMs, c.previousMeanMs);
        std::int32_t shown = 0;
        for (const std::int32_t count : days.games) shown += count;
        EXPECT_EQ(shown, summary.totals.games) << "every game is within the last days shown";
    }
}

TEST(DaysTest, ALoadSeesEveryWriteAndTheDayChange) {
    const ZoneScope zone("UTC");
    PrivateFolder folder;
    const std::string path = (folder.Path() / kDatabaseFileName).string();
    nbx::VirtualClock clock(1'800'010'800);  // Jan 15, 11:00
    Store window(path, clock);
    Store other(path, clock);  // another instance of the game
    Summary summary;
    auto load = [&] {
        EXPECT_TRUE(window.Load(summary)) << window.LastError().reason;
        return summary.totals.games;
    };

    ASSERT_TRUE(window.Save(GameAt(1'800'000'000, 800)));
    EXPECT_EQ(load(), 1);
    const Summary first = summary;
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(summary, first) << "read again unchanged";

    ASSERT_TRUE(window.Save(GameAt(1'800'000'100, 800)));
    EXPECT_EQ(load(), 2) << "its own game";
    ASSERT_TRUE(other.Save(GameAt(1'800'000'200, 800)));
    EXPECT_EQ(load(), 3) << "another instance's game";
    EXPECT_EQ(summary.calendar.todayTotals.games, 3);
    EXPECT_EQ(summary.totals.answers, 3 * 17);

    // Another instance starts afresh: the new game takes a number the removed games had.
    ASSERT_TRUE(other.Reset());
    ASSERT_TRUE(other.Save(GameAt(1'800'000'300, 600)));
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(summary.days.size(), 1u);
    EXPECT_EQ(summary.calendar.todayTotals.valueMeanMs, 600);

    ASSERT_TRUE(window.Reset());
    ASSERT_TRUE(window.Save(GameAt(1'800'000'400, 500)));
    EXPECT_EQ(load(), 1) << "after its own reset";
    EXPECT_EQ(summary.calendar.todayTotals.valueMeanMs, 500);

    clock.Advance(86'400'000LL);  // the next day, nothing written
    load();
    EXPECT_EQ(summary.calendar.today, kJan16);
    EXPECT_EQ(summary.calendar.todayTotals.games, 0);
    EXPECT_EQ(summary.calendar.streak, 1);
}

}  // namespace
