// SPDX-License-Identifier: GPL-3.0-or-later
// The built game as a player meets it, a process of its own: ended by a termination signal with
// something to say, by its X server going away, and run by root in a player's home. Each ends
// with the ranking saved where the player will find it, and nothing made or changed elsewhere.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "game/Rules.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/GameProcess.h"
#include "testing/FormRig.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for a start under the sanitizers on a busy machine.
constexpr auto kStartLimit = 30s;

// The game copied into `dir` and started there: its score file beside it, its data and
// configuration folders in `dir`. Returns once it has read its score file.
std::unique_ptr<GameProcess> StartBeside(const fs::path& dir, std::vector<std::string> env,
                                         const std::function<void()>& inChild = {}) {
    const fs::path game = dir / "Nibblox";
    fs::copy_file(NIBBLOX_EXECUTABLE, game, fs::copy_options::skip_existing);
    const fs::path stale = PlantStaleTemporary(dir / "Nibblox.ini");
    env.push_back("XDG_DATA_HOME=" + dir.string());
    env.push_back("HOME=" + dir.string());
    auto process = std::make_unique<GameProcess>(game, env, dir / "stderr.txt", inChild);
    EXPECT_TRUE(AwaitRemoved(stale, kStartLimit)) << "the game did not start";
    return process;
}

std::vector<std::string> OnDisplay(const PrivateDisplay& display) {
    return {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb"};
}

// A termination signal ends the game within five seconds even when its save has something to
// say (here: a score file it cannot read, moved aside): the message goes to standard error. The
// next start shows it in a box; a signal under that box closes it too, and the message, still
// unread, waits for the start after.
TEST(TerminationSignal, TheGameEndsWithoutWaitingForAClickAndTheNextStartSaysWhy) {
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    // Larger than any score file: it cannot be read, so the save moves it aside and says so.
    WriteBytes(dir / "Nibblox.ini", std::string(1024 * 1024 + 1, '#'));
    {
        auto game = StartBeside(dir, {"QT_QPA_PLATFORM=offscreen"});
        std::this_thread::sleep_for(500ms);  // the window shows
        kill(game->Pid(), SIGTERM);
        const std::optional<int> status = game->AwaitEnd(5s);
        ASSERT_TRUE(status.has_value()) << "still running 5 s after SIGTERM";
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_NE(game->StandardError().find("could not be read"), std::string::npos)
            << game->StandardError();
        EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("HighScore=0\r\n"), std::string::npos);
    }
    if (!PrivateDisplay::Available())
        GTEST_SKIP() << "the next start's box needs Xvfb and xdotool";
    const PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    auto next = StartBeside(dir, OnDisplay(display));
    EXPECT_EQ(display.AwaitWindows(next->Pid(), 2, kStartLimit).size(), 2u)
        << "no box beside the window";
    kill(next->Pid(), SIGTERM);
    const std::optional<int> status = next->AwaitEnd(5s);
    ASSERT_TRUE(status.has_value()) << "the box held the game 5 s after SIGTERM";
    EXPECT_NE(next->StandardError().find("could not be read"), std::string::npos)
        << next->StandardError();
    EXPECT_NE(ReadBytes(dir / ".config/nibblox/nibblox.conf").find("could not be read"),
              std::string::npos)
        << "unread, so kept for the next start";
}

// Start-up may wait for seconds before the window shows: its first accessibility call waits
// for the session bus, which the bus library first starts with dbus-launch when none is known. A
// termination signal meanwhile still closes the game once it runs, with status 0 and the score
// file written, rather than ending it without the close when a few seconds have passed. Played
// by a player of its own when run as root, since root starts no bus.
TEST(TerminationSignal, ASignalWhileStartUpWaitsForTheSessionBusStillClosesTheGame) {
    if (!PrivateDisplay::Available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    if (access("/usr/bin/dbus-launch", X_OK) == 0)
        GTEST_SKIP() << "the bus library would run the installed dbus-launch, not a slow one";
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    // A dbus-launch that takes its time and fails, as one starting a bus on a busy machine.
    fs::create_directories(dir / "bin");
    WriteBytes(dir / "bin/dbus-launch", "#!/bin/sh\nsleep 7\nexit 1\n");
    fs::permissions(dir / "bin/dbus-launch", fs::perms::owner_all);
    const PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    std::vector<std::string> environment = OnDisplay(display);
    environment.push_back("PATH=" + (dir / "bin").string() + ":/usr/bin:/bin");
    auto game = StartBeside(dir, environment, [&dir] {
        if (geteuid() != 0)
            return;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0)
                _exit(126);
        }
        if (chown(dir.c_str(), kNobody, kNobody) != 0 || setgroups(0, nullptr) != 0 ||
            setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(126);
    });
    // The score file is read: the window, and with it the wait for the bus, comes next.
    kill(game->Pid(), SIGTERM);
    const std::optional<int> status = game->AwaitEnd(40s);
    ASSERT_TRUE(status.has_value()) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game->StandardError();
    EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("HighScore=0\r\n"), std::string::npos)
        << "the close saved the score file";
}

