// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window drawn offscreen from a fixed database: a few cells of the grid and what
// they say, the charts' points and lines, the confusions and totals, and a store that fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "OpenDialog.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

#include "learning/qt/StatisticsWindow.h"
#include "platform/VirtualClock.h"
#include "testing/FormRig.h"

namespace {

using namespace learning;
using learning::qt::ProgressChart;
using learning::qt::StatisticsWindow;
using learning::qt::ValueGrid;
namespace fs = std::filesystem;

GameRecord Game(std::int32_t score, std::int32_t level, std::int32_t readingMs) {
    GameRecord game;
    game.startedAt = 1'800'000'000;
    game.endedAt = 1'800'000'100;
    game.score = score;
    game.level = level;
    game.playTimeMs = 100'000;
    // Value 1 is read fast, 6 at middling speed, 13 slowly; 2 too rarely to judge.
    for (int i = 0; i < 4; ++i) {
        game.hits.push_back({game::ValueAt(1), 1, 300});
        game.hits.push_back({game::ValueAt(6), 1, 1650});
        game.hits.push_back({game::ValueAt(13), 1, 3000});
    }
    game.hits.push_back({game::ValueAt(2), 1, readingMs});
    for (int i = 0; i < 2; ++i)
        game.misses.push_back(
            {game::Answer::FromNumber(11), {game::ValueAt(13)}, game::ValueAt(13)});
    return game;
}

class StatisticsWindowTest : public ::testing::Test {
  protected:
    StatisticsWindowTest() {
        for (const GameRecord& game : {Game(5, 1, 500), Game(20, 2, 700), Game(40, 3, 900)})
            EXPECT_TRUE(store_.Save(game))
                << StatisticsWindow::Describe(store_.LastError()).toStdString();
    }

    static QImage Image(QWidget& widget) {
        return widget.grab().toImage().scaled(widget.size()).convertToFormat(QImage::Format_RGB32);
    }

