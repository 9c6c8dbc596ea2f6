// SPDX-License-Identifier: GPL-3.0-or-later
// Time to open the statistics window on a database of 10,000 games: from the command to the
// window painted, the database opened afresh each time; reading the figures alone; and the later
// opens of one process, which keeps its store, with nothing new and with a game written since the
// last open (on a scratch copy of the database).
// Usage: bench_statistics_window DATABASE   (generated on first use; kept for later runs)
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "learning/qt/StatisticsWindow.h"
#include "platform/VirtualClock.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGames = 10'000;

// Notes when a widget has been painted.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-46s median %7.2f ms   worst %7.2f ms   (%zu runs)\n", what, ms[ms.size() / 2],
                ms.back(), ms.size());
}

// Games of 60 to 400 answers, the reading times drifting down as the player learns.
bool Generate(const std::string& path, const nbx::Clock& clock) {
    learning::Store store(path, clock);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int g = 0; g < kGames; ++g) {
        learning::GameRecord game;
        game.startedAt = 1'700'000'000 + g * 300LL;
        game.endedAt = game.startedAt + 200;
        game.level = 1 + static_cast<int>(next() % 3);
        game.score = static_cast<int>(next() % 300);
        game.playTimeMs = 200'000;
        const int answers = 60 + static_cast<int>(next() % 340);
        for (int a = 0; a < answers; ++a) {
            const game::Value value = game::ValueAt(static_cast<int>(next() % 16));
            if (next() % 10 == 0)
                game.misses.push_back(
                    {game::Answer::FromNumber(static_cast<int>(next() % 16)), {value}, value, a});
            else
                game.hits.push_back({value, 1, static_cast<int>(300 + next() % 2000 - g / 10), a});
        }
        if (!store.Save(game)) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(learning::qt::StatisticsWindow::Describe(store.LastError())));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    nbx::VirtualClock clock(1'800'000'000);
    if (!std::filesystem::exists(path)) {
        std::printf("generating %d games in %s ...\n", kGames, path.c_str());
        const Clock::time_point start = Clock::now();
        if (!Generate(path, clock))
            return 1;
        std::printf("  %.1f s\n", Ms(Clock::now() - start) / 1000);
    }
    std::printf("database: %.1f MB\n", static_cast<double>(std::filesystem::file_size(path)) / 1e6);

    // The game's window is up before anyone opens the statistics: Qt's fonts and style are loaded.
    QWidget game;
    game.resize(265, 282);
    game.show();
    (void)QTest::qWaitForWindowExposed(&game);

    // Wall time, and the processor time this process spent, which a busy machine does not stretch.
    std::vector<double> open, openCpu, load;
    for (int run = 0; run < 11; ++run) {
        const std::clock_t cpuStart = std::clock();
        const Clock::time_point start = Clock::now();
        learning::Store store(path, clock);
        learning::qt::StatisticsViewer viewer(store);
        viewer.Show(nullptr);
        auto* window = viewer.Window();
        PaintWatch watch;
        window->Grid()->installEventFilter(&watch);
        while (!watch.painted) QApplication::processEvents();
        QApplication::processEvents();
        open.push_back(Ms(Clock::now() - start));
        openCpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        window->Grid()->removeEventFilter(&watch);

        const Clock::time_point readStart = Clock::now();
        learning::Summary summary;
        store.Load(summary);
        load.push_back(Ms(Clock::now() - readStart));
        if (run == 0)
            std::printf("%lld games, %lld answers\n", static_cast<long long>(summary.totals.games),
                        static_cast<long long>(summary.totals.answers));
    }
    std::printf("%-46s %7.2f ms   processor %7.2f ms\n", "first open: command to window painted",
                open.front(), openCpu.front());
    Report("open: command to window painted (fresh file)", open);
    Report("open: processor time of the same", openCpu);
    Report("reading the figures alone", load);

    // One process's later opens: the player closes the window and opens it again.
    const std::string copy = path + ".later-opens";
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    {
        learning::Store store(copy, clock);
        learning::qt::StatisticsViewer viewer(store);
        std::vector<double> same, sameCpu, newer, newerCpu;
        auto openAgain = [&](std::vector<double>& wall, std::vector<double>& cpu) {
            if (viewer.Window() != nullptr) {
                viewer.Window()->close();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            const std::clock_t cpuStart = std::clock();
            const Clock::time_point start = Clock::now();
            viewer.Show(nullptr);
            PaintWatch watch;
            viewer.Window()->Grid()->installEventFilter(&watch);
            while (!watch.painted) QApplication::processEvents();
            QApplication::processEvents();
            wall.push_back(Ms(Clock::now() - start));
            cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
            viewer.Window()->Grid()->removeEventFilter(&watch);
        };
        std::vector<double> firstWall, firstCpu;
        openAgain(firstWall, firstCpu);
        for (int run = 0; run < 11; ++run) {
            openAgain(same, sameCpu);
            learning::GameRecord game;
            game.startedAt = clock.CalendarSeconds();
            game.endedAt = game.startedAt + 200;
            game.playTimeMs = 200'000;
            for (int a = 0; a < 300; ++a)
                game.hits.push_back({game::ValueAt(a % 16), 1, 400 + a % 700, a});
            store.Save(game);
            openAgain(newer, newerCpu);
        }
        Report("later open, nothing new: wall", same);
        Report("later open, nothing new: processor", sameCpu);
        Report("later open after a game: wall", newer);
        Report("later open after a game: processor", newerCpu);
    }
    std::filesystem::remove(copy);
    return 0;
}