// Waits up to `limit` for process `pid` to have `library` loaded; true when it has.
bool AwaitLoaded(pid_t pid, const std::string& library, std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    const fs::path maps = "/proc/" + std::to_string(pid) + "/maps";
    while (ReadBytes(maps).find(library) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// A termination signal in the first moments of a start, long before the window shows, closes
// the game as a later one does: through its own close, status 0, with the score file written,
// never ended by the signal itself. It comes as the window system starts (its plugin just
// loaded), or as the game's program starts, held back by whoever started it until the game
// unblocks it; each many times over.
TEST(TerminationSignal, ASignalAsTheGameStartsRunsItsClose) {
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    fs::copy_file(NIBBLOX_EXECUTABLE, dir / "Nibblox");
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "HOME=" + dir.string(),
                                               "XDG_DATA_HOME=" + dir.string()};
    struct Case {
        const char* name;
        bool heldBack;  // blocked by whoever started the game, sent at once
    };
    for (const Case& c : {Case{"as the window system starts", false},
                          Case{"held back as the program starts", true}}) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE(run);
            fs::remove(dir / "Nibblox.ini");
            GameProcess game(dir / "Nibblox", environment, dir / "stderr.txt", [&c] {
                if (!c.heldBack)
                    return;
                sigset_t blocked;
                sigemptyset(&blocked);
                sigaddset(&blocked, SIGTERM);
                sigprocmask(SIG_BLOCK, &blocked, nullptr);
            });
            if (!c.heldBack) {
                ASSERT_TRUE(AwaitLoaded(game.Pid(), "libqoffscreen.so", kStartLimit))
                    << game.StandardError();
            }
            kill(game.Pid(), SIGTERM);
            const std::optional<int> status = game.AwaitEnd(kStartLimit);
            ASSERT_TRUE(status.has_value()) << "the game did not end";
            ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
                << (WIFSIGNALED(*status) ? "ended by signal " + std::to_string(WTERMSIG(*status))
                                         : "status " + std::to_string(WEXITSTATUS(*status)))
                << "\n"
                << game.StandardError();
            EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("HighScore=0\r\n"), std::string::npos)
                << "the close saved the score file";
        }
    }
}

// libfaketime, with which a test fixes the calendar time the game seeds its draws from; empty
// when it is not installed.
std::string FakeTimeLibrary() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/usr/lib", error)) {
        const fs::path library = entry.path() / "faketime/libfaketime.so.1";
        if (fs::exists(library))
            return library.string();
    }
    return {};
}

