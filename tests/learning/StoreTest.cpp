// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics database: round trip, layout version, counting, and every way it can fail.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>

#include "game/Rules.h"
#include "learning/Session.h"
#include "learning/Shorthand.h"
#include "learning/Store.h"
#include "platform/FileAccess.h"
#include "platform/VirtualClock.h"
#include "support/ChildProcess.h"
#include "testing/FormRig.h"

namespace {

using namespace learning;
namespace fs = std::filesystem;
using game::GameEnd;
using namespace shorthand;

// Builds a game of two minutes: 1'800'000'120 - 1'800'000'000 is 120 seconds, which agrees with
// the 120'000 ms of play time. Games made here all share one start time, so they fall on one day
// and only the order of saving tells them apart. Fields not set here keep the defaults of
// GameRecord, which the export tests read back as the ending "over" and a practice mark of 0.
GameRecord MakeGame(std::int32_t score, std::int32_t level, std::vector<Hit> hits,
                    std::vector<Miss> misses = {}) {
    GameRecord game;
    game.startedAt = 1'800'000'000;
    game.endedAt = 1'800'000'120;
    game.score = score;
    game.level = level;
    game.playTimeMs = 120'000;
    game.hits = std::move(hits);
    game.misses = std::move(misses);
    return game;
}

// Reads in binary, so the bytes compare exactly with what was written. A file that can't be opened
// gives an empty string and no error, so a test for which that matters must check first that the
// file exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a fixture of its own, with its own folder and a clock set to the same second.
// Tests use the Store for the behaviour under test and Query for what really reached the file.
class StoreTest : public ::testing::Test {
  protected:
    fs::path DbPath() const { return dir_ / kDatabaseFileName; }
    // One value read straight from the file with SQLite, past the store.
    long long Query(const std::string& sql) const {
        // A connection of its own sees only what has been committed, so a figure the store merely
        // holds in memory can't pass for a saved one.
        sqlite3* db = nullptr;
        sqlite3_open(DbPath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        // This stays the result when the statement can't be prepared or gives no row, so a missing
        // table or column shows up as -999 and not as a count of 0. A NULL in the column does read
        // as 0, which is why the tests look for NULL with IS NULL inside a count.
        long long result = -999;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = sqlite3_column_int64(stmt, 0);
        // The statement has to go before its connection, because sqlite3_close refuses to close
        // while a statement is still open. Finalizing the null pointer left by a failed prepare
        // does nothing.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }

    // Must be declared before dir_, which is bound to this object's path: members are initialized
    // in the order of their declaration.
    PrivateFolder folder_;
    const fs::path& dir_ = folder_.Path();
    // 2027-01-15 08:00:00 UTC, the same second at which MakeGame's games start. The names of files
    // moved aside are stamped from this clock, so tests can work them out beforehand.
    nbx::VirtualClock clock_{1'800'000'000};
};

TEST_F(StoreTest, GamesComeBackAsTheWindowsFigures) {
    // The digit 11 typed while 13 was the only active value, and charged to 13. The braces hold
    // the typed answer, the three active values and the value the miss is charged to.
    const Miss bAs13{Typed(11), {V(13), kNone, kNone}, V(13)};
    {
        // The inner scope closes this store before the figures are checked, so all that follows is
        // read from the file.
        Store store(DbPath().string(), clock_);
        GameRecord first = MakeGame(12, 2, {{V(5), 1, 900}, {V(5), 1, 700}, {V(3), 2, 400}},
                                    {bAs13, bAs13, bAs13});
        // Two copies of value 4 were left on the field when the game ended. They go into a table
        // of their own and add nothing to the attempts or misses of value 4.
        first.leftOver[4] = 2;
        first.end = GameEnd::Closed;
        ASSERT_TRUE(store.Save(first)) << store.LastError().reason;
        ASSERT_TRUE(
            store.Save(MakeGame(-4, 1, {{V(5), 1, 800}},
                                {{game::Answer::NotAHexDigit(), {V(5), kNone, kNone}, V(5)}})));
        ASSERT_TRUE(store.Save(MakeGame(0, 1, {})));  // no answer: kept, but not counted
    }
    // Read through a new connection, this shows that the layout version was written into the file.
    // The same goes for the journal mode below, since write-ahead logging is a lasting property of
    // an SQLite file.
    EXPECT_EQ(Query("PRAGMA user_version"), kSchemaVersion);
    EXPECT_EQ(Query("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"), 1);
    EXPECT_EQ(Query("SELECT count(*) FROM games WHERE ending = 'closed'"), 1);
    // All three games are stored, though the totals below count two: the game without answers is
    // left out when the figures are loaded, not when it is saved.
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 3);
    EXPECT_EQ(Query("SELECT count FROM left_over WHERE value = 4"), 2);

    Store store(DbPath().string(), clock_);
    Summary summary;
    ASSERT_TRUE(store.Load(summary)) << store.LastError().reason;
    // Games, play time, answers, hits. The first game has 3 hits and 3 misses, the second 1 hit
    // and 1 miss, so 6 + 2 = 8 answers with 4 hits, and twice 120'000 ms.
    EXPECT_EQ(summary.totals, (Totals{2, 240'000, 8, 4})) << "the game without answers is left out";
    EXPECT_DOUBLE_EQ(summary.totals.Accuracy(), 4.0 / 8.0);
    // {median, timed hits, attempts, hits, mastery, all-time hits, all-time misses}
    EXPECT_EQ(summary.values[5], (ValueFigures{800, 3, 4, 3, Mastery::Unknown, 3, 1}));
    // Value 5 above was read in 900, 700 and 800 ms over two games, median 800, and its one miss
    // makes 4 attempts of 3 hits. Value 13 below was never hit, so it has no median and shows -1.
    // With so few readings the mastery stays Unknown, whatever the times.
    EXPECT_EQ(summary.values[3], (ValueFigures{400, 1, 1, 1, Mastery::Unknown, 1, 0}));
    EXPECT_EQ(summary.values[13], (ValueFigures{-1, 0, 3, 0, Mastery::Unknown, 0, 3}));
    // Intended 13, typed 11, 3 times in 3 attempts. The miss of value 5 isn't listed, because its
    // answer was no hex digit and so names no value it was confused with.
    EXPECT_EQ(summary.confusions, (std::vector<Confusion>{{V(13), V(11), 3, 3}}));
    ASSERT_EQ(summary.recentGames.size(), 2u);
    // Both games started in the same second, so the order expected here is the order in which they
    // were saved.
    EXPECT_EQ(summary.recentGames[0], (GamePoint{1'800'000'000, 12, 2}));
    EXPECT_EQ(summary.recentGames[1], (GamePoint{1'800'000'000, -4, 1}));
    ASSERT_EQ(summary.days.size(), 1u);
    EXPECT_EQ(summary.days[0].games, 2) << "the chart's games are the totals' games";
    EXPECT_EQ(summary.days[0].valueMeanMs, -1) << "no game had every value timed";
}

TEST_F(StoreTest, ConfusionsAreListedWithEnoughEvidenceAndTheirRate) {
    // One table row: the answers of a single game and the confusions, in order, that loading it
    // must give. An empty list means that nothing may be listed at all.
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        std::vector<Miss> misses;
        std::vector<Confusion> top;
    };
    // The misses are copies of one another, so a row can state its evidence as a number.
    auto times = [](int n, const Miss& miss) {
        return std::vector<Miss>(static_cast<std::size_t>(n), miss);
    };
    auto hits = [](int n, int value) {
        return std::vector<Hit>(static_cast<std::size_t>(n), Hit{V(value), 1, 500});
    };
    auto join = [](std::vector<Miss> a, const std::vector<Miss>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto concat = [](std::vector<Hit> a, const std::vector<Hit>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each row keeps one rule apart. The first has five misses but two active values and no
    // charge. The second is charged to 13 but has only two misses in 7 attempts, where three are
    // enough in the last row. In the last row 13 has 7 + 3 = 10 attempts and 4 has 4 + 3 + 4 = 11,
    // so the order is 4/11, 3/10, 3/11: with equal counts of 3, the smaller number of attempts
    // comes first.
    const std::vector<Case> cases{
        {"misses charged to no value are no confusion",
         {},
         times(5, {Typed(11), {V(13), V(6), kNone}, kNone}),
         {}},
        {"two misses may be slips", hits(5, 13), times(2, {Typed(11), {V(13)}, V(13)}), {}},
        {"a key that is no hex digit is no confusion",
         {},
         times(4, {game::Answer::NotAHexDigit(), {V(13)}, V(13)}),
         {}},
        {"rates are of the value's attempts, the highest first",
         concat(hits(7, 13), hits(4, 4)),
         join(join(times(3, {Typed(11), {V(13)}, V(13)}), times(3, {Typed(2), {V(4)}, V(4)})),
              times(4, {Typed(9), {V(4)}, V(4)})),
         {{V(4), V(9), 4, 11}, {V(13), V(11), 3, 10}, {V(4), V(2), 3, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins with an empty history. The store of the case before was closed at the
        // end of its round, so no connection still uses the file removed here.
        fs::remove(DbPath());
        Store store(DbPath().string(), clock_);
        ASSERT_TRUE(store.Save(MakeGame(0, 3, c.hits, c.misses)));
        Summary summary;
        ASSERT_TRUE(store.Load(summary));
        EXPECT_EQ(summary.confusions, c.top);
    }
}

TEST_F(StoreTest, FiguresAreOverEachValuesLatestAttemptsInTheOrderAnswered) {
    Store store(DbPath().string(), clock_);
    // An old game: value 9 read slowly and often misread.
    std::vector<Hit> oldHits(100, Hit{V(9), 1, 5000});
    // Hits and misses are kept in separate lists, so only seq tells in which order they were
    // answered. Here the hundred hits take 0 to 99 and the twenty misses 100 to 119.
    std::vector<Miss> oldMisses(20, Miss{Typed(11), {V(9)}, V(9)});
    for (int i = 0; i < 120; ++i) {
        if (i < 100)
            oldHits[static_cast<std::size_t>(i)].seq = i;
        else
            oldMisses[static_cast<std::size_t>(i - 100)].seq = i;
    }
    // Saved first, which makes it the older game although both bear the same start time. Its 120
    // attempts at value 9 must all drop out of the recent figures once the next game brings 50
    // newer ones.
    ASSERT_TRUE(store.Save(MakeGame(1, 1, oldHits, oldMisses)));
    // The latest game: forty fast hits, five hits without a time, and five misses last.
    std::vector<Hit> recent;
    std::vector<Miss> misses;
    // Value 9 gets exactly as many attempts as the recent window holds: seq 0 to 39 timed at 300,
    // 301 or 302 ms, 40 to 44 hit without a time, 45 to 49 missed. One attempt fewer would let the
    // last miss of the old game back in.
    for (int seq = 0; seq < kRecentAttempts; ++seq) {
        if (seq >= 45)
            misses.push_back({Typed(11), {V(9)}, V(9), seq});
        else
            recent.push_back({V(9), 1, seq >= 40 ? kUntimed : 300 + seq % 3, seq});
    }
    // 13 misses a third of its readings and is slow; 4 is accurate but not fast enough; 2 is
    // seen too rarely.
    for (int i = 0; i < 30; ++i) {
        // Value 13 follows value 9 in the same game with seq 50 to 79, of which every third is a
        // miss: 10 misses and 20 hits. Value 4 takes 150 to 179, so no two answers of the game
        // share a number.
        const int seq = kRecentAttempts + i;
        if (i % 3 == 0)
            misses.push_back({Typed(11), {V(13)}, V(13), seq});
        else
            recent.push_back({V(13), 1, 1200, seq});
        recent.push_back({V(4), 1, 900, seq + 100});
    }
    // One reading short of what a judgement needs. At 450 ms these hits are twice as fast as those
    // of value 4, so only their number can keep value 2 at Unknown.
    for (int i = 0; i < kMinSamples - 1; ++i) recent.push_back({V(2), 1, 450, 200 + i});
    ASSERT_TRUE(store.Save(MakeGame(1, 1, recent, misses)));

    Summary summary;
    ASSERT_TRUE(store.Load(summary));
    const ValueFigures& nine = summary.values[9];
    EXPECT_EQ(nine.attempts, kRecentAttempts);
    EXPECT_EQ(nine.hits, kRecentAttempts - 5) << "the old game's misses are left out";
    EXPECT_EQ(nine.samples, 40) << "hits without a time have no time";
    // Of the 40 times, 14 are 300 ms, 13 are 301 and 13 are 302, so the 20th and the 21st in order
    // are both 301. Had the old readings of 5000 ms counted, the median would be far higher.
    EXPECT_EQ(nine.medianMs, 301) << "the older slow hits are left out";
    EXPECT_EQ(nine.mastery, Mastery::Mastered)
        << "reached by the latest game's first 30 attempts; 5 misses in 50 since are no clear "
           "evidence that it was lost";
    // The all-time figures have no window: 100 old hits and 45 new ones, 20 old misses and 5 new
    // ones.
    EXPECT_EQ(nine.allHits, 145);
    EXPECT_EQ(nine.allMisses, 25);
    EXPECT_EQ(summary.values[13].mastery, Mastery::Weak);
    EXPECT_EQ(summary.values[4].mastery, Mastery::Learning);
    EXPECT_EQ(summary.values[2].mastery, Mastery::Unknown);
    EXPECT_FALSE(summary.values[2].Enough());
    EXPECT_EQ(summary.next, V(13)) << "the weaker of the two weak values";
    // Each rate is over the attempts at the intended value: 10 of 30 for 13 and 5 of 50 for 9. The
    // 20 older misses of 9 would have put its count at 25.
    EXPECT_EQ(summary.confusions,
              (std::vector<Confusion>{{V(13), V(11), 10, 30}, {V(9), V(11), 5, 50}}))
        << "counted over each value's latest 50 attempts";
}

// A database as the first layout left it: two games, one of which read every value, with a
// reading over ten seconds and misses charged, as that layout did, to every oldest value.
TEST_F(StoreTest, FirstLayoutIsUpgradedAndKeepsItsGames) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        // The old layout is written out in full and not made by the store, so the upgrade meets
        // tables that lack the later columns. Game 2 holds a reading of 12000 ms and a median of
        // 6350 drawn from it. The confusions charge 6 with two misses and 13 with two, which the
        // upgrade has to work out again from the rows in misses.
        std::string sql = R"(
            CREATE TABLE games(id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL,
              ended_at INTEGER NOT NULL, ending TEXT NOT NULL
              CHECK (ending IN ('over', 'dropped', 'closed')), level INTEGER NOT NULL,
              score INTEGER NOT NULL, play_ms INTEGER NOT NULL, answers INTEGER NOT NULL,
              hits INTEGER NOT NULL, misses INTEGER NOT NULL, median_reading_ms INTEGER);
            CREATE TABLE hits(id INTEGER PRIMARY KEY,
              game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
              value INTEGER NOT NULL, copies INTEGER NOT NULL, reading_ms INTEGER NOT NULL);
            CREATE INDEX hits_by_value ON hits(value);
            CREATE TABLE misses(id INTEGER PRIMARY KEY,
              game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
              typed INTEGER NOT NULL, intended1 INTEGER, intended2 INTEGER, intended3 INTEGER);
            CREATE TABLE left_over(game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
              value INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (game_id, value))
              WITHOUT ROWID;
            CREATE TABLE confusions(intended INTEGER NOT NULL, typed INTEGER NOT NULL,
              count INTEGER NOT NULL, PRIMARY KEY (intended, typed)) WITHOUT ROWID;
            CREATE TABLE value_totals(value INTEGER PRIMARY KEY, hits INTEGER NOT NULL DEFAULT 0,
              misses INTEGER NOT NULL DEFAULT 0, left_over INTEGER NOT NULL DEFAULT 0);
            INSERT INTO games VALUES (1, 1800000000, 1800000100, 'over', 2, 5, 100000, 52, 50, 2, 720);
            INSERT INTO games VALUES (2, 1800000200, 1800000300, 'closed', 1, 1, 100000, 2, 2, 0, 6350);
            INSERT INTO hits(game_id, value, copies, reading_ms) VALUES (2, 5, 1, 700), (2, 5, 1, 12000);
            INSERT INTO misses(game_id, typed, intended1, intended2, intended3)
              VALUES (1, 11, 13, NULL, NULL), (1, 9, 13, 6, NULL), (1, 9, 6, NULL, 6);
            INSERT INTO confusions VALUES (13, 11, 1), (13, 9, 1), (6, 9, 2);
            INSERT INTO value_totals(value, hits, misses) VALUES (5, 2, 0), (6, 0, 2), (13, 0, 2);
            PRAGMA user_version = 1;)";
        // Game 1 read every value three times: medians 20, 120, ..., 1520 ms, their mean 770.
        for (int value = 0; value < 16; ++value) {
            // Out of order on purpose: the row in the middle is the slowest, so the expected
            // median of 20 comes out only if the times are sorted.
            for (int extra : {10, 30, 20})
                sql += "INSERT INTO hits(game_id, value, copies, reading_ms) VALUES (1, " +
                       std::to_string(value) + ", 1, " + std::to_string(100 * value + extra) + ");";
        }
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    Store store(DbPath().string(), clock_);
    Summary summary;
    ASSERT_TRUE(store.Load(summary)) << store.LastError().reason;
    EXPECT_EQ(Query("PRAGMA user_version"), kSchemaVersion);
    // The sums of the figures kept in the two games rows: 52 + 2 answers and 50 + 2 hits. They
    // aren't counted again from the rows in hits.
    EXPECT_EQ(summary.totals, (Totals{2, 200'000, 54, 52}));
    // 16 values read three times in game 1 and two hits in game 2. The upgrade drops no reading,
    // not even the one that loses its time.
    EXPECT_EQ(Query("SELECT count(*) FROM hits"), 50);
    EXPECT_EQ(Query("SELECT count(*) FROM hits WHERE reading_ms IS NULL"), 1)
        << "the twelve-second reading has no time";
    // Value 5 has the times 510, 520, 530 and 700. With an even number the expected median is the
    // lower of the two middle ones, 520. The reading without a time still counts as one of the 5
    // attempts.
    EXPECT_EQ(summary.values[5].medianMs, 520);
    EXPECT_EQ(summary.values[5].attempts, 5);
    // Charged anew: 13 alone, then no one value (13 and 6), then 6 in both active columns.
    EXPECT_EQ(Query("SELECT count(*) FROM misses WHERE meant IS NULL"), 1);
    // The old totals gave 13 two misses. The one typed while 6 was active as well is now charged
    // to neither.
    EXPECT_EQ(summary.values[13].allMisses, 1);
    EXPECT_EQ(summary.values[6].allMisses, 1);
    // One for 13 read as 11 and one for 6 read as 9, where the old table held 1 + 1 + 2 = 4.
    EXPECT_EQ(Query("SELECT sum(count) FROM confusions"), 2);
    EXPECT_EQ(Query("SELECT count FROM confusions WHERE intended = 6 AND typed = 9"), 1);
    // The medians run from 20 to 1520 in steps of 100, and the mean of the first and the last is
    // 770. Game 2 read only value 5, so its mean stays NULL and the day's figure further down
    // rests on game 1 alone.
    EXPECT_EQ(Query("SELECT value_mean_ms FROM games WHERE id = 1"), 770);
    EXPECT_EQ(Query("SELECT count(*) FROM games WHERE id = 2 AND value_mean_ms IS NULL"), 1);
    EXPECT_EQ(Query("SELECT median_reading_ms FROM games WHERE id = 2"), 700)
        << "the median of the timed readings";
    ASSERT_EQ(summary.days.size(), 1u);
    EXPECT_EQ(summary.days[0].valueMeanMs, 770);

    // The upgraded file takes new games.
    ASSERT_TRUE(store.Save(MakeGame(3, 1, {{V(1), 1, 500}}))) << store.LastError().reason;
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 3);
}

// A database of the second layout, as that build left it (the games without their practice mark):
// its games stay, count as ranked games, and practice games join them marked.
TEST_F(StoreTest, SecondLayoutIsUpgradedAndPracticeGamesAreMarked) {
    {
        // The old file is made backwards: the store writes the present layout, and once it is
        // closed the practice column is dropped and the version set back to 2.
        Store store(DbPath().string(), clock_);
        ASSERT_TRUE(store.Save(MakeGame(7, 2, {{V(3), 1, 500}})));
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db, "ALTER TABLE games DROP COLUMN practice; PRAGMA user_version = 2",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The first use of this store has to upgrade the file, as Save needs the column that was
    // dropped above.
    Store store(DbPath().string(), clock_);
    GameRecord practice = MakeGame(-2, 1, {{V(3), 1, 700}});
    practice.practice = true;
    ASSERT_TRUE(store.Save(practice)) << store.LastError().reason;
    EXPECT_EQ(Query("PRAGMA user_version"), kSchemaVersion);

    Summary summary;
    ASSERT_TRUE(store.Load(summary)) << store.LastError().reason;
    EXPECT_EQ(summary.totals, (Totals{2, 240'000, 2, 2, 1})) << "one of two games was practice";
    EXPECT_EQ(summary.values[3].attempts, 2) << "practice answers count like any";
    const fs::path games = dir_ / "games.csv", values = dir_ / "values.csv";
    ASSERT_TRUE(store.ExportCsv(games.string(), values.string())) << store.LastError().reason;
    const std::string lines = ReadAll(games);
    // The game from before the upgrade ends in 0, a ranked game, and the new one below in 1. The
    // empty field before it is the mean over all values, which a game that read only value 3
    // doesn't have.
    EXPECT_NE(lines.find("over,2,7,120000,1,1,0,500,,0\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("over,1,-2,120000,1,1,0,700,,1\n"), std::string::npos) << lines;
}

TEST_F(StoreTest, ResetEmptiesAndExportWritesBothFiles) {
    Store store(DbPath().string(), clock_);
    // One hit on 10, whose binary form 1010 and hex digit A differ from its decimal form, so that
    // a mix-up of the three columns would show.
    ASSERT_TRUE(store.Save(MakeGame(5, 1, {{V(10), 1, 640}})));
    const fs::path games = dir_ / "games.csv", values = dir_ / "values.csv";
    ASSERT_TRUE(store.ExportCsv(games.string(), values.string())) << store.LastError().reason;
    EXPECT_EQ(ReadAll(games),
              "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms,"
              "value_mean_ms,practice\n"
              "2027-01-15T08:00:00Z,2027-01-15T08:02:00Z,over,1,5,120000,1,1,0,640,,0\n");
    const std::string valueLines = ReadAll(values);
    EXPECT_EQ(valueLines.substr(0, valueLines.find('\n')),
              "value,binary,hex,recent_attempts,recent_hits,recent_median_ms,hits,misses");
    EXPECT_NE(valueLines.find("\n10,1010,A,1,1,640,1,0\n"), std::string::npos) << valueLines;

    // The same store goes on after the reset and loads figures that are all zero. Query then
    // confirms that the rows are gone from the file, not just left out of the summary.
    ASSERT_TRUE(store.Reset());
    Summary summary;
    ASSERT_TRUE(store.Load(summary));
    EXPECT_EQ(summary.totals, Totals{});
    EXPECT_EQ(Query("SELECT count(*) FROM hits"), 0);
}

TEST_F(StoreTest, LockedDatabaseKeepsTheGameQueuedUntilItIsFree) {
    // Stands in for the program's event loop: the session's posted work is collected here and runs
    // only when the test calls it, so the test decides when each write is tried.
    std::vector<std::function<void()>> posted;
    Session session(clock_, DbPath().string(),
                    [&](std::function<void()> f) { posted.push_back(f); });
    // Opened before the lock is taken, so that the failure below comes from saving and not from
    // opening or creating the database.
    ASSERT_TRUE(session.GetStore().Open());

    // A second instance holds the write lock beyond the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    // With write-ahead logging this keeps other writers out but not readers, which is why Load
    // succeeds below while the save fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    game::Game g;
    game::Start(g);
    session.Observer().GameStarted(g);
    session.Observer().GameEnded(GameEnd::Over, g);
    EXPECT_TRUE(posted.size() == 1 && session.Queued() == 1) << "written later, not at once";
    // Runs the write while the lock is held. It gives up once the busy timeout has passed, and the
    // game stays in the queue with the error noted in the backlog.
    posted[0]();
    EXPECT_EQ(session.Queued(), 1u);
    const WriteBacklog backlog = session.Backlog();
    EXPECT_EQ(backlog.queued, 1u);
    EXPECT_EQ(backlog.error.step, StoreError::Step::Save);
    EXPECT_NE(backlog.error.reason.find("locked"), std::string::npos) << backlog.error.reason;
    Summary summary;
    EXPECT_TRUE(session.GetStore().Load(summary)) << "reading goes on while another one writes";
    // A successful read must not clear the noted error, since the game is still unwritten.
    EXPECT_EQ(session.Backlog(), backlog) << "and does not hide that the write failed";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    game::Start(g);
    session.Observer().GameStarted(g);
    session.Observer().GameEnded(GameEnd::Dropped, g);
    ASSERT_EQ(posted.size(), 2u);
    // One posted call writes both games, the one left over and the new one. The queue is then
    // empty, the backlog is back to its default without an error, and the file holds 2 rows.
    posted[1]();
    EXPECT_EQ(session.Queued(), 0u);
    EXPECT_EQ(session.Backlog(), WriteBacklog{});
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 2);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndANewOneBegun) {
    // 8192 bytes that don't begin with SQLite's file header, so the file can't be taken for a
    // database at all.
    const std::string garbage(8192, 'x');
    std::ofstream(DbPath(), std::ios::binary) << garbage;
    Store store(DbPath().string(), clock_);
    ASSERT_TRUE(store.Save(MakeGame(3, 1, {{V(1), 1, 500}}))) << store.LastError().reason;

    const std::string prefix = DbPath().string() + ".damaged-";
    EXPECT_EQ(store.MovedAside().substr(0, prefix.size()), prefix);
    // The prefix and the length of the stamp are checked, not its digits.
    EXPECT_EQ(store.MovedAside().size(), prefix.size() + std::string("20270115-080000").size());
    EXPECT_EQ(ReadAll(store.MovedAside()), garbage) << "moved, never deleted";
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 1);
}

// A layout version below zero is no layout any build wrote: the file is damaged or foreign. It is
// moved aside like any damaged file and the game is kept in a new one.
TEST_F(StoreTest, NegativeLayoutVersionIsMovedAsideAndTheGameKept) {
    // Two ends of the negative range: the value just below zero and the lowest an int can hold.
    for (const int version : {-1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(version);
        // The round before left both a new database and a file moved aside. Emptying the folder
        // keeps them out of this round, and creating it again under the same path keeps dir_
        // valid.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        {
            sqlite3* db = nullptr;
            sqlite3_open(DbPath().c_str(), &db);
            const std::string sql =
                "CREATE TABLE foreign_rows(x); PRAGMA user_version = " + std::to_string(version);
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        Store store(DbPath().string(), clock_);
        ASSERT_TRUE(store.Save(MakeGame(3, 1, {{V(1), 1, 500}}))) << store.LastError().reason;
        EXPECT_NE(store.MovedAside(), "");
        EXPECT_EQ(Query("PRAGMA user_version"), kSchemaVersion);
        EXPECT_EQ(Query("SELECT count(*) FROM games"), 1);
        sqlite3* aside = nullptr;
        // The file is opened under its new name and its table read. The query gives no rows but
        // succeeds only if the table came along.
        sqlite3_open(store.MovedAside().c_str(), &aside);
        EXPECT_EQ(sqlite3_exec(aside, "SELECT x FROM foreign_rows", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << "the foreign file is kept whole";
        sqlite3_close(aside);
    }
}

// Another program's connection to a damaged database, which keeps its journal files open (the
// last connection to close would remove them).
class OtherConnection {
  public:
    explicit OtherConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db_, "PRAGMA user_version", nullptr, nullptr, nullptr);
    }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    // The destructor closes the handle, so a copy would close it a second time.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(StoreTest, DamagedFilesOfTheSameSecondAreAllKeptWithTheirJournals) {
    const std::string db = DbPath().string();
    // The first name expected. The clock stands still during the test, so the second damaged file
    // would get the very same name and must take the ending "-2".
    const std::string aside = db + ".damaged-" + nbx::FileTimeStamp(clock_.CalendarSeconds());
    // A damaged file with its journal and the journal's index, held open by another program.
    auto damage = [&](char filler, const std::string& journal) {
        // The three files are written before the other connection opens them. Filler and journal
        // text differ between the two calls, so the checks at the end can tell which file went
        // where.
        std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(8192, filler);
        std::ofstream(db + "-wal", std::ios::binary | std::ios::trunc) << journal;
        std::ofstream(db + "-shm", std::ios::binary | std::ios::trunc) << "index";
        return std::make_unique<OtherConnection>(db);
    };
    auto saveOnce = [&] {
        // The store lives for this one save. The lambda returns by value, so the name it hands
        // back outlives the store.
        Store store(db, clock_);
        EXPECT_TRUE(store.Save(MakeGame(3, 1, {}))) << store.LastError().reason;
        return store.MovedAside();
    };

    auto other = damage('f', "first journal");
    EXPECT_EQ(saveOnce(), aside);
    // Let go only after the move, so the first journal files were still in use by the other
    // connection while the store moved them.
    other.reset();
    // Within the same second a second damaged file comes, and a stray file already bears the
    // name its journal would take.
    std::ofstream(aside + "-2-wal", std::ios::binary) << "stray";
    other = damage('s', "second journal");
    EXPECT_EQ(saveOnce(), aside + "-2");
    other.reset();

    EXPECT_EQ(ReadAll(aside), std::string(8192, 'f'));
    EXPECT_EQ(ReadAll(aside + "-wal"), "first journal") << "the journals take the file's name";
    EXPECT_TRUE(fs::exists(aside + "-shm"));
    EXPECT_EQ(ReadAll(aside + "-2"), std::string(8192, 's')) << "the first one is not replaced";
    EXPECT_TRUE(fs::exists(aside + "-2-shm"));
    EXPECT_EQ(ReadAll(aside + "-2-wal"), "stray") << "a journal never replaces another file";
    // The journal's own name comes first here, then the stamp and the "-2" of the database it
    // belongs to: the part of aside after the database path is ".damaged-" with the stamp.
    EXPECT_EQ(ReadAll(db + "-wal" + aside.substr(db.size()) + "-2"), "second journal")
        << "a journal whose name is taken is kept aside under its own";
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 1);
}

// Damage that comes while the store has the file open (a disk fault, another program), from
// `offset` to the end of the file; what the journal held is in the file first.
void DamageFrom(const fs::path& db, std::size_t offset) {
    sqlite3* other = nullptr;
    sqlite3_open(db.c_str(), &other);
    // Brings the journal's pages into the database and empties the journal. Otherwise the stores
    // could go on reading good pages from the journal and never meet the damage.
    sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Opened for reading and writing, because a stream opened for writing alone would cut the file
    // to nothing. The size stays the same and only the bytes from the offset on are replaced.
    std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file << std::string(fs::file_size(db) - offset, 'x');
}

// Damage met while the file is open, as a transaction begins or within it, is said in SQLite's
// words and moves the file aside; the next game goes into a new file. Two copies with the file
// open: the second to meet the damage keeps its game in the new file the first began, and moves
// nothing more aside.
TEST_F(StoreTest, AFileDamagedWhileOpenIsMovedAsideOnceAndTheGamesGoOn) {
    struct Case {
        const char* name;
        std::size_t offset;  // where the damage begins: 0 is the file's header
    };
    // With 0 the header itself is overwritten. With 4096 the first 4096 bytes, header included,
    // stay good, so the damage is met only when later pages are read.
    for (const Case& c : {Case{"as a transaction begins", 0}, Case{"within a transaction", 4096}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        Store first(DbPath().string(), clock_);
        Store second(DbPath().string(), clock_);
        // Both stores save once before the damage, so each has the file open and in use when it
        // strikes.
        ASSERT_TRUE(first.Save(MakeGame(1, 1, {{V(1), 1, 500}})));
        ASSERT_TRUE(second.Save(MakeGame(2, 1, {{V(2), 1, 500}})));
        DamageFrom(DbPath(), c.offset);

        Summary summary;
        EXPECT_FALSE(first.Load(summary));
        // "not an error" is SQLite's text for success. It would appear if the reason were asked
        // for after the failing result had been replaced by a good one.
        EXPECT_NE(first.LastError().reason, "not an error");
        EXPECT_NE(first.LastError().reason, "");
        EXPECT_TRUE(first.Save(MakeGame(3, 1, {{V(3), 1, 500}}))) << first.LastError().reason;
        EXPECT_NE(first.MovedAside(), "");
        // The second store still has the file open that was moved away. It must find the new file
        // under the usual path and write there, without moving that one aside too.
        EXPECT_TRUE(second.Save(MakeGame(4, 1, {{V(4), 1, 500}}))) << second.LastError().reason;
        EXPECT_EQ(second.MovedAside(), "") << "the new file is no damaged one";
        EXPECT_EQ(Query("SELECT count(*) FROM games"), 2);
        // Scores tell the games apart: 1 and 2 went away with the damaged file, 3 and 4 are in the
        // new one.
        EXPECT_EQ(Query("SELECT sum(score) FROM games"), 3 + 4) << "the games after the damage";
        std::size_t aside = 0;
        // Each match adds 1. Journals that took the damaged file's name end in -wal or -shm and
        // aren't counted, so the sum is the number of databases moved aside.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
            aside += entry.path().filename().string().find(".damaged-") != std::string::npos &&
                     !entry.path().string().ends_with("-wal") &&
                     !entry.path().string().ends_with("-shm");
        EXPECT_EQ(aside, 1u);
    }
}

TEST_F(StoreTest, ExportReplacesEachFileWholeOrNotAtAll) {
    Store store(DbPath().string(), clock_);
    ASSERT_TRUE(store.Save(MakeGame(5, 1, {{V(10), 1, 640}})));
    const fs::path games = dir_ / "games.csv", values = dir_ / "values.csv";
    const std::string wholeGames =
        "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms,"
        "value_mean_ms,practice\n"
        "2027-01-15T08:00:00Z,2027-01-15T08:02:00Z,over,1,5,120000,1,1,0,640,,0\n";
    // The names in the folder apart from the database's own files.
    auto exported = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kDatabaseFileName))
                names.insert(name);
        }
        return names;
    };

    // A former file is replaced by a new one, not written over: a second link to it keeps the
    // former bytes.
    std::ofstream(games, std::ios::binary) << "former games";
    // Both names share one file until the export. Writing over it would change kept.csv too, while
    // putting a new file in its place leaves the former bytes there.
    fs::create_hard_link(games, dir_ / "kept.csv");
    ASSERT_TRUE(store.ExportCsv(games.string(), values.string())) << store.LastError().reason;
    EXPECT_EQ(ReadAll(games), wholeGames);
    EXPECT_EQ(ReadAll(dir_ / "kept.csv"), "former games");
    EXPECT_EQ(exported(), (std::set<std::string>{"games.csv", "kept.csv", "values.csv"}));

    struct Case {
        const char* name;
        fs::path games, values;
        std::string failed;  // the file that cannot be written
    };
    // Never created by the test, and the export must not create it either.
    const fs::path missing = dir_ / "missing";
    const std::vector<Case> cases{
        {"both in a missing folder", missing / "g.csv", missing / "v.csv", "g.csv"},
        {"the values in a missing folder", dir_ / "g.csv", missing / "v.csv", "v.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before may have written, so the file's presence afterwards tells
        // about this case alone. Removing a file that isn't there is no error.
        fs::remove(dir_ / "g.csv");
        EXPECT_FALSE(store.ExportCsv(c.games.string(), c.values.string()));
        EXPECT_EQ(store.LastError().step, StoreError::Step::WriteExport);
        EXPECT_EQ(fs::path(store.LastError().file).filename(), c.failed);
        EXPECT_FALSE(fs::exists(missing));
        // Whatever was written is whole; nothing half-written or temporary is left.
        if (fs::exists(dir_ / "g.csv")) {
            EXPECT_EQ(ReadAll(dir_ / "g.csv"), wholeGames);
        }
        // When only the values file fails, the games file may have been written already or not.
        // Both are accepted, and the expected names follow from what is there.
        std::set<std::string> expected{"games.csv", "kept.csv", "values.csv"};
        if (fs::exists(dir_ / "g.csv"))
            expected.insert("g.csv");
        EXPECT_EQ(exported(), expected);
    }
}

TEST_F(StoreTest, UnusableFilesFailWithoutThrowingAndAreLeftAlone) {
    // A folder that does not exist.
    Store nowhere((dir_ / "missing" / kDatabaseFileName).string(), clock_);
    EXPECT_FALSE(nowhere.Save(MakeGame(1, 1, {})));
    EXPECT_EQ(nowhere.LastError().step, StoreError::Step::Open);
    EXPECT_EQ(nowhere.LastError().file, (dir_ / "missing" / kDatabaseFileName).string());
    Summary summary;
    EXPECT_FALSE(nowhere.Load(summary));

    // A file from a newer version keeps its data.
    {
        sqlite3* db = nullptr;
        sqlite3_open(DbPath().c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE future(x); PRAGMA user_version = 99", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    Store newer(DbPath().string(), clock_);
    EXPECT_FALSE(newer.Save(MakeGame(1, 1, {})));
    EXPECT_EQ(newer.LastError().step, StoreError::Step::NewerLayout);
    // The error carries the version found in the file. Unlike a negative version, one above the
    // known range counts as a good file and is neither moved aside nor changed.
    EXPECT_EQ(newer.LastError().layout, 99);
    EXPECT_EQ(newer.MovedAside(), "");
    EXPECT_EQ(Query("PRAGMA user_version"), 99);
    // The count is 0 because the table is there and empty. If it were gone, Query would give -999.
    EXPECT_EQ(Query("SELECT count(*) FROM future"), 0);
}

// Root plays once in the player's folder: the database and its journal files are the player's,
// and the player's later games are still written.
TEST_F(StoreTest, AsRootInAPlayersFolderTheDatabaseStaysThePlayers) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    // Hands the folder to an ordinary user while the test itself goes on as root.
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    {
        Store store(DbPath().string(), clock_);
        ASSERT_TRUE(store.Save(MakeGame(3, 1, {}))) << store.LastError().reason;
        // Checked while the store is still open, because closing the last connection removes the
        // two journal files.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat status = {};
            ASSERT_EQ(stat((DbPath().string() + suffix).c_str(), &status), 0) << suffix;
            EXPECT_EQ(status.st_uid, kNobody) << suffix;
        }
    }
    // Root rights are given up in a child process, so the test itself stays root. The child's
    // answer comes back as a string, either "saved" or the store's reason, which a failing
    // comparison then prints.
    EXPECT_EQ(InChild([&] {
                  DropRootPrivileges();
                  Store store(DbPath().string(), clock_);
                  return store.Save(MakeGame(4, 1, {})) ? std::string("saved")
                                                        : store.LastError().reason;
              }),
              "saved");
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 2);
}

// A link the player planted in place of the database (or a journal file) is never followed by
// root: nothing outside the player's folder is created or changed.
TEST_F(StoreTest, AsRootALinkPlantedInAPlayersFolderIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    // Two folders side by side: one belongs to the player and holds the link, the other stays
    // root's and must come out unchanged.
    const fs::path player = dir_ / "player", elsewhere = dir_ / "elsewhere";
    fs::create_directory(player);
    fs::create_directory(elsewhere);
    ASSERT_EQ(chown(player.c_str(), kNobody, kNobody), 0);
    const std::string db = (player / kDatabaseFileName).string();
    struct Case {
        const char* name;
        std::string link;  // the planted link
        const char* target;
        bool targetExists;
    };
    // The link stands in for the database in the first two cases, once without a target and once
    // with an empty one, which SQLite would accept as a new database. In the third the database is
    // absent and only its journal's name is taken.
    const std::vector<Case> cases{
        {"a dangling link to a file root would create", db, "nologin", false},
        {"a link to another user's empty file", db, "empty", true},
        {"a link in place of the journal", db + "-wal", "journal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link removes the link itself and not its target, so this clears what the case
        // before planted. The other folder is then made anew to drop any target.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db + suffix);
        fs::remove_all(elsewhere);
        fs::create_directory(elsewhere);
        const fs::path target = elsewhere / c.target;
        if (c.targetExists)
            std::ofstream(target, std::ios::binary).flush();
        fs::create_symlink(target, c.link);
        // lchown changes the owner of the link, whereas chown would follow it to the target and
        // fail on a dangling one.
        ASSERT_EQ(lchown(c.link.c_str(), kNobody, kNobody), 0);
        Store store(db, clock_);
        EXPECT_FALSE(store.Save(MakeGame(3, 1, {})));
        EXPECT_EQ(store.LastError().step, StoreError::Step::Open);
        // exists follows the link's target path, so this shows that no missing target was created
        // and that a present one wasn't removed. An untouched empty file still has 0 bytes, while
        // a database written through the link would have grown it.
        EXPECT_EQ(fs::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(fs::file_size(target), 0u);
        }
        EXPECT_TRUE(fs::is_symlink(c.link)) << "the link is left as it is";
    }
}

}  // namespace
