// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics attached to the real window as the program attaches them, on the offscreen
// platform: every finished game is written and an open statistics window is refreshed, while the
// keyboard stays with the game and no window is raised or activated.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "learning/Store.h"
#include "learning/qt/StatisticsAttachment.h"
#include "support/Columns.h"

namespace {

// Counts the activations of every window but one, and every window shown.
class WindowWatch : public QObject {
  public:
    explicit WindowWatch(QWidget* game) : game_(game) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    int othersActivated = 0;
    int windowsShown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget != game_) {
            if (event->type() == QEvent::WindowActivate)
                ++othersActivated;
            if (event->type() == QEvent::Show)
                ++windowsShown;
        }
        return false;
    }

  private:
    QWidget* game_;
};

class StatisticsWiring : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        statistics_ =
            std::make_unique<learning::qt::StatisticsAttachment>(app_->GetClock(), DatabasePath());
        Form().SetObserver(&statistics_->Observer());
        Form().ShowStatistics = [this] { statistics_->ShowWindow(); };
        Form().FlushStatistics = [this] { statistics_->Flush(); };
    }
    void TearDown() override {
        WindowFixture::TearDown();
        statistics_.reset();
    }
    std::string DatabasePath() const { return (dir_ / learning::kDatabaseFileName).string(); }
    std::int64_t GamesWritten() {
        learning::Summary summary;
        learning::Store reader(DatabasePath(), clock_);
        reader.Load(summary);
        return summary.totals.games;
    }
    // The game window active, its answer field holding the keyboard.
    void ExpectTheGameHasTheKeyboard() {
        EXPECT_EQ(QApplication::activeWindow(), &Window());
        EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().EdScore));
    }
    // One game played to its end with a few answers, its score entered under a name; then Qt's
    // event loop runs long enough for the posted write and the window's refresh.
    void PlayAGameToItsEnd() {
        dialogs_.QueueInput("Ann");
        Form().mnStart.Click();
        SetColumn(Form(), 0, {8, 3});
        Type('8');
        Type('3');
        Type('G');
        RunUntilGameOver();
        ASSERT_FALSE(Form().GameRunning());
        QTest::qWait(300);
    }

    std::unique_ptr<learning::qt::StatisticsAttachment> statistics_;
};

TEST_F(StatisticsWiring, AFinishedGameIsWrittenWithoutTakingTheKeyboardOrOpeningAWindow) {
    WindowWatch watch(&Window());
    PlayAGameToItsEnd();
    EXPECT_EQ(GamesWritten(), 1);
    EXPECT_EQ(watch.windowsShown, 0);
    EXPECT_EQ(watch.othersActivated, 0);
    ExpectTheGameHasTheKeyboard();
}

TEST_F(StatisticsWiring, AnOpenStatisticsWindowIsRefreshedButNeverRaised) {
    Form().mnStats.Click();
    QWidget* window = statistics_->Viewer().Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The player goes back to the game.
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    PeerOf(Form().EdScore).setFocus();

    WindowWatch watch(&Window());
    PlayAGameToItsEnd();
    EXPECT_EQ(GamesWritten(), 1);
    EXPECT_EQ(watch.othersActivated, 0);
    ExpectTheGameHasTheKeyboard();
    EXPECT_TRUE(statistics_->Viewer().Window()->TotalsLabel()->text().contains("1"))
        << "refreshed with the game just written";

    // And the next game's keys still reach it.
    Form().mnStart.Click();
    SetColumn(Form(), 0, {12});
    Type('C');
    EXPECT_EQ(Form().State.Score, 1);
}

TEST_F(StatisticsWiring, OpenedDuringAGameItLeavesTheKeyboardWithTheGameAndStaysOnTheScreen) {
    Form().mnStart.Click();
    ExpectTheGameHasTheKeyboard();
    Form().mnStats.Click();
    QWidget* window = statistics_->Viewer().Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(50);
    ExpectTheGameHasTheKeyboard();
    SetColumn(Form(), 0, {12});
    Type('C');
    EXPECT_EQ(Form().State.Score, 1) << "the answer reached the game";
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << "screen " << screen.width() << "x" << screen.height() << ", window "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}

TEST_F(StatisticsWiring, OpenedBetweenGamesItTakesTheKeyboardAndEscClosesIt) {
    Form().mnStats.Click();
    QPointer<QWidget> window = statistics_->Viewer().Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.data(),
        Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

// The close writes a game it cut short, before the window is gone.
TEST_F(StatisticsWiring, TheCloseWritesTheGameItCutShort) {
    Form().mnStart.Click();
    SetColumn(Form(), 0, {5});
    Type('5');
    window_.reset();
    DestroyForm();
    EXPECT_EQ(GamesWritten(), 1);
}

}  // namespace