// The calendar second a game started under `FrozenAt` reads for ever (its timers still run on the
// real steady clock), and so the seed of its draws.
constexpr long long kFrozenSeconds = 1'893'553'445;  // 2030-01-02 03:04:05 UTC
constexpr const char* kFrozenTime = "2030-01-02 03:04:05";
// The environment of a game whose calendar reads `time` (libfaketime's FAKETIME: that second for
// ever, or from that second on when it starts with "@").
std::vector<std::string> FrozenAt(const std::string& library, const std::string& time) {
    return {"LD_PRELOAD=" + library, "FAKETIME=" + time, "TZ=UTC", "DONT_FAKE_MONOTONIC=1",
            "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
}

// The hex digits of the first values a game seeded with `seed` draws, as the window draws them.
std::string FirstValuesDrawn(long long seed, std::size_t count) {
    game::Game state;
    game::Random random;
    random.Seed(static_cast<std::uint64_t>(seed));
    game::Start(state);
    std::string digits;
    while (digits.size() < count) {
        if (const game::Ticked ticked = game::Tick(state, random); ticked.added)
            digits += ticked.added->entry.value.HexDigit();
    }
    return digits;
}

// The game beside its score file in a folder, on a private X server, its clock frozen.
class FrozenGame {
  public:
    // Why no such game can run here; empty when it can.
    static std::string Unavailable() {
        if (!PrivateDisplay::Available())
            return "needs Xvfb and xdotool";
        return FakeTimeLibrary().empty() ? "needs libfaketime" : "";
    }
    // Starts it, its calendar at `time` (see FrozenAt); check Started() before using it.
    explicit FrozenGame(const fs::path& dir, const std::string& time = kFrozenTime) {
        const std::string fakeTime = FakeTimeLibrary();
        if (display_.Name().empty())
            return;
        std::vector<std::string> environment = OnDisplay(display_);
        for (std::string& entry : FrozenAt(fakeTime, time)) environment.push_back(entry);
        game_ = StartBeside(dir, environment);
        const std::vector<std::string> windows =
            display_.AwaitWindows(game_->Pid(), 1, kStartLimit);
        if (windows.size() == 1)
            window_ = windows[0];
    }
    bool Started() const { return !window_.empty(); }
    PrivateDisplay& Display() { return display_; }
    GameProcess& Process() { return *game_; }
    const std::string& Window() const { return window_; }

    // Starts a game and answers its first two values: two hits, a place in the ranking. They
    // arrive 1.5 s and 3 s into the game, and the column is full only after fifteen.
    void PlayTwoHits() {
        StartAGame();
        std::this_thread::sleep_for(6s);
        AnswerTheFirstTwoValues();
    }
    void StartAGame() { display_.Keys(window_, "ctrl+n"); }
    // Closes it by a logout's termination signal; its wait status, or nothing when it still
    // runs after the close's grace.
    std::optional<int> CloseBySignal() {
        kill(game_->Pid(), SIGTERM);
        return game_->AwaitEnd(30s);
    }
    void AnswerTheFirstTwoValues() { display_.Type(window_, FirstValuesDrawn(kFrozenSeconds, 2)); }

  private:
    PrivateDisplay display_;
    std::unique_ptr<GameProcess> game_;
    std::string window_;
};

// The games the statistics database in `folder` holds; -1 when it cannot be read.
int GamesRecorded(const fs::path& folder) {
    sqlite3* db = nullptr;
    int games = -1;
    if (sqlite3_open_v2((folder / "Nibblox.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM games", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            games = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return games;
}

// The X server goes away before a game, under a running game, and under the name prompt of a
// finished one with a name typed: the game still runs its close and saves the ranking, the entry
// with the typed name too, and the statistics of the game the loss cut short.
TEST(DisplayLoss, TheRankingTheNameTypedAndTheStatisticsAreSavedWhenTheXServerGoesAway) {
    if (const std::string why = FrozenGame::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    enum class Stage { BeforeAGame, InAGame, AtTheNamePrompt };
    struct Case {
        const char* name;
        Stage stage;
        const char* saved;
        int games;  // in the statistics
    };
    for (const Case& c :
         {Case{"before a game", Stage::BeforeAGame, "HighScore=7\r\nRank1Value=0000\r\n", -1},
          Case{"in a game", Stage::InAGame, "Rank1Value=0002\r\nRank1Name=????\r\n", 1},
          Case{"a name typed", Stage::AtTheNamePrompt, "Rank1Value=0002\r\nRank1Name=Ann\r\n",
               1}}) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path& dir = folder.Path();
        WriteBytes(dir / "Nibblox.ini", "HighScore=7\r\n");
        FrozenGame run(dir);
        ASSERT_TRUE(run.Started());
        if (c.stage != Stage::BeforeAGame)
            run.PlayTwoHits();
        if (c.stage == Stage::AtTheNamePrompt) {
            const std::vector<std::string> withPrompt =
                run.Display().AwaitWindows(run.Process().Pid(), 2, 60s);
            ASSERT_EQ(withPrompt.size(), 2u) << "no name prompt";
            const std::string prompt =
                withPrompt[0] == run.Window() ? withPrompt[1] : withPrompt[0];
            run.Display().Type(prompt, "Ann");
        }
        run.Display().Kill();
        const std::optional<int> status = run.Process().AwaitEnd(30s);
        ASSERT_TRUE(status.has_value()) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(*status));
        const std::string saved = ReadBytes(dir / "Nibblox.ini");
        EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
        EXPECT_EQ(GamesRecorded(dir), c.games);
    }
}

// A game recorded at the frozen time, then the Statistics window opened a little before the
// following midnight and left open over it: "today" moves on, so the window's figures change
// once the day has, and show then what a window opened after midnight shows. (The window looks
// for a new day once a minute.)
TEST(DayChange, TheStatisticsWindowLeftOpenOverMidnightFollowsIt) {
    if (const std::string why = FrozenGame::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    {
        FrozenGame earlier(dir);
        ASSERT_TRUE(earlier.Started());
        earlier.StartAGame();
        std::this_thread::sleep_for(2s);
        ASSERT_TRUE(earlier.CloseBySignal().has_value()) << "the game did not end";
        ASSERT_EQ(GamesRecorded(dir), 1);
    }
    const auto started = std::chrono::steady_clock::now();
    constexpr auto kBeforeMidnight = 40s;
    FrozenGame run(dir, "@2030-01-02 23:59:20");
    ASSERT_TRUE(run.Started());
    run.Display().Keys(run.Window(), "ctrl+t");
    const auto statisticsWindow = [&run] {
        const std::vector<std::string> windows =
            run.Display().AwaitWindows(run.Process().Pid(), 2, kStartLimit);
        return windows.size() != 2          ? std::string()
               : windows[0] == run.Window() ? windows[1]
                                            : windows[0];
    };
    const std::string statistics = statisticsWindow();
    ASSERT_FALSE(statistics.empty()) << "no statistics window";
    std::this_thread::sleep_for(2s);  // drawn
    const std::string beforeMidnight = run.Display().Pixels(statistics);
    ASSERT_FALSE(beforeMidnight.empty());
    if (std::chrono::steady_clock::now() - started > kBeforeMidnight)
        GTEST_SKIP() << "the window opened after midnight on this busy machine";
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(run.Display().Pixels(statistics), beforeMidnight) << "still, while the day is";

    // A minute after it opened, and well after midnight.
    std::string afterMidnight;
    const auto giveUp = std::chrono::steady_clock::now() + 90s;
    do {
        std::this_thread::sleep_for(2s);
        afterMidnight = run.Display().Pixels(statistics);
    } while (afterMidnight == beforeMidnight && std::chrono::steady_clock::now() < giveUp);
    EXPECT_NE(afterMidnight, beforeMidnight) << "the window still shows the day before";

    // Opened afresh, it shows the same.
    run.Display().Keys(statistics, "Escape");
    std::this_thread::sleep_for(1s);
    run.Display().Keys(run.Window(), "ctrl+t");
    const std::string reopened = statisticsWindow();
    ASSERT_FALSE(reopened.empty()) << "no statistics window";
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(run.Display().Pixels(reopened) == afterMidnight);
}

// Writes `sql` into a new database at `path`.
void MakeDatabase(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The names in `folder` that start with `prefix`.
std::vector<std::string> NamesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const std::string& name : FolderContents(folder)) {
        if (name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

// Files the game finds in its folder, damaged, foreign or from another system, played with as a
// player would (a game with two hits, closed by a logout): the game, its ranking entry and every
// file kept aside survive.
TEST(FilesFound, NoFileTheGameFindsCostsAGameARankingOrAFileKeptAside) {
    if (const std::string why = FrozenGame::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    // The time stamp of files kept aside under the frozen clock.
    const std::string aside = "Nibblox.sqlite.damaged-20300102-030405";
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> plant;
        std::function<void(const fs::path& dir)> check;
    };
    const Case cases[] = {
        {"a database of a negative layout version",
         [](const fs::path& dir) {
             MakeDatabase(dir / "Nibblox.sqlite", "CREATE TABLE t(x); PRAGMA user_version = -1;");
         },
         [&](const fs::path& dir) {
             EXPECT_EQ(NamesStartingWith(dir, aside).size(), 1u) << "moved aside";
         }},
        {"a damaged database with one of the same second kept aside already",
         [&](const fs::path& dir) {
             WriteBytes(dir / "Nibblox.sqlite", "SQLite format 3\0" + std::string(4000, 'x'));
             WriteBytes(dir / aside, "kept earlier");
         },
         [&](const fs::path& dir) {
             EXPECT_EQ(ReadBytes(dir / aside), "kept earlier");
             const std::vector<std::string> kept = NamesStartingWith(dir, aside);
             ASSERT_EQ(kept.size(), 2u);
             const std::string other = kept[0] == aside ? kept[1] : kept[0];
             EXPECT_EQ(ReadBytes(dir / other).substr(100, 4), "xxxx");
         }},
        {"a Shift-JIS ranking with a name whose bytes are also UTF-8",
         [](const fs::path& dir) {
             WriteBytes(dir / "Nibblox.ini",
                        CrLfLines({"HighScore=9", "Rank1Value=0009", "Rank1Name=\x83\x6A\x83\x75",
                                   "Rank2Value=0001", "Rank2Name=\xCF\xB7"}));
         },
         [](const fs::path& dir) {
             const std::string saved = ReadBytes(dir / "Nibblox.ini");
             EXPECT_NE(saved.find("Rank1Name=ニブ\r\nRank2Value=0002\r\nRank2Name=????\r\n"
                                  "Rank3Value=0001\r\nRank3Name=ﾏｷ\r\n"),
                       std::string::npos)
                 << saved;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path& dir = folder.Path();
        c.plant(dir);
        FrozenGame run(dir);
        ASSERT_TRUE(run.Started());
        run.PlayTwoHits();
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(run.CloseBySignal().has_value()) << "the game did not end";
        EXPECT_EQ(GamesRecorded(dir), 1) << run.Process().StandardError();
        EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("Value=0002\r\n"), std::string::npos)
            << ReadBytes(dir / "Nibblox.ini");
        c.check(dir);
    }
}

// Opens the statistics window of `run` and closes it again: the game has its database open.
void OpenAndCloseStatistics(FrozenGame& run) {
    run.Display().Keys(run.Window(), "ctrl+t");
    const std::vector<std::string> windows =
        run.Display().AwaitWindows(run.Process().Pid(), 2, kStartLimit);
    ASSERT_EQ(windows.size(), 2u) << "no statistics window";
    run.Display().Keys(windows[0] == run.Window() ? windows[1] : windows[0], "Escape");
}

// Damage that comes while a game has the database open (a disk fault, another program), from the
// file's header on, so that it shows as soon as a write begins; what the journal held is in the
// file first.
void DamageWhileOpen(const fs::path& db) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    WriteBytes(db, std::string(fs::file_size(db), 'x'));
}

// The database is damaged while the game has it open. One copy: the first game written after it
// (dropped by a new game) meets the damage as its write begins, moves the file aside and begins a
// new one, where the later game of the run (closed by a logout) is kept too. Two copies closed
// one after the other: the second to meet the damage keeps its game in the new file the first
// began, and moves nothing more aside.
TEST(DamagedWhileOpen, OnlyTheFileFoundDamagedIsMovedAsideAndLaterGamesAreKept) {
    if (const std::string why = FrozenGame::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    struct Case {
        const char* name;
        int copies;
        int gamesEach;
    };
    for (const Case& c : {Case{"one copy", 1, 2}, Case{"two copies", 2, 1}}) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path& dir = folder.Path();
        std::vector<std::unique_ptr<FrozenGame>> copies;
        for (int i = 0; i < c.copies; ++i) {
            copies.push_back(std::make_unique<FrozenGame>(dir));
            ASSERT_TRUE(copies.back()->Started());
            OpenAndCloseStatistics(*copies.back());
        }
        DamageWhileOpen(dir / "Nibblox.sqlite");
        for (auto& copy : copies) {
            // Each new game drops the one before, which is written then.
            for (int game = 0; game < c.gamesEach; ++game) {
                copy->StartAGame();
                std::this_thread::sleep_for(2s);
            }
            const std::optional<int> status = copy->CloseBySignal();
            ASSERT_TRUE(status.has_value()) << "the game did not end";
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
                << copy->Process().StandardError();
        }
        EXPECT_EQ(GamesRecorded(dir), c.copies * c.gamesEach);
        std::string aside;  // the files moved aside, without their journals
        for (const std::string& name : NamesStartingWith(dir, "Nibblox.sqlite.damaged-")) {
            if (!name.ends_with("-wal") && !name.ends_with("-shm"))
                aside += name + "\n";
        }
        EXPECT_EQ(std::count(aside.begin(), aside.end(), '\n'), 1) << aside;
    }
}

// A score file that cannot be read is moved aside before the save; when the write then fails (a
// file-size limit, as on a full disk), the file is put back where the next run looks for it.
TEST(SaveFailure, AnUnreadableFileMovedAsideIsPutBackWhenTheWriteFails) {
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    const std::string unreadable(1024 * 1024 + 1, '#');  // larger than any score file
    WriteBytes(dir / "Nibblox.ini", unreadable);
    // Standard error is under the limit too: no warning of Qt's before the message.
    auto game =
        StartBeside(dir, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + dir.string()}, [] {
            const rlimit limit{200, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    kill(game->Pid(), SIGTERM);
    ASSERT_TRUE(game->AwaitEnd(10s).has_value()) << "the game did not end";
    EXPECT_NE(game->StandardError().find("Cannot write file"), std::string::npos)
        << game->StandardError();
    EXPECT_TRUE(ReadBytes(dir / "Nibblox.ini") == unreadable) << "put back byte for byte";
    std::vector<std::string> names = NamesStartingWith(dir, "Nibblox.ini");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Nibblox.ini", "Nibblox.ini.lock"}));
}

// A score file writable by all in a folder the player cannot write (the classic set-up of Unix
// games, a shared high-score file): the player's run rewrites it in place. A rewrite that cannot
// finish (a file-size limit, as on a full disk) leaves the file as it was, the other players'
// entries whole.
TEST(SharedScoreFile, AWritableFileInAFolderThePlayerCannotWriteIsRewrittenInPlaceOrLeftAsItWas) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to play as another user";
    // Shorter than the ranking the game writes, which the limit cuts.
    const std::string former = "HighScore=99\nRank1Value=0050\nRank1Name=Other player\n";
    struct Case {
        const char* name;
        rlim_t sizeLimit;
        std::string saved;  // how the file starts afterwards
    };
    for (const Case& c :
         {Case{"rewritten", RLIM_INFINITY, "// Nibblox ini\r\n\r\nHighScore=99\r\n"},
          Case{"under a file-size limit", 100, former}}) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path shared = folder.Path() / "games";
        fs::create_directories(shared);
        fs::copy_file(NIBBLOX_EXECUTABLE, shared / "Nibblox");
        WriteBytes(shared / "Nibblox.ini", former);
        fs::permissions(shared / "Nibblox.ini", fs::perms::all & ~fs::perms::owner_exec &
                                                    ~fs::perms::group_exec &
                                                    ~fs::perms::others_exec);
        const fs::path home = folder.Path() / "home";
        fs::create_directories(home);
        ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
        for (const fs::path& open : {folder.Path(), shared})
            fs::permissions(open, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
        const rlim_t sizeLimit = c.sizeLimit;
        GameProcess game(shared / "Nibblox",
                         {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.string(),
                          "XDG_RUNTIME_DIR=" + home.string()},
                         home / "stderr.txt", [sizeLimit] {
                             // A write past the limit fails rather than ending the game.
                             signal(SIGXFSZ, SIG_IGN);
                             const rlimit limit{sizeLimit, RLIM_INFINITY};
                             if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || setgid(kNobody) != 0 ||
                                 setuid(kNobody) != 0)
                                 _exit(126);
                         });
        std::this_thread::sleep_for(3s);  // it reads the score file as it starts
        kill(game.Pid(), SIGTERM);
        ASSERT_TRUE(game.AwaitEnd(10s).has_value()) << "the game did not end";
        const std::string saved = ReadBytes(shared / "Nibblox.ini");
        EXPECT_EQ(saved.rfind(c.saved, 0), 0u) << saved << ReadBytes(home / "stderr.txt");
        if (c.saved == former) {
            EXPECT_EQ(saved, former) << "byte for byte";
        }
    }
}

// Another user leaves a score file beside a copy of the game in a folder every user may write
// (/tmp) before the player's first run: it is not read, so its entries and high score never
// become the player's ranking; the player's own file there still is.
TEST(SharedFolder, AScoreFileAnotherUserLeftBesideTheGameIsNotRead) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to play as two users";
    static constexpr uid_t kOther = 4343;
    struct Case {
        const char* name;
        uid_t owner;  // of the file beside the game
        bool read;
    };
    for (const Case& c :
         {Case{"left by another user", kOther, false}, Case{"the player's own", kNobody, true}}) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        fs::permissions(folder.Path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const fs::path tmp = folder.Path() / "tmp";
        fs::create_directories(tmp);
        fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);
        fs::copy_file(NIBBLOX_EXECUTABLE, tmp / "Nibblox");
        WriteBytes(tmp / "Nibblox.ini",
                   "HighScore=777\r\nRank1Value=0777\r\nRank1Name=Planted\r\n");
        ASSERT_EQ(chown((tmp / "Nibblox.ini").c_str(), c.owner, c.owner), 0);
        const fs::path home = folder.Path() / "home";
        fs::create_directories(home);
        ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
        GameProcess game(tmp / "Nibblox",
                         {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.string(),
                          "XDG_RUNTIME_DIR=" + home.string()},
                         folder.Path() / "stderr.txt", [] {
                             if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                                 _exit(126);
                         });
        std::this_thread::sleep_for(3s);  // it reads the score file as it starts
        kill(game.Pid(), SIGTERM);
        ASSERT_TRUE(game.AwaitEnd(10s).has_value()) << "the game did not end";
        const std::string saved = ReadBytes(home / ".local/share/nibblox/Nibblox.ini");
        EXPECT_NE(saved.find("HighScore="), std::string::npos)
            << "the player's ranking is kept in the player's folder\n"
            << ReadBytes(folder.Path() / "stderr.txt");
        EXPECT_EQ(saved.find("Planted") != std::string::npos, c.read) << saved;
        EXPECT_EQ(ReadBytes(tmp / "Nibblox.ini").find("HighScore=777\r\n"), 0u) << "untouched";
    }
}

// Players who share the classic set-up, a score file in a folder they may not write or in a
// group's folder, each play a game: each player's statistics are kept in that player's own data
// folder, none beside the shared score file, and none read another player's games.
TEST(SharedScoreFile, EachPlayersStatisticsAreKeptInThatPlayersOwnDataFolder) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to play as other users";
    if (!PrivateDisplay::Available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    static constexpr gid_t kGames = 4444;
    struct Case {
        const char* name;
        gid_t folderGroup;
        fs::perms folderMode;
        std::vector<uid_t> players;
    };
    const fs::perms readOnly = fs::perms::owner_all | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec;
    const Case cases[] = {
        {"a folder the player may not write", 0, readOnly, {4242}},
        {"a group's folder",
         kGames,
         readOnly | fs::perms::group_write | fs::perms::set_gid,
         {4242, 4343}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        fs::permissions(folder.Path(), readOnly);
        const fs::path games = folder.Path() / "games";
        fs::create_directories(games);
        fs::copy_file(NIBBLOX_EXECUTABLE, games / "Nibblox");
        WriteBytes(games / "Nibblox.ini", "HighScore=5\r\n");
        ASSERT_EQ(chown(games.c_str(), 0, c.folderGroup), 0);
        ASSERT_EQ(chown((games / "Nibblox.ini").c_str(), 0, c.folderGroup), 0);
        fs::permissions(games, c.folderMode);
        fs::permissions(games / "Nibblox.ini",
                        c.folderGroup == 0 ? fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::group_write |
                                                 fs::perms::others_read | fs::perms::others_write
                                           : fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::group_write |
                                                 fs::perms::others_read);
        for (const uid_t player : c.players) {
            SCOPED_TRACE(player);
            const fs::path home = folder.Path() / ("home" + std::to_string(player));
            fs::create_directories(home);
            ASSERT_EQ(chown(home.c_str(), player, player), 0);
            const PrivateDisplay display;
            ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
            GameProcess game(
                games / "Nibblox",
                {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.string(),
                 "XDG_RUNTIME_DIR=" + home.string()},
                home / "stderr.txt", [player] {
                    const gid_t groups[] = {kGames};
                    if (setgroups(1, groups) != 0 || setgid(player) != 0 || setuid(player) != 0)
                        _exit(126);
                });
            const std::vector<std::string> windows =
                display.AwaitWindows(game.Pid(), 1, kStartLimit);
            ASSERT_EQ(windows.size(), 1u) << ReadBytes(home / "stderr.txt");
            display.Keys(windows[0], "ctrl+n");
            std::this_thread::sleep_for(2s);
            kill(game.Pid(), SIGTERM);
            ASSERT_TRUE(game.AwaitEnd(10s).has_value()) << "the game did not end";
            EXPECT_EQ(GamesRecorded(home / ".local/share/nibblox"), 1)
                << ReadBytes(home / "stderr.txt");
        }
        EXPECT_FALSE(fs::exists(games / "Nibblox.sqlite"));
    }
}

// Two copies, each with something to say after a termination signal (a score file it cannot
// read, moved aside), closed a second apart: both messages wait for the next start, the second
// added to the first, though each copy read the configuration before either was kept.
TEST(TerminationSignal, TwoCopiesClosedOneAfterTheOtherKeepBothMessages) {
    const PrivateFolder folder;
    const fs::path config = folder.Path() / "config";
    std::vector<fs::path> dirs;
    std::vector<std::unique_ptr<GameProcess>> copies;
    for (const char* name : {"first", "second"}) {
        dirs.push_back(folder.Path() / name);
        fs::create_directories(dirs.back());
        WriteBytes(dirs.back() / "Nibblox.ini", std::string(1024 * 1024 + 1, '#'));
        copies.push_back(StartBeside(
            dirs.back(), {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string()}));
    }
    std::this_thread::sleep_for(500ms);  // the windows show
    for (auto& copy : copies) {
        kill(copy->Pid(), SIGTERM);
        ASSERT_TRUE(copy->AwaitEnd(10s).has_value()) << "a copy did not end";
        std::this_thread::sleep_for(1s);
    }
    const std::string kept = ReadBytes(config / "nibblox/nibblox.conf");
    for (const fs::path& dir : dirs)
        EXPECT_NE(kept.find((dir / "Nibblox.ini").string()), std::string::npos) << dir << "\n"
                                                                                << kept;
}

// A player's copy of the game in `dir` (also the player's home and data folder) beside a score
// file it cannot read, closed by a termination signal once started: the close has something to
// say (the file moved aside, which is kept as a message for the next start), and ends normally.
// Played by a player of its own when run as root, so that folder modes apply: `plant` prepares
// the folder before it is the player's, `restrict` then takes away what the player may write.
// `environment` is added to the game's; its standard error goes to `errors`.
void CloseAPlayersGameWithAMessage(const fs::path& dir, std::vector<std::string> environment,
                                   const fs::path& errors, const std::function<void()>& plant,
                                   const std::function<void()>& restrict) {
    static constexpr uid_t kPlayer = 4242;
    fs::create_directories(dir);
    fs::copy_file(NIBBLOX_EXECUTABLE, dir / "Nibblox");
    WriteBytes(dir / "Nibblox.ini", std::string(1024 * 1024 + 1, '#'));
    const fs::path stale = PlantStaleTemporary(dir / "Nibblox.ini");
    plant();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir.c_str(), kPlayer, kPlayer), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
            ASSERT_EQ(lchown(entry.path().c_str(), kPlayer, kPlayer), 0);
    }
    restrict();
    for (const std::string& entry :
         {std::string("QT_QPA_PLATFORM=offscreen"), "HOME=" + dir.string(),
          "XDG_DATA_HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + dir.string()})
        environment.push_back(entry);
    GameProcess game(dir / "Nibblox", environment, errors, [] {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kPlayer) != 0 || setuid(kPlayer) != 0))
            _exit(126);
    });
    EXPECT_TRUE(AwaitRemoved(stale, kStartLimit)) << "the game did not start";
    kill(game.Pid(), SIGTERM);
    const std::optional<int> status = game.AwaitEnd(10s);
    ASSERT_TRUE(status.has_value()) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status << game.StandardError();
}

// What the player's configuration folder may hold: a FIFO in place of the options file, or a
// lock file left by a run that was killed, in a folder since made read-only. The game starts, and
// when a termination signal ends it with something to say it keeps the message in the options
// file or gives that up at once: the close ends normally, with the ranking saved, and what was
// there stays.
TEST(OptionsFile, NothingInItsPlaceStopsTheGameOrItsClose) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string options = "[Options]\nNoColor=true\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path& config)> plant;
        std::function<void(const fs::path& config)> check;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const fs::path& config) {
             ASSERT_EQ(mkfifo((config / "nibblox.conf").c_str(), 0644), 0);
         },
         [](const fs::path& config) { EXPECT_TRUE(fs::is_fifo(config / "nibblox.conf")); }},
        {"a lock left in a read-only folder",
         [&](const fs::path& config) {
             WriteBytes(config / "nibblox.conf", options);
             // As Qt's settings leave it, naming a process that no longer runs.
             WriteBytes(config / "nibblox.conf.lock",
                        "999999\nNibblox\n" + std::string(host) + "\n");
             fs::last_write_time(config / "nibblox.conf.lock",
                                 fs::file_time_type::clock::now() - std::chrono::hours(1));
         },
         [&](const fs::path& config) { EXPECT_EQ(ReadBytes(config / "nibblox.conf"), options); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path dir = folder.Path() / "player";
        const fs::path config = dir / ".config/nibblox";
        ASSERT_NO_FATAL_FAILURE(CloseAPlayersGameWithAMessage(
            dir, {}, folder.Path() / "stderr.txt",
            [&] {
                fs::create_directories(config);
                c.plant(config);
            },
            [&] { fs::permissions(config, fs::perms::owner_read | fs::perms::owner_exec); }));
        EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("HighScore=0\r\n"), std::string::npos)
            << ReadBytes(folder.Path() / "stderr.txt");
        fs::permissions(config, fs::perms::owner_all);
        c.check(config);
    }
}

