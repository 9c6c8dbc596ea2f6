// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's days and trends: the streak and today's figures in words, games per
// day as bars a screen reader can read, each value's trend on its cell, and a later open that
// shows the games written meanwhile.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <filesystem>

#include "learning/qt/StatisticsWindow.h"
#include "platform/VirtualClock.h"
#include "testing/FormRig.h"

namespace {

using namespace learning;
using learning::qt::DayBars;
using learning::qt::StatisticsViewer;
using learning::qt::StatisticsWindow;
using learning::qt::ValueGrid;

// A game at `seconds` of ten hits in 700 ms and two misses, played for two minutes.
GameRecord GameAt(long long seconds) {
    GameRecord game;
    game.startedAt = seconds;
    game.endedAt = seconds + 120;
    // Three of these games add up to 360,000 ms, the "6 minute(s) played" expected further down.
    game.playTimeMs = 120'000;
    // Ten hits and two misses make 12 answers a game, so three games give 36 answers with 30
    // right, or 83.3%.
    for (int i = 0; i < 10; ++i) game.hits.push_back({game::ValueAt(i), 1, 700, i});
    // The last field runs on from the hits' 0 to 9, so the misses take 10 and 11 and no two
    // answers of a game share a number.
    for (int i = 0; i < 2; ++i)
        game.misses.push_back(
            {game::Answer::FromNumber(11), {game::ValueAt(13)}, game::ValueAt(13), 10 + i});
    return game;
}

// The local date of `seconds` as the days chart names it.
QString DateAt(long long seconds) {
    // The date goes through the default locale and the local time zone, so the expected texts hold
    // no fixed date format.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QLocale::ShortFormat);
}

// Only the days with games are named: a screen reader said "0 games" for each of the others.
TEST(StatisticsDaysTest, TheDaysChartNamesTheDaysWithGamesAndCountsTheOthers) {
    DayBars bars;
    Days days;
    // Days are counted from 1 January 1970, as the date lambda below does when it adds this number
    // to that date.
    days.today = 20'000;
    bars.SetDays(days);
    EXPECT_EQ(bars.accessibleDescription(), "No games in the last 14 day(s)");

    // The array runs from the oldest day to today: index 0 is day 20,000 - 13 = 19,987 and the
    // last index is day 20,000. Two of the 14 days have games, which leaves the 12 others in the
    // text.
    days.games[0] = 1;
    days.games[kDayBars - 1] = 4;
    bars.SetDays(days);
    const auto date = [](std::int64_t day) {
        return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::ShortFormat);
    };
    EXPECT_EQ(bars.accessibleDescription(), date(20'000 - (kDayBars - 1)) + ": 1 game(s); " +
                                                date(20'000) +
                                                ": 4 game(s); no games on the other 12 day(s)");

    // With games on all 14 days the closing clause about the others has to go; left in, it would
    // make a fifteenth part when the text is split.
    days.games.fill(2);
    bars.SetDays(days);
    EXPECT_EQ(bars.accessibleDescription().split("; ").size(), kDayBars) << "every day named";
    EXPECT_FALSE(bars.accessibleDescription().contains("no games"));
}

TEST(StatisticsDaysTest, CellsSayAClearTrendAndNothingWithoutEvidence) {
    struct Case {
        int value;
        ValueFigures figures;
        const char* text;
    };
    // {median, timed hits, attempts, hits, mastery, all-time hits, misses, trend, change}
    const Case cases[] = {
        {13,
         {1202, 36, 50, 36, Mastery::Weak, 0, 0, Trend::Faster, -150},
         "1101: 1202 ms, 72%, weak, 150 ms faster"},
        {1,
         {700, 50, 50, 50, Mastery::Learning, 0, 0, Trend::Slower, 90},
         "0001: 700 ms, 100%, learning, 90 ms slower"},
        {2,
         {700, 50, 50, 50, Mastery::Learning, 0, 0, Trend::Steady, 10},
         "0010: 700 ms, 100%, learning, steady"},
        {3,
         {700, 50, 50, 50, Mastery::Learning, 0, 0, Trend::Unknown, 0},
         "0011: 700 ms, 100%, learning"},
    };
    // The array is indexed by the value itself, so the figures for 13 must go to index 13 to come
    // out as 1101.
    std::array<ValueFigures, game::Value::kCount> values{};
    for (const Case& c : cases) values[static_cast<std::size_t>(c.value)] = c.figures;
    ValueGrid grid;
    grid.SetFigures(values);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 36 hits in 50 attempts give 72%. The trend supplies the word and the change its size
        // without the sign, so -150 reads "150 ms faster"; a steady trend leaves its change of 10
        // unsaid.
        EXPECT_EQ(grid.CellText(c.value), c.text);
        EXPECT_EQ(table->child(c.value)->text(QAccessible::Name), c.text) << "for a screen reader";
    }
}

TEST(StatisticsDaysTest, TheStreakAndTodayAreSaidInWords) {
    struct Case {
        const char* name;
        Days days;
        const char* text;
    };
    Days played;
    played.streak = 1;
    // 39 right of 45 answers is 86.7%, and 300,000 ms is 5 minutes.
    played.todayTotals = {20'000, 3, 45, 39, 300'000, 700};
    played.previousMeanMs = 900;
    Days brief = played;
    brief.streak = 12;
    // Under a minute the time is told in seconds, here 40, and not as 0 minutes.
    brief.todayTotals.playTimeMs = 40'000;
    // A mean of -1 stands for no figure: here it drops the comparison with the previous day but
    // keeps today's reading time.
    brief.previousMeanMs = -1;
    Days notEveryValue = played;
    // Without today's mean the whole reading line goes, although the previous day's 900 ms is
    // still set.
    notEveryValue.todayTotals.valueMeanMs = -1;
    // A streak can stand while today has no games, so the two lines are worded independently.
    Days notYet;
    notYet.streak = 2;
    const Case cases[] = {
        {"played today", played,
         "Streak: 1 day(s)\nToday: 3 game(s), 45 answer(s), 86.7% right, 5 minute(s) played\n"
         "Reading time: 700 ms, previous day played: 900 ms"},
        {"a short game, no earlier day", brief,
         "Streak: 12 day(s)\nToday: 3 game(s), 45 answer(s), 86.7% right, 40 second(s) played\n"
         "Reading time: 700 ms"},
        {"no game read every value", notEveryValue,
         "Streak: 1 day(s)\nToday: 3 game(s), 45 answer(s), 86.7% right, 5 minute(s) played"},
        {"not yet today", notYet, "Streak: 2 day(s)\nToday: no games yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatisticsWindow::Describe(c.days), c.text);
    }
}

// Keeps five saved games and a clock that stands still until a test advances it. The member order
// matters: the store is built from the folder's path and the clock, so both must come before it.
// The constructor's body runs after the members are ready and can save at once.
class StatisticsDaysWindowTest : public ::testing::Test {
  protected:
    StatisticsDaysWindowTest() {
        // Two games the day before and three today, 08:00 UTC; today's are the clock's.
        for (long long seconds :
             {1'799'913'600LL, 1'799'913'700LL, 1'800'000'000LL, 1'800'000'200LL, 1'800'000'400LL})
            EXPECT_TRUE(store_.Save(GameAt(seconds)));
    }

    PrivateFolder folder_;
    // This is 08:10 UTC. From UTC-12 to UTC+14 the local time lies between 20:10 and 22:10, so the
    // three later games fall on the clock's local date wherever the test runs.
    nbx::VirtualClock clock_{1'800'000'600};
    Store store_{(folder_.Path() / kDatabaseFileName).string(), clock_};
};

TEST_F(StatisticsDaysWindowTest, ShowsGamesPerDayAsBarsAScreenReaderCanRead) {
    StatisticsWindow window(store_);
    EXPECT_TRUE(window.TodayLabel()->text().startsWith(
        "Streak: 2 day(s)\nToday: 3 game(s), 36 answer(s), 83.3% right, 6 minute(s) played"))
        << window.TodayLabel()->text().toStdString();

    DayBars& bars = *window.GamesPerDay();
    EXPECT_EQ(bars.accessibleDescription(), DateAt(1'799'913'600) + ": 2 game(s); " +
                                                DateAt(1'800'000'000) +
                                                ": 3 game(s); no games on the other 12 day(s)");
    EXPECT_EQ(bars.accessibleName(), "Games per day");

    // The bars are measured after the window is exposed, when its layout has given them their
    // final size.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect today = bars.BarRect(kDayBars - 1), yesterday = bars.BarRect(kDayBars - 2);
    EXPECT_TRUE(bars.BarRect(kDayBars - 3).isEmpty());
    EXPECT_EQ(today.bottom(), yesterday.bottom());
    // Two games against three means heights of 2 to 3, so three times the one equals twice the
    // other. The tolerance allows for heights rounded to whole pixels.
    EXPECT_NEAR(yesterday.height() * 3.0, today.height() * 2.0, 3.0) << "bars as tall as counts";
    // A grab on a scaled display has more pixels than the widget has units; scaling it back lets
    // the bar's rectangle address the image directly.
    const QImage image = bars.grab().toImage().scaled(bars.size());
    EXPECT_EQ(image.pixelColor(today.center()), DayBars::kBarColour);
}

TEST_F(StatisticsDaysWindowTest, ALaterOpenShowsTheGamesWrittenMeanwhile) {
    StatisticsViewer viewer(store_);
    viewer.Show(nullptr, false);
    // The guarded pointer turns null when the window is destroyed, which is how the wait below can
    // tell that closing has deleted it.
    QPointer<StatisticsWindow> first = viewer.Window();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    EXPECT_TRUE(first->TotalsLabel()->text().contains("Games: 5"));
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first == nullptr; }, 2000));

    // Saved while no window exists, so the sixth game can reach the next window only by being read
    // from the store.
    ASSERT_TRUE(store_.Save(GameAt(1'800'000'500)));
    viewer.Show(nullptr, false);
    StatisticsWindow* again = viewer.Window();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->TotalsLabel()->text().contains("Games: 6"))
        << again->TotalsLabel()->text().toStdString();
    EXPECT_TRUE(again->TodayLabel()->text().contains("Today: 4 game(s)"));
    EXPECT_TRUE(again->GamesPerDay()->accessibleDescription().contains(DateAt(1'800'000'500) +
                                                                       ": 4 game(s)"))
        << again->GamesPerDay()->accessibleDescription().toStdString();
}

// Left open over midnight, the window moves on with the day: today's games become yesterday's.
TEST_F(StatisticsDaysWindowTest, AWindowLeftOpenOverMidnightFollowsTheDay) {
    StatisticsWindow window(store_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.TodayLabel()->text().contains("Today: 3 game(s)"));
    // The clock takes milliseconds, so this is one whole day; the local time of day stays about
    // the same and the date moves on by one.
    clock_.Advance(24 * 3600 * 1000);
    // A short interval lets the window's own check of the day come round well within the two
    // seconds waited, during which the event loop runs.
    window.DayWatch()->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.TodayLabel()->text().contains("Today: no games yet"); }, 2000))
        << window.TodayLabel()->text().toStdString();
    // Yesterday's three are named, and no day after them: today has none.
    EXPECT_TRUE(window.GamesPerDay()->accessibleDescription().endsWith(
        DateAt(1'800'000'000) + ": 3 game(s); no games on the other 12 day(s)"))
        << window.GamesPerDay()->accessibleDescription().toStdString();
}

}  // namespace
