// A finished game is written from Qt's event loop, never inside the handler that ended it, not
// even while that handler holds a dialog open; and what is still queued is written at the end.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <filesystem>

#include "learning/qt/StatisticsAttachment.h"
#include "testing/FormRig.h"

namespace {

namespace fs = std::filesystem;

// The engine alone on a virtual clock, with its folder for the database.
struct AttachmentRig : FormRig<GameForm> {
    AttachmentRig() : FormRig(ExeFolder::Private) { CreateForm(); }
    std::int64_t GamesWritten() {
        learning::Summary summary;
        learning::Store reader((dir_ / learning::kDatabaseFileName).string(), clock_);
        reader.Load(summary);
        return summary.totals.games;
    }
};

TEST(StatisticsAttachment, WritesOnlyOnceEveryHandlerHasReturned) {
    AttachmentRig rig;
    auto statistics = std::make_unique<learning::qt::StatisticsAttachment>(
        rig.Form(), (rig.dir_ / learning::kDatabaseFileName).string());
    std::int64_t inHandler = -1, behindDialog = -1;
    QEventLoop outer;
    QTimer::singleShot(0, &outer, [&] {
        // A game ends in a handler, which then holds a modal dialog open for a while.
        rig.Form().mnStartClick(rig.Form());
        rig.Form().JudgeInput(3);
        while (rig.Form().GameRunning()) rig.clock_.FireNext();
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
    rig.Form().mnStartClick(rig.Form());
    rig.Form().ReportCloseDuringGame();
    statistics.reset();
    EXPECT_EQ(rig.GamesWritten(), 2);
}

}  // namespace
