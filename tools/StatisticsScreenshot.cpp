// SPDX-License-Identifier: GPL-3.0-or-later
// Plays three games as a scripted player on the real window, then opens the statistics window
// from the Game menu and saves a picture of it. The player reads some values more slowly than
// others and reads 1101 as B five times. Time runs on a virtual clock, so the three games take
// seconds, yet the keys and clicks go through the window system as a player's would.
// Usage: nibblox_statistics_screenshot OUTPUT.png FOLDER
#include <QAction>
#include <QApplication>
#include <QTest>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "game/Value.h"
#include "learning/qt/StatisticsAttachment.h"
#include "platform/VirtualClock.h"
#include "platform/qt/FontSubstitutes.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Translations.h"
#include "testing/ScriptedDialogs.h"
#include "ui/NibbloxUnit.h"

namespace {

// The value the player misreads, and what it is read as.
constexpr game::Value kMisread = game::ValueAt(13);
constexpr game::Value kReadAs = game::ValueAt(11);

// How long the player looks at a value before answering: more ones and the letters take longer.
int ReadingMs(int value, int turn) {
    const int jitter = (turn * 37) % 160;
    return 380 + 190 * std::popcount(static_cast<unsigned>(value)) + (value >= 10 ? 520 : 0) +
           jitter;
}

class Player {
  public:
    Player(TNibbloxForm& form, nbx::VirtualClock& clock, nbx::qt::FormWindow& window)
        : form_(form), clock_(clock), window_(window) {}

    // One game: answers for `answers` values, then watches the columns fill.
    void PlayGame(int answers) {
        QTest::mouseClick(window_.PeerWidget(form_.BitBtnStart), Qt::LeftButton);
        Settle();
        for (int given = 0; given < answers && form_.GameRunning();) {
            const std::optional<game::Value> value = Oldest();
            if (!value) {
                clock_.FireNext();
                Settle();
                continue;
            }
            clock_.Advance(ReadingMs(value->Number(), turn_++));
            Settle();
            if (!form_.GameRunning())
                break;
            // 1101 read as B, as long as no B stands anywhere to be hit instead.
            if (*value == kMisread && confusions_ < 5 && !AnyColumnHolds(kReadAs)) {
                ++confusions_;
                Type(kReadAs.HexDigit());
                clock_.Advance(350);
                Settle();
                if (!form_.GameRunning())
                    break;
            }
            Type(value->HexDigit());
            ++given;
        }
        while (form_.GameRunning()) {
            clock_.FireNext();
            Settle();
        }
        Settle();
    }

  private:
    bool AnyColumnHolds(game::Value value) const {
        for (const game::Column& column : form_.State.Columns) {
            for (const game::Entry& entry : column.Entries()) {
                if (entry.value == value)
                    return true;
            }
        }
        return false;
    }
    // The top value of the first column that holds one.
    std::optional<game::Value> Oldest() const {
        for (const game::Column& column : form_.State.Columns) {
            if (!column.Empty())
                return column[0].value;
        }
        return std::nullopt;
    }
    void Type(char key) {
        const auto code = static_cast<Qt::Key>(key);
        QTest::sendKeyEvent(QTest::KeyAction::Press, window_.windowHandle(), code, key,
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, window_.windowHandle(), code, key,
                            Qt::NoModifier);
        Settle();
    }
    static void Settle() { QApplication::processEvents(); }

    TNibbloxForm& form_;
    nbx::VirtualClock& clock_;
    nbx::qt::FormWindow& window_;
    int turn_ = 0;
    int confusions_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png FOLDER\n", argv[0]);
        return 2;
    }
    QApplication qtApp(argc, argv);
    // The desktop's edition, as the game shows it.
    const nbx::qt::Translations translations;
    nbx::qt::UseFontsOf(nbx::DesktopEdition());
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    nbx::VirtualClock clock(1'797'000'000);
    nbx::ScriptedDialogs dialogs;
    for (const char* name : {"Ann", "Ann", "Ann"}) dialogs.QueueInput(name);
    nbx::RecordingHelpViewer help;
    nbx::Application app({dialogs, help, clock, clock, (folder / "Nibblox").string()});
    app.Title = "Nibblox";
    auto form = std::make_unique<TNibbloxForm>(app);
    form->SeedRandomWith(20261217);
    learning::qt::StatisticsAttachment statistics(app.GetClock(),
                                                  (folder / "Nibblox.sqlite").string());
    form->SetObserver(&statistics.Observer());
    form->ShowStatistics = [&statistics] { statistics.ShowWindow(); };
    form->FlushStatistics = [&statistics] { statistics.Flush(); };
    int status = 0;
    {
        nbx::qt::FormWindow window(*form, app);
        window.ShowCentred();
        window.move(40, 40);
        if (!QTest::qWaitForWindowExposed(&window)) {
            status = 1;
        } else {
            QApplication::setActiveWindow(&window);
            (void)QTest::qWaitForWindowActive(&window);

            Player player(*form, clock, window);
            for (int answers : {30, 70, 140}) player.PlayGame(answers);

            window.MenuAction(form->mnStats)->trigger();
            QWidget* shown = statistics.Viewer().Window();
            if (shown == nullptr || !QTest::qWaitForWindowExposed(shown)) {
                status = 1;
            } else {
                QTest::qWait(300);
                if (!shown->grab().save(QString::fromLocal8Bit(argv[1])))
                    status = 1;
                std::printf("statistics window at %d,%d beside the game at %d,%d (%dx%d)\n",
                            shown->x(), shown->y(), window.x(), window.y(), window.width(),
                            window.height());
            }
        }
    }
    // The window goes first: closing it writes what the statistics still hold.
    form.reset();
    return status;
}