// XDG_CONFIG_HOME names a place that cannot hold the options file: a file, or a folder the
// player may not write. What the game keeps there (here the message of a close with something to
// say) goes to ~/.config instead, as the data folder falls back to ~/.local/share; the named
// place is left as it was. When ~/.config cannot hold it either, the player is told once, on
// standard error (a box could not be answered after a signal).
TEST(OptionsFile, AConfigurationFolderThatCannotHoldItFallsBackToTheHomeFolder) {
    const auto readOnly = [](const fs::path& folder) {
        if (fs::is_directory(folder))
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    };
    struct Case {
        const char* name;
        bool folder;      // the place is a folder, else a file
        bool homeUsable;  // ~/.config may hold the options
    };
    for (const Case& c :
         {Case{"a file", false, true}, Case{"a folder the player may not write", true, true},
          Case{"a file, and ~/.config read-only", false, false}}) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path dir = folder.Path() / "player";
        const fs::path place = dir / "elsewhere";
        const fs::path home = dir / ".config";
        ASSERT_NO_FATAL_FAILURE(CloseAPlayersGameWithAMessage(
            dir, {"XDG_CONFIG_HOME=" + place.string()}, folder.Path() / "stderr.txt",
            [&] {
                if (c.folder)
                    fs::create_directories(place);
                else
                    WriteBytes(place, "not a folder");
                if (!c.homeUsable)
                    fs::create_directories(home);
            },
            [&] {
                readOnly(place);
                if (!c.homeUsable)
                    readOnly(home);
            }));
        const std::string errors = ReadBytes(folder.Path() / "stderr.txt");
        EXPECT_EQ(
            ReadBytes(home / "nibblox/nibblox.conf").find("could not be read") != std::string::npos,
            c.homeUsable)
            << errors;
        std::size_t told = 0;
        for (std::size_t at = 0; (at = errors.find("cannot be kept", at)) != std::string::npos;
             ++at)
            ++told;
        EXPECT_EQ(told, c.homeUsable ? 0u : 1u) << errors;
        for (const fs::path& made : {place, home}) {
            if (fs::is_directory(made))
                fs::permissions(made, fs::perms::owner_all);
        }
        if (c.folder)
            EXPECT_EQ(FolderContents(place), std::vector<std::string>{});
        else
            EXPECT_EQ(ReadBytes(place), "not a folder");
    }
}