    PrivateFolder folder_;
    const fs::path& dir_ = folder_.Path();
    nbx::VirtualClock clock_{1'800'000'000};
    Store store_{(dir_ / kDatabaseFileName).string(), clock_};
};

TEST_F(StatisticsWindowTest, GridColoursValuesByReadingTime) {
    StatisticsWindow window(store_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ValueGrid& grid = *window.Grid();
    const QImage image = Image(grid);
    // A corner inside each cell's border, where no text reaches.
    auto cellColour = [&](int value) {
        return image.pixelColor(grid.CellRect(value).topLeft() + QPoint(3, 3));
    };
    const QColor fast = cellColour(1), middle = cellColour(6), slow = cellColour(13);
    EXPECT_EQ(fast.rgb(), grid.ColourOf(300).rgb());
    EXPECT_GT(fast.green(), fast.red() + 60) << "fast values are green";
    EXPECT_GT(slow.red(), slow.green() + 60) << "slow values are red";
    EXPECT_GT(middle.green(), 150);
    EXPECT_GT(middle.red(), 150) << "in between is yellow";
    EXPECT_EQ(cellColour(2), ValueGrid::kNotEnoughData) << "three hits are too few";
    EXPECT_EQ(cellColour(0), ValueGrid::kNotEnoughData);
    // Laid out like the keypad: 0 top left, 3 top right, 12 bottom left.
    EXPECT_LT(grid.CellRect(0).x(), grid.CellRect(3).x());
    EXPECT_EQ(grid.CellRect(0).y(), grid.CellRect(3).y());
    EXPECT_EQ(grid.CellRect(12).x(), grid.CellRect(0).x());
    EXPECT_GT(grid.CellRect(12).y(), grid.CellRect(8).y());
}

TEST_F(StatisticsWindowTest, ChartShowsEachGameAndTheTrend) {
    StatisticsWindow window(store_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ProgressChart& chart = *window.Chart();
    const QImage image = Image(chart);
    for (std::size_t i = 0; i < 3; ++i) {
        const QPoint at = chart.ScorePoint(i).toPoint();
        EXPECT_EQ(image.pixelColor(at), ProgressChart::kScoreColour) << "game " << i;
    }
    EXPECT_LT(chart.ScorePoint(0).x(), chart.ScorePoint(2).x()) << "oldest on the left";
    EXPECT_GT(chart.ScorePoint(0).y(), chart.ScorePoint(2).y()) << "higher score higher up";

    int trend = 0;
    const QRect area = chart.PlotArea().toRect().adjusted(1, 1, -1, -1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            trend += c == ProgressChart::kTrendColour;
        }
    }
    EXPECT_GT(trend, 20) << "a trend line";
}

TEST_F(StatisticsWindowTest, TotalsSayHowManyGamesWerePractice) {
    StatisticsWindow window(store_);
    EXPECT_FALSE(window.TotalsLabel()->text().contains("Practice")) << "none yet";
    GameRecord practice = Game(5, 1, 400);
    practice.practice = true;
    ASSERT_TRUE(store_.Save(practice));
    window.Refresh();
    const QString totals = window.TotalsLabel()->text();
    EXPECT_TRUE(totals.contains("Games: 4\n")) << totals.toStdString();
    EXPECT_TRUE(totals.endsWith("\nPractice games: 1")) << totals.toStdString();
}

TEST_F(StatisticsWindowTest, ListsConfusionsAndTotalsAndFollowsNewGames) {
    StatisticsWindow window(store_);
    EXPECT_EQ(window.ConfusionsLabel()->text(), "1101 read as B: 33% of 18");
    const QString totals = window.TotalsLabel()->text();
    EXPECT_TRUE(totals.contains("Games: 3")) << totals.toStdString();
    EXPECT_TRUE(totals.contains("Answers: 45")) << totals.toStdString();
    EXPECT_TRUE(totals.contains("Accuracy: 86.7 %")) << totals.toStdString();
    EXPECT_EQ(window.ProblemLabel()->text(), "");

    ASSERT_TRUE(store_.Save(Game(60, 3, 400)));
    window.Refresh();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = Image(*window.Chart());
    EXPECT_EQ(image.pixelColor(window.Chart()->ScorePoint(3).toPoint()),
              ProgressChart::kScoreColour);
    EXPECT_EQ(window.ConfusionsLabel()->text(), "1101 read as B: 33% of 24");
}

TEST_F(StatisticsWindowTest, CellsAndTheNextStepSayTheFiguresInWords) {
    StatisticsWindow window(store_);
    const ValueGrid& grid = *window.Grid();
    // Over each value's last attempts: 13 missed 6 of 18, 1 always hit but seen too little to be
    // mastered, 2 seen too little to judge, 0 never seen.
    EXPECT_EQ(grid.CellText(13), "1101: 3000 ms, 67%, weak");
    EXPECT_EQ(grid.CellText(1), "0001: 300 ms, 100%, learning");
    EXPECT_EQ(grid.CellText(2), "0010: 100%");
    EXPECT_EQ(grid.CellText(0), "0000: not enough data");
    EXPECT_EQ(window.NextLabel()->text(), "Next: 1101, 3000 ms, 33% read as B");

    // A screen reader finds the grid as a table of the same sixteen texts.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Grid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_EQ(table->childCount(), 16);
    QAccessibleInterface* cell = table->child(13);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "1101: 3000 ms, 67%, weak");
    EXPECT_EQ(table->indexOfChild(cell), 13);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_FALSE(window.Chart()->accessibleDescription().isEmpty()) << "the scores in words";

    // A looser target: 13 is no longer weak, only learning (18 attempts are too few to master).
    window.TargetMsBox()->setValue(3000);
    window.TargetAccuracyBox()->setValue(60);
    EXPECT_EQ(grid.CellText(13), "1101: 3000 ms, 67%, learning");
}

TEST_F(StatisticsWindowTest, ReadingChartPlacesDaysOnADateAxis) {
    learning::qt::ReadingChart chart;
    chart.resize(480, 160);
    // Three days with figures around a day without one (no game read every value).
    chart.SetDays({{20'000, 2, 900}, {20'001, 1, -1}, {20'003, 3, 630}, {20'004, 1, 630}});
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QImage image = Image(chart);
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_EQ(image.pixelColor(chart.DayPointAt(i).toPoint()),
                  learning::qt::ReadingChart::kReadingColour)
            << "day " << i;
    const double step = chart.DayPointAt(3).x() - chart.DayPointAt(2).x();
    EXPECT_NEAR(chart.DayPointAt(2).x() - chart.DayPointAt(0).x(), 3 * step, 1.0)
        << "days apart by the calendar, not by their number";
    EXPECT_GT(chart.DayPointAt(2).y(), chart.DayPointAt(0).y()) << "faster is lower";
    EXPECT_EQ(chart.DayPointAt(2).y(), chart.DayPointAt(3).y());
    const QString summary = chart.accessibleDescription();
    EXPECT_EQ(summary.count(" ms"), 3) << summary.toStdString();

    // A single day is drawn too.
    chart.SetDays({{20'000, 1, 800}});
    const QImage single = Image(chart);
    EXPECT_EQ(single.pixelColor(chart.DayPointAt(0).toPoint()),
              learning::qt::ReadingChart::kReadingColour);
}

TEST_F(StatisticsWindowTest, ExportSaysSuccessApartFromTheProblemsRed) {
    StatisticsWindow window(store_);
    window.ExportTo(QString::fromStdString((dir_ / "games.csv").string()));
    EXPECT_TRUE(fs::exists(dir_ / "games-values.csv"));
    EXPECT_TRUE(window.NoticeLabel()->text().startsWith("Exported the games to"))
        << window.NoticeLabel()->text().toStdString();
    EXPECT_EQ(window.ProblemLabel()->text(), "");
    EXPECT_FALSE(window.NoticeLabel()->styleSheet().contains("#b00000"));

    window.ExportTo(QString::fromStdString((dir_ / "missing" / "games.csv").string()));
    EXPECT_EQ(window.NoticeLabel()->text(), "") << "the earlier success is not left standing";
    EXPECT_TRUE(window.ProblemLabel()->text().startsWith("The export could not be written"))
        << window.ProblemLabel()->text().toStdString();
}

TEST_F(StatisticsWindowTest, SaysWhatFailed) {
    Store nowhere((dir_ / "missing" / kDatabaseFileName).string(), clock_);
    StatisticsWindow window(nowhere);
    EXPECT_TRUE(window.ProblemLabel()->text().contains("Cannot open"))
        << window.ProblemLabel()->text().toStdString();
    EXPECT_TRUE(window.TotalsLabel()->text().contains("Games: 0"));

    // Reading works, yet the last games could not be written: the window says so.
    StatisticsWindow blocked(store_, [] {
        return WriteBacklog{1, {StoreError::Step::Save, "", "locked"}};
    });
    EXPECT_EQ(blocked.ProblemLabel()->text(),
              "1 finished game(s) not saved yet: Saving the game failed: locked");
    EXPECT_TRUE(blocked.TotalsLabel()->text().contains("Games: 3"));
}

// Reset while another copy holds a write transaction beyond the busy timeout: the window says
// the reset failed and goes on showing the games the file still holds.
TEST_F(StatisticsWindowTest, AFailedResetIsShownWithTheGamesStillThere) {
    StatisticsWindow window(store_);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / kDatabaseFileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    WhenDialogOpens([](QDialog& dialog) {
        qobject_cast<QMessageBox*>(&dialog)->button(QMessageBox::Yes)->click();
    });
    window.ResetButton()->click();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(window.ProblemLabel()->text().startsWith("Resetting the statistics failed"))
        << window.ProblemLabel()->text().toStdString();
    EXPECT_TRUE(window.TotalsLabel()->text().contains("Games: 3"))
        << window.TotalsLabel()->text().toStdString();
}

// Whether SQLite's lock on the database's shared memory index (the connection's "in use" byte,
// which every open connection holds) is still held by this process, seen from another one.
// Closing any descriptor of the file in this process would have dropped it.
bool SqliteStillLocks(const fs::path& shm) {
    const pid_t self = getpid();
    return InChild([&] {
               const int fd = open(shm.c_str(), O_RDWR);
               struct flock region = {};
               region.l_type = F_WRLCK;
               region.l_whence = SEEK_SET;
               region.l_start = 128;  // WALINDEX_LOCK_OFFSET + SQLITE_SHM_NLOCK
               region.l_len = 1;
               const bool held = fd >= 0 && fcntl(fd, F_GETLK, &region) == 0 &&
                                 region.l_type != F_UNLCK && region.l_pid == self;
               return std::string(held ? "held" : "dropped");
           }) == "held";
}

// Export CSV with its file dialog showing the database's folder: no file of the database is
// opened by the dialog (which would drop SQLite's locks and let another copy delete the journal
// under this one); a values file already there is replaced only when the player says so.
TEST_F(StatisticsWindowTest, ExportNeitherSniffsTheDatabaseNorReplacesAValuesFileUnasked) {
    const fs::path shm = dir_ / (std::string(kDatabaseFileName) + "-shm");
    ASSERT_TRUE(SqliteStillLocks(shm)) << "the check itself sees the lock";
    WriteBytes(dir_ / "report-values.csv", "the player's own");
    StatisticsWindow window(store_);
    window.show();

    bool sawDatabaseFiles = false;
    bool askedBeforeReplacing = false;
    WhenDialogOpens([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QString::fromStdString(dir_.string()));
        // The folder is listed and its files looked at, as while the player browses.
        QTest::qWait(800);
        for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; model != nullptr && row < model->rowCount(root); ++row) {
                if (model->index(row, 0, root).data().toString().startsWith(kDatabaseFileName))
                    sawDatabaseFiles = true;
            }
        }
        WhenDialogOpens([&](QDialog& question) {
            askedBeforeReplacing = true;
            auto* box = qobject_cast<QMessageBox*>(&question);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::No)->click();
        });
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("report.csv"));
        dialog.accept();
    });
    window.ExportButton()->click();

