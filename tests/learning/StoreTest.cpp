// The statistics database: round trip, layout version, counting, and every way it can fail.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "game/GameState.h"
#include "learning/Session.h"
#include "learning/Store.h"
#include "platform/VirtualClock.h"
#include "testing/FormRig.h"

namespace {

using namespace learning;
namespace fs = std::filesystem;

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

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StoreTest : public ::testing::Test {
  protected:
    fs::path DbPath() const { return dir_ / kDatabaseFileName; }
    // One value read straight from the file with SQLite, past the store.
    long long Query(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(DbPath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        long long result = -999;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }

    PrivateFolder folder_;
    const fs::path& dir_ = folder_.Path();
    nbx::VirtualClock clock_{1'800'000'000};
};

TEST_F(StoreTest, GamesComeBackAsTheWindowsFigures) {
    {
        Store store(DbPath().string(), clock_);
        GameRecord first = MakeGame(12, 2, {{5, 1, 900}, {5, 1, 700}, {3, 2, 400}},
                                    {{11, {13, kNoValue, kNoValue}}});
        first.leftOver[4] = 2;
        first.end = GameEnd::Closed;
        ASSERT_TRUE(store.Save(first)) << store.LastError();
        ASSERT_TRUE(store.Save(MakeGame(-4, 1, {{5, 1, 800}}, {{-1, {5, kNoValue, kNoValue}}})));
        ASSERT_TRUE(store.Save(MakeGame(0, 1, {})));  // no answer: kept, but not charted
    }
    EXPECT_EQ(Query("PRAGMA user_version"), kSchemaVersion);
    EXPECT_EQ(Query("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"), 1);
    EXPECT_EQ(Query("SELECT count(*) FROM games WHERE ending = 'closed'"), 1);
    EXPECT_EQ(Query("SELECT count FROM left_over WHERE value = 4"), 2);

    Store store(DbPath().string(), clock_);
    Summary summary;
    ASSERT_TRUE(store.Load(summary)) << store.LastError();
    EXPECT_EQ(summary.totals, (Totals{3, 360'000, 6, 4}));
    EXPECT_DOUBLE_EQ(summary.totals.Accuracy(), 4.0 / 6.0);
    EXPECT_EQ(summary.values[5], (ValueFigures{800, 3, 1}));
    EXPECT_EQ(summary.values[3], (ValueFigures{400, 1, 0}));
    EXPECT_EQ(summary.values[13], (ValueFigures{-1, 0, 1}));
    EXPECT_EQ(summary.confusions, (std::vector<Confusion>{{13, 11, 1}}))
        << "a key that is no hex digit is no confusion";
    ASSERT_EQ(summary.recentGames.size(), 2u);
    EXPECT_EQ(summary.recentGames[0], (GamePoint{1'800'000'000, 12, 2, 700}));
    EXPECT_EQ(summary.recentGames[1], (GamePoint{1'800'000'000, -4, 1, 800}));
}

TEST_F(StoreTest, ConfusionsAreCountedPerMeantValue) {
    struct Case {
        const char* name;
        std::vector<Miss> misses;
        std::vector<Confusion> top;
    };
    const std::vector<Case> cases{
        {"one column: each miss is one confusion",
         {{11, {13, kNoValue, kNoValue}},
          {11, {13, kNoValue, kNoValue}},
          {2, {4, kNoValue, kNoValue}}},
         {{13, 11, 2}, {4, 2, 1}}},
        {"two columns: the typed value is counted against each oldest value",
         {{11, {13, 6, kNoValue}}},
         {{6, 11, 1}, {13, 11, 1}}},
        {"the same value oldest in two columns is meant once", {{8, {1, 1, 1}}}, {{1, 8, 1}}},
        {"a miss on empty columns means nothing", {{8, {kNoValue, kNoValue, kNoValue}}}, {}},
        {"only the five most frequent, most first",
         {{1, {0, 2, 3}},
          {1, {0, 4, 5}},
          {1, {0, 6, 7}},
          {9, {8, kNoValue, kNoValue}},
          {9, {8, kNoValue, kNoValue}}},
         {{0, 1, 3}, {8, 9, 2}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(DbPath());
        Store store(DbPath().string(), clock_);
        ASSERT_TRUE(store.Save(MakeGame(0, 3, {}, c.misses)));
        Summary summary;
        ASSERT_TRUE(store.Load(summary));
        EXPECT_EQ(summary.confusions, c.top);
    }
}

TEST_F(StoreTest, ReadingTimeIsTheMedianOfTheLatestHits) {
    Store store(DbPath().string(), clock_);
    std::vector<Hit> old(100, Hit{9, 1, 5000});
    std::vector<Hit> recent;
    for (int i = 0; i < kRecentHitsPerValue; ++i) recent.push_back({9, 1, 300 + i % 3});
    std::vector<Hit> few(kMinSamples - 1, Hit{2, 1, 450});
    ASSERT_TRUE(store.Save(MakeGame(1, 1, old)));
    ASSERT_TRUE(store.Save(MakeGame(1, 1, recent)));
    ASSERT_TRUE(store.Save(MakeGame(1, 1, few)));
    Summary summary;
    ASSERT_TRUE(store.Load(summary));
    EXPECT_EQ(summary.values[9].samples, kRecentHitsPerValue);
    EXPECT_EQ(summary.values[9].medianMs, 301) << "the 100 older slow hits are left out";
    EXPECT_TRUE(summary.values[9].Enough());
    EXPECT_EQ(summary.values[2].medianMs, 450);
    EXPECT_FALSE(summary.values[2].Enough());
}

TEST_F(StoreTest, ResetEmptiesAndExportWritesBothFiles) {
    Store store(DbPath().string(), clock_);
    ASSERT_TRUE(store.Save(MakeGame(5, 1, {{10, 1, 640}})));
    const fs::path games = dir_ / "games.csv", values = dir_ / "values.csv";
    ASSERT_TRUE(store.ExportCsv(games.string(), values.string())) << store.LastError();
    EXPECT_EQ(ReadAll(games),
              "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms\n"
              "2027-01-15T08:00:00Z,2027-01-15T08:02:00Z,over,1,5,120000,1,1,0,640\n");
    const std::string valueLines = ReadAll(values);
    EXPECT_EQ(valueLines.substr(0, valueLines.find('\n')),
              "value,binary,hex,median_reading_ms,recent_hits,misses");
    EXPECT_NE(valueLines.find("\n10,1010,A,640,1,0\n"), std::string::npos) << valueLines;

    ASSERT_TRUE(store.Reset());
    Summary summary;
    ASSERT_TRUE(store.Load(summary));
    EXPECT_EQ(summary.totals, Totals{});
    EXPECT_EQ(Query("SELECT count(*) FROM hits"), 0);
}

TEST_F(StoreTest, LockedDatabaseKeepsTheGameQueuedUntilItIsFree) {
    std::vector<std::function<void()>> posted;
    Session session(clock_, DbPath().string(),
                    [&](std::function<void()> f) { posted.push_back(f); });
    ASSERT_TRUE(session.GetStore().Open());

    // A second instance holds the write lock beyond the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    GameState state;
    session.Observer().GameStarted();
    session.Observer().GameEnded(GameEnd::Over, state);
    EXPECT_TRUE(posted.size() == 1 && session.Queued() == 1) << "written later, not at once";
    posted[0]();
    EXPECT_EQ(session.Queued(), 1u);
    EXPECT_NE(session.WriteProblem().find("1 finished game(s) not saved yet: "), std::string::npos)
        << session.WriteProblem();
    EXPECT_NE(session.WriteProblem().find("locked"), std::string::npos) << session.WriteProblem();
    Summary summary;
    EXPECT_TRUE(session.GetStore().Load(summary)) << "reading goes on while another one writes";
    EXPECT_NE(session.WriteProblem(), "") << "and does not hide that the write failed";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    session.Observer().GameStarted();
    session.Observer().GameEnded(GameEnd::Dropped, state);
    ASSERT_EQ(posted.size(), 2u);
    posted[1]();
    EXPECT_EQ(session.Queued(), 0u);
    EXPECT_EQ(session.WriteProblem(), "");
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 2);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndANewOneBegun) {
    const std::string garbage(8192, 'x');
    std::ofstream(DbPath(), std::ios::binary) << garbage;
    Store store(DbPath().string(), clock_);
    ASSERT_TRUE(store.Save(MakeGame(3, 1, {{1, 1, 500}}))) << store.LastError();

    const std::string prefix = DbPath().string() + ".damaged-";
    EXPECT_EQ(store.MovedAside().substr(0, prefix.size()), prefix);
    EXPECT_EQ(store.MovedAside().size(), prefix.size() + std::string("20270115-080000").size());
    EXPECT_EQ(ReadAll(store.MovedAside()), garbage) << "moved, never deleted";
    EXPECT_EQ(Query("SELECT count(*) FROM games"), 1);
}

TEST_F(StoreTest, UnusableFilesFailWithoutThrowingAndAreLeftAlone) {
    // A folder that does not exist.
    Store nowhere((dir_ / "missing" / kDatabaseFileName).string(), clock_);
    EXPECT_FALSE(nowhere.Save(MakeGame(1, 1, {})));
    EXPECT_NE(nowhere.LastError(), "");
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
    EXPECT_NE(newer.LastError().find("newer"), std::string::npos) << newer.LastError();
    EXPECT_EQ(newer.MovedAside(), "");
    EXPECT_EQ(Query("PRAGMA user_version"), 99);
    EXPECT_EQ(Query("SELECT count(*) FROM future"), 0);
}

}  // namespace
