// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game is written from Qt's event loop, never inside the handler that ended it, not
// even while that handler holds a dialog open; what is still queued is written by the flush when
// the window closes, and by nothing else.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <filesystem>

#include "game/Rules.h"
#include "learning/qt/StatisticsAttachment.h"
#include "testing/FormRig.h"
#include "ui/NibbloxUnit.h"

namespace {

// The headless window on a virtual clock, with its folder for the database and the statistics
// wired to it as the program wires them.
struct AttachmentRig : FormRig<TNibbloxForm> {
    AttachmentRig() : FormRig(ExeFolder::Private) {
        CreateForm();
        statistics = std::make_unique<learning::qt::StatisticsAttachment>(
            app_->GetClock(), (dir_ / learning::kDatabaseFileName).string());
        Form().SetObserver(&statistics->Observer());
        Form().FlushStatistics = [this] { statistics->Flush(); };
    }
    ~AttachmentRig() {
        DestroyForm();
        statistics.reset();
    }
    std::int64_t GamesWritten() {
        learning::Summary summary;
        learning::Store reader((dir_ / learning::kDatabaseFileName).string(), clock_);
        reader.Load(summary);
        return summary.totals.games;
    }
    std::unique_ptr<learning::qt::StatisticsAttachment> statistics;
};

TEST(StatisticsAttachment, WritesOnlyOnceEveryHandlerHasReturned) {
    AttachmentRig rig;
    std::int64_t inHandler = -1, behindDialog = -1;
    QEventLoop outer;
    QTimer::singleShot(0, &outer, [&] {
        // A game ends in a handler, which then holds a modal dialog open for a while.
        rig.Form().mnStartClick(rig.Form());
        rig.Form().JudgeInput(game::Answer::Of(game::ValueAt(3)));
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

    // A game the close cuts short is written by the flush at the close (the totals count games
    // with an answer).
    rig.Form().mnStartClick(rig.Form());
    rig.Form().JudgeInput(game::Answer::Of(game::ValueAt(3)));
    rig.DestroyForm();
    EXPECT_EQ(rig.GamesWritten(), 2);
}

TEST(StatisticsAttachment, GoingAwayWritesNothing) {
    AttachmentRig rig;
    rig.DestroyForm();
    // A game that ends after the window closed stays queued: only the flush writes it.
    game::Game g;
    game::Start(g);
    rig.statistics->Observer().GameStarted(g);
    rig.statistics->Observer().GameEnded(game::GameEnd::Over, g);
    rig.statistics.reset();
    EXPECT_EQ(rig.GamesWritten(), 0);
}

}  // namespace