    EXPECT_TRUE(SqliteStillLocks(shm)) << "a file of the database was opened and closed";
    EXPECT_FALSE(sawDatabaseFiles) << "the dialog offers the database's files";
    EXPECT_TRUE(askedBeforeReplacing) << window.ProblemLabel()->text().toStdString();
    EXPECT_EQ(ReadBytes(dir_ / "report-values.csv"), "the player's own");
    sqlite3* db = nullptr;
    sqlite3_open((dir_ / kDatabaseFileName).c_str(), &db);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

TEST(StatisticsStanding, SaysWhatIsMasteredWhatIsDueAndWhatPracticeBringsMost) {
    Summary summary;
    // {median, timed hits, attempts, hits, mastery}
    for (ValueFigures& figures : summary.values) {
        figures = {600, 30, 30, 30, Mastery::Mastered};
        figures.masteryConfirmed = true;
    }
    EXPECT_EQ(StatisticsWindow::DescribeStanding(summary, {}).toStdString(),
              "Mastered: 16 of 16, to be confirmed on another day");
    summary.values[4].masteryConfirmed = false;
    EXPECT_EQ(StatisticsWindow::DescribeStanding(summary, {}).toStdString(),
              "Mastered: 16 of 16; still to confirm: 0100\nPractice brings most: 0100");
    summary.values[4].masteryConfirmed = true;
    summary.allMastered = true;
    summary.dueToday[6] = true;
    EXPECT_EQ(StatisticsWindow::DescribeStanding(summary, {}).toStdString(),
              "All 16 values mastered.\nDue for review today: 0110\nPractice brings most: 0110");
    summary.allMastered = false;
    summary.values[11] = {900, 30, 30, 29, Mastery::Learning};
    summary.values[13] = {1300, 20, 30, 20, Mastery::Weak};
    EXPECT_EQ(StatisticsWindow::DescribeStanding(summary, {}).toStdString(),
              "Mastered: 14 of 16; still to master: 1011, 1101\nDue for review today: "
              "0110\nPractice brings most: 1101, 1011, 0110");
}

}  // namespace

