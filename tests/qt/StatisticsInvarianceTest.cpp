// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics watch the game and never change it: the same seeded games played with and
// without a recorder look the same at every step, and what the recorder found left in the
// columns at a game's end is what the columns hold.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "learning/Session.h"
#include "testing/FormRig.h"
#include "ui/NibbloxUnit.h"

namespace {

namespace fs = std::filesystem;

// One headless program: its own clock, dialogs, folder and window; with a recorder and its
// database when observed.
struct World : FormRig<TNibbloxForm> {
    explicit World(bool observed) : FormRig(ExeFolder::Private) {
        CreateForm();
        if (observed) {
            session = std::make_unique<learning::Session>(
                clock_, (dir_ / learning::kDatabaseFileName).string(),
                [this](std::function<void()> f) { posted.push_back(std::move(f)); });
            Form().SetObserver(&session->Observer());
            Form().FlushStatistics = [this] { session->Flush(); };
        }
    }
    ~World() { DestroyForm(); }
    // What the event loop does once the handler has returned: runs what was posted.
    void RunPosted() {
        auto functions = std::move(posted);
        posted.clear();
        for (auto& f : functions) f();
    }
    // The window's close writes what the statistics hold.
    void Close() { DestroyForm(); }

    std::unique_ptr<learning::Session> session;
    std::vector<std::function<void()>> posted;
};

// Everything a player or the score file could see of the window.
std::string Snapshot(World& world) {
    TNibbloxForm& f = world.Form();
    std::ostringstream out;
    for (nbx::ListBox* column : f.Columns()) {
        out << column->Color() << ':';
        for (const std::string& item : column->Items.Lines()) out << item << ',';
        out << '|';
    }
    for (nbx::Label* label : {&f.LabelChar, &f.LabelScore, &f.LabelPtime, &f.LabelHscore})
        out << label->Caption() << '/' << label->Font().Color << '|';
    out << f.StsBar.SimpleText() << '|' << f.Timer1.Enabled() << f.Timer1.Interval() << '|'
        << f.State.Score << ',' << f.State.HighScore << ',' << f.State.Level << ','
        << f.State.TickCount << ',' << f.State.PlayTime << '|';
    for (const std::string& entry : f.RankList.Entries()) out << entry << '\n';
    out << '|' << world.dialogs_.History().size() << '|' << world.clock_.NowMs();
    return out.str();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

long long Query(const fs::path& db, const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_stmt* stmt = nullptr;
    long long result = -1;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        result = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return result;
}

std::map<int, long long> LeftOverOfLastGame(const fs::path& db) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_stmt* stmt = nullptr;
    std::map<int, long long> counts;
    sqlite3_prepare_v2(handle,
                       "SELECT value, count FROM left_over "
                       "WHERE game_id = (SELECT max(id) FROM games)",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        counts[sqlite3_column_int(stmt, 0)] = sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return counts;
}

// The same player in both worlds: after each tick, a few answers chosen by a seeded generator:
// the oldest value of a column, a wrong digit, a key that is no digit, or a keypad click.
void Answer(World& world, std::mt19937& player) {
    TNibbloxForm& f = world.Form();
    const int answers = static_cast<int>(player() % 3);
    for (int i = 0; i < answers; ++i) {
        const unsigned choice = player() % 10;
        auto& column = *f.Columns()[player() % 3];
        if (choice < 6 && column.Items.Count() > 0)
            f.DeliverKey("0123456789ABCDEF"[std::stoi(column.Items[0])]);
        else if (choice < 8)
            f.DeliverKey("0123456789abcdef"[player() % 16]);
        else if (choice < 9)
            f.DeliverKey('G');
        else
            f.KeypadButtons()[player() % 16]->Click();
    }
}

TEST(Statistics, DoNotChangeTheGame) {
    World plain(false), observed(true);
    std::mt19937 playerA(99), playerB(99);
    for (World* world : {&plain, &observed}) {
        world->Form().SeedRandomWith(4242);
        for (const char* name : {"Ann", "Bo", "Cy"}) world->dialogs_.QueueInput(name);
    }
    // Four games: three to their end, the fourth dropped by Start after eight ticks (too few to
    // fill a column); then a fifth that the window's close cuts short.
    const fs::path db = observed.dir_ / learning::kDatabaseFileName;
    for (int game = 0; game < 5; ++game) {
        for (World* world : {&plain, &observed}) world->Form().mnStart.Click();
        ASSERT_EQ(Snapshot(plain), Snapshot(observed));
        int ticks = 0;
        while (plain.Form().GameRunning() && (game < 3 || ticks < 8)) {
            ASSERT_TRUE(plain.clock_.FireNext());
            ASSERT_TRUE(observed.clock_.FireNext());
            ++ticks;
            ASSERT_EQ(Snapshot(plain), Snapshot(observed)) << "game " << game << " tick " << ticks;
            Answer(plain, playerA);
            Answer(observed, playerB);
            observed.RunPosted();
            ASSERT_EQ(Snapshot(plain), Snapshot(observed)) << "game " << game << " tick " << ticks;
        }
        ASSERT_EQ(observed.Form().GameRunning(), game >= 3);
        if (game >= 3)
            continue;
        // The recorder followed the columns copy by copy: what it found left is what is there.
        std::map<int, long long> inColumns;
        for (nbx::ListBox* column : observed.Form().Columns()) {
            for (const std::string& item : column->Items.Lines()) ++inColumns[std::stoi(item)];
        }
        EXPECT_EQ(LeftOverOfLastGame(db), inColumns) << "game " << game;
    }
    plain.Close();
    observed.Close();
    EXPECT_EQ(ReadAll(plain.dir_ / "Nibblox.ini"), ReadAll(observed.dir_ / "Nibblox.ini"));
    EXPECT_EQ(plain.dialogs_.History().size(), observed.dialogs_.History().size());

    EXPECT_EQ(Query(db, "SELECT count(*) FROM games"), 5);
    EXPECT_EQ(Query(db, "SELECT count(*) FROM games WHERE ending = 'over'"), 3);
    EXPECT_EQ(Query(db, "SELECT count(*) FROM games WHERE ending = 'dropped'"), 1);
    EXPECT_EQ(Query(db, "SELECT count(*) FROM games WHERE ending = 'closed'"), 1);
    EXPECT_EQ(Query(db, "SELECT count(*) FROM games WHERE answers <> hits + misses"), 0);
    EXPECT_GT(Query(db, "SELECT sum(misses) FROM games"), 0);
    EXPECT_GT(Query(db, "SELECT sum(hits) FROM games"), 0);
}

}  // namespace

namespace {

TEST(Statistics, MenuItemFollowsRankingAndOpensTheWindow) {
    World world(false);
    TNibbloxForm& f = world.Form();
    const auto& items = f.mnGame.Items();
    const auto ranking = std::find(items.begin(), items.end(), &f.mnRankDisp);
    ASSERT_NE(ranking, items.end());
    ASSERT_NE(ranking + 1, items.end());
    EXPECT_EQ(ranking[1], &f.mnStats);
    EXPECT_EQ(f.mnStats.Caption(), "Statistics");
    f.mnStats.Click();  // nobody keeps statistics: nothing happens
    int opened = 0;
    f.ShowStatistics = [&opened] { ++opened; };
    f.mnStats.Click();
    EXPECT_EQ(opened, 1);
}

}  // namespace