// Anyone who can read the lock file can hold a lock on it. Three copies closed together by a
// logout meanwhile still take turns: every entry is kept, none dropped by a save that read and
// wrote the file without a lock.
TEST(HeldLock, ThreeCopiesClosedTogetherKeepEveryEntry) {
    if (const std::string why = FrozenGame::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    WriteBytes(dir / "Nibblox.ini", "HighScore=7\r\n");
    WriteBytes(dir / "Nibblox.ini.lock", "");
    const int held = open((dir / "Nibblox.ini.lock").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::vector<std::unique_ptr<FrozenGame>> copies;
    for (int i = 0; i < 3; ++i) {
        copies.push_back(std::make_unique<FrozenGame>(dir));
        ASSERT_TRUE(copies.back()->Started());
    }
    // The three games run together, so that none is over before the logout.
    for (auto& copy : copies) copy->StartAGame();
    std::this_thread::sleep_for(6s);
    for (auto& copy : copies) copy->AnswerTheFirstTwoValues();
    for (auto& copy : copies) kill(copy->Process().Pid(), SIGTERM);
    for (auto& copy : copies)
        ASSERT_TRUE(copy->Process().AwaitEnd(30s).has_value()) << "a copy did not end";
    close(held);
    const std::string saved = ReadBytes(dir / "Nibblox.ini");
    EXPECT_NE(saved.find("Rank1Value=0002\r\nRank1Name=????\r\nRank2Value=0002\r\nRank2Name=????"
                         "\r\nRank3Value=0002\r\nRank3Name=????\r\nRank4Value=0000\r\n"),
              std::string::npos)
        << saved;
}

// Root runs the installed game with a player's HOME (sudo keeping HOME, su without "-"), on a
// fresh home or after the player has played, opens the statistics (whose window place is kept)
// and their export's file dialog, and plays; the player may have planted links in the data or
// configuration folders. Everything the game makes or replaces there is the player's, and no link
// leads it to make or change a file elsewhere.
TEST(RootInAPlayersHome, WhatTheGameMakesIsThePlayersAndNoPlantedLinkIsFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    if (!PrivateDisplay::Available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    static constexpr uid_t kPlayer = 4242;
    static constexpr uid_t kOther = 4343;
    const fs::path kData = ".local/share/nibblox";
    const fs::path kConfig = ".config/nibblox";
    struct Case {
        const char* name;
        // Prepares the player's home; `outside` is a folder out of the home.
        std::function<void(const fs::path& home, const fs::path& outside)> plant;
        std::function<void(const fs::path& home, const fs::path& outside)> check;
        bool rankingKept = true;
    };
    // The folders from `folder` up to the home made the player's.
    const auto playersFolder = [](const fs::path& folder) {
        fs::create_directories(folder);
        for (fs::path p = folder; p.has_relative_path() && p.filename() != "home";
             p = p.parent_path())
            ASSERT_EQ(chown(p.c_str(), kPlayer, kPlayer), 0);
    };
    const auto playersFile = [&](const fs::path& file, const std::string& bytes) {
        playersFolder(file.parent_path());
        WriteBytes(file, bytes);
        ASSERT_EQ(chown(file.c_str(), kPlayer, kPlayer), 0);
    };
    const auto plantLink = [&](const fs::path& link, const fs::path& target) {
        playersFolder(link.parent_path());
        fs::create_symlink(target, link);
        ASSERT_EQ(lchown(link.c_str(), kPlayer, kPlayer), 0);
    };
    // `file` (below the home) a link the player planted to a missing file, or to a file of
    // another user.
    const auto linkedToNowhere = [&](const fs::path& file) {
        return [&, file](const fs::path& home, const fs::path& outside) {
            plantLink(home / file, outside / "nologin");
        };
    };
    const auto linkedToTheirs = [&](const fs::path& file) {
        return [&, file](const fs::path& home, const fs::path& outside) {
            WriteBytes(outside / "theirs", "");
            ASSERT_EQ(chown((outside / "theirs").c_str(), kOther, kOther), 0);
            plantLink(home / file, outside / "theirs");
        };
    };
    const auto theirsUntouched = [](const fs::path&, const fs::path& outside) {
        EXPECT_EQ(fs::file_size(outside / "theirs"), 0u);
        struct stat info = {};
        ASSERT_EQ(stat((outside / "theirs").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kOther);
    };
    const auto nothingMadeOutside = [](const fs::path&, const fs::path& outside) {
        EXPECT_EQ(FolderContents(outside), std::vector<std::string>{"root"});
        EXPECT_EQ(FolderContents(outside / "root"), std::vector<std::string>{});
    };
    const Case cases[] = {
        {"a fresh home", [](const fs::path&, const fs::path&) {},
         [&](const fs::path& home, const fs::path&) {
             EXPECT_TRUE(fs::is_regular_file(home / kData / "Nibblox.sqlite"));
             EXPECT_NE(ReadBytes(home / kConfig / "nibblox.conf").find("Statistics="),
                       std::string::npos);
         }},
        {"the player's folders",
         [&](const fs::path& home, const fs::path&) {
             playersFile(home / kData / "Nibblox.ini", "HighScore=3\r\n");
             playersFile(home / kConfig / "nibblox.conf", "[Options]\nNoColor=true\n");
         },
         [&](const fs::path& home, const fs::path&) {
             EXPECT_TRUE(fs::is_regular_file(home / kData / "Nibblox.sqlite"));
             const std::string options = ReadBytes(home / kConfig / "nibblox.conf");
             EXPECT_NE(options.find("NoColor=true"), std::string::npos) << options;
             EXPECT_NE(options.find("Statistics="), std::string::npos) << options;
         }},
        {"a database linked to nowhere", linkedToNowhere(kData / "Nibblox.sqlite"),
         nothingMadeOutside},
        {"a database linked to another user's file", linkedToTheirs(kData / "Nibblox.sqlite"),
         theirsUntouched},
        {"an options file linked to nowhere", linkedToNowhere(kConfig / "nibblox.conf"),
         nothingMadeOutside},
        {"an options file linked to another user's file", linkedToTheirs(kConfig / "nibblox.conf"),
         theirsUntouched},
        {"a configuration folder linked to root's",
         [&](const fs::path& home, const fs::path& outside) {
             plantLink(home / kConfig, outside / "root");
         },
         nothingMadeOutside},
        {"a data folder linked to root's",
         [&](const fs::path& home, const fs::path& outside) {
             plantLink(home / kData, outside / "root");
         },
         nothingMadeOutside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrivateFolder folder;
        const fs::path& dir = folder.Path();
        // Installed: the program in <prefix>/games, its data folder in <prefix>/share.
        fs::create_directories(dir / "prefix/games");
        fs::create_directories(dir / "prefix/share/nibblox");
        fs::copy_file(NIBBLOX_EXECUTABLE, dir / "prefix/games/Nibblox");
        const fs::path home = dir / "home";
        const fs::path outside = dir / "outside";
        fs::create_directories(home);
        fs::create_directories(outside / "root");
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        ASSERT_EQ(chown(home.c_str(), kPlayer, kPlayer), 0);
        c.plant(home, outside);

        PrivateDisplay display;
        ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
        GameProcess game(
            dir / "prefix/games/Nibblox",
            {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.string()},
            dir / "stderr.txt");
        const std::vector<std::string> windows = display.AwaitWindows(game.Pid(), 1, kStartLimit);
        ASSERT_EQ(windows.size(), 1u) << ReadBytes(dir / "stderr.txt");
        // The statistics opened and closed, which keeps their window's place, and their export's
        // file dialog opened (the sixth stop of the keyboard there) and cancelled, which has Qt
        // keep the dialog's history.
        display.Keys(windows[0], "ctrl+t");
        const std::vector<std::string> withStatistics =
            display.AwaitWindows(game.Pid(), 2, kStartLimit);
        ASSERT_EQ(withStatistics.size(), 2u) << "no statistics window";
        const std::string statistics =
            withStatistics[0] == windows[0] ? withStatistics[1] : withStatistics[0];
        display.Keys(statistics, "Tab Tab Tab Tab Tab Tab space");
        const std::vector<std::string> withExport =
            display.AwaitWindows(game.Pid(), 3, kStartLimit);
        ASSERT_EQ(withExport.size(), 3u) << "no export dialog";
        for (const std::string& window : withExport) {
            if (window != windows[0] && window != statistics)
                display.Keys(window, "Escape");
        }
        display.AwaitWindows(game.Pid(), 2, kStartLimit);
        display.Keys(statistics, "Escape");
        // A game with a value or two, closed by a logout: the ranking and the statistics are
        // written.
        display.Keys(windows[0], "ctrl+n");
        std::this_thread::sleep_for(2s);
        kill(game.Pid(), SIGTERM);
        ASSERT_TRUE(game.AwaitEnd(10s).has_value()) << "the game did not end";

        EXPECT_EQ(NotOwnedBy(home, kPlayer), std::vector<std::string>{});
        c.check(home, outside);
        EXPECT_EQ(fs::is_regular_file(home / kData / "Nibblox.ini"), c.rankingKept)
            << ReadBytes(dir / "stderr.txt");
    }
}

}  // namespace