namespace {

// The window read without looking: every stop on the Tab chain has a name; the grid is one of
// them, and the arrow keys take a screen reader from value to value with each cell's figures.
TEST_F(StatisticsWindowTest, TheGridIsReadValueByValueFromTheKeyboard) {
    StatisticsWindow window(store_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    QWidget* first = window.nextInFocusChain();
    bool gridReached = false;
    QWidget* stop = first;
    for (int i = 0; i < 100; ++i) {
        // A spin box's text field is read as the spin box, which has the name.
        const bool inSpinBox = qobject_cast<QAbstractSpinBox*>(stop->parentWidget()) != nullptr;
        if (stop->isVisible() && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus) &&
            !inSpinBox) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(stop);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << "an unnamed stop: " << stop->metaObject()->className();
            gridReached = gridReached || stop == window.Grid();
        }
        stop = stop->nextInFocusChain();
        if (stop == first)
            break;
    }
    EXPECT_TRUE(gridReached) << "the grid takes the focus with Tab";

    ValueGrid& grid = *window.Grid();
    // The current cell is told once the focus has moved, after Qt's own event for the grid: a
    // screen reader follows the latest, and told within the move it landed on the grid alone.
    std::vector<int> told;
    grid.SendEvent = [&told](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Focus)
            told.push_back(event.child());
    };
    grid.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(told.empty()) << "told within the focus change";
    QCoreApplication::processEvents();
    EXPECT_EQ(told, std::vector<int>{0});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    auto focused = [&] {
        QAccessibleInterface* cell = table->focusChild();
        return cell != nullptr ? cell->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(focused(), "0000: not enough data");
    struct Step {
        Qt::Key key;
        int value;
    };
    for (const Step& step :
         {Step{Qt::Key_Right, 1}, Step{Qt::Key_Left, 0}, Step{Qt::Key_Left, 0},
          Step{Qt::Key_Down, 4}, Step{Qt::Key_End, 15}, Step{Qt::Key_Up, 11},
          Step{Qt::Key_Left, 10}, Step{Qt::Key_Up, 6}, Step{Qt::Key_Down, 10},
          Step{Qt::Key_Right, 11}, Step{Qt::Key_Right, 11}, Step{Qt::Key_Home, 0}}) {
        QTest::keyClick(&grid, step.key);
        EXPECT_EQ(grid.Current(), step.value);
    }
    QTest::keyClick(&grid, Qt::Key_End);
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(focused(), "1101: 3000 ms, 67%, weak");
    EXPECT_TRUE(table->child(13)->state().focused);
    EXPECT_FALSE(table->child(12)->state().focused);
}

}  // namespace
