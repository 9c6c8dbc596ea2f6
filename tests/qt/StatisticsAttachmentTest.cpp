// A finished game is written from Qt's event loop, never inside the handler that ended it, not
// even while that handler holds a dialog open; and what is still queued is written at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <filesystem>

#include "learning/qt/StatisticsAttachment.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"

namespace {

namespace fs = std::filesystem;

struct AttachmentRig {
    AttachmentRig() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AttachmentRig() { fs::remove_all(dir); }
    std::int64_t GamesWritten() {
        learning::Summary summary;
        learning::Store reader((dir / learning::kDatabaseFileName).string(), clock);
        reader.Load(summary);
        return summary.totals.games;
    }

    fs::path dir = fs::temp_directory_path() / ("nibblox-attach-" + std::to_string(getpid()));
    nbx::VirtualClock clock{1'800'000'000};
    nbx::ScriptedDialogs dialogs;
    nbx::RecordingHelpViewer help;
    nbx::Application app{{dialogs, help, clock, clock, (dir / "nibblox").string()}};
    GameForm form{app};
};

TEST(StatisticsAttachment, WritesOnlyOnceEveryHandlerHasReturned) {
    AttachmentRig rig;
    auto statistics = std::make_unique<learning::qt::StatisticsAttachment>(
        rig.form, (rig.dir / learning::kDatabaseFileName).string());
    std::int64_t inHandler = -1, behindDialog = -1;
    QEventLoop outer;
    QTimer::singleShot(0, &outer, [&] {
        // A game ends in a handler, which then holds a modal dialog open for a while.
        rig.form.mnStartClick(rig.form);
        rig.form.JudgeInput(3);
        while (rig.form.GameRunning()) rig.clock.FireNext();
        inHandler = rig.GamesWritten();
        QEventLoop dialog;
        QTimer::singleShot(300, &dialog, &QEventLoop::quit);
        dialog.exec();
        behindDialog = rig.GamesWritten();
    });
    QTimer::singleShot(700, &outer, &QEventLoop::quit);
    outer.exec();
    EXPECT_EQ(inHandler, 0);
    EXPECT_EQ(behindDialog, 0);
    EXPECT_EQ(rig.GamesWritten(), 1) << "written once the handler returned";

    // A game the close cuts short is written when the statistics go.
    rig.form.mnStartClick(rig.form);
    rig.form.ReportCloseDuringGame();
    statistics.reset();
    EXPECT_EQ(rig.GamesWritten(), 2);
}

}  // namespace
