// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game is written from Qt's event loop, never inside the handler that ended it, not
// even while that handler holds a dialog open; what is still queued is written by the flush when
// the window closes, and by nothing else.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>

#include "game/Rules.h"
#include "learning/PracticePlan.h"
#include "learning/qt/StatisticsAttachment.h"
#include "platform/Settings.h"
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

// A target the player picks in the window is kept in the options file, shown again by the window
// of the next run, and judges the practice drill: value 6, read in 1650 ms, is short of the
// default target and mastered at 2000 ms; value 13, read in 3000 ms, is short of both, but less
// of the picked one.
TEST(StatisticsAttachment, KeepsThePickedTargetForTheWindowAndPractice) {
    AttachmentRig rig;
    const std::string database = (rig.dir_ / learning::kDatabaseFileName).string();
    {
        learning::GameRecord game;
        game.startedAt = 1'700'000'000;
        game.endedAt = 1'700'000'100;
        game.playTimeMs = 100'000;
        for (int i = 0; i < 40; ++i) {
            game.hits.push_back({game::ValueAt(6), 1, 1650});
            game.hits.push_back({game::ValueAt(13), 1, 3000});
        }
        learning::Store writer(database, rig.clock_);
        ASSERT_TRUE(writer.Save(game));
    }
    const std::string configPath = (rig.dir_ / "nibblox.conf").string();
    const game::Drill byDefault = rig.statistics->PracticeDrill();
    {
        nbx::ConfigFile config(configPath);
        learning::qt::StatisticsAttachment first(rig.clock_, database);
        first.KeepTargetIn(config);
        first.Viewer().Show(nullptr);
        first.Viewer().Window()->TargetMsBox()->setValue(2000);
        first.Viewer().Window()->TargetAccuracyBox()->setValue(90);
    }
    nbx::ConfigFile config(configPath);
    EXPECT_EQ(config.Value("Statistics/TargetMs"), "2000");
    EXPECT_EQ(config.Value("Statistics/TargetAccuracy"), "90");

    learning::qt::StatisticsAttachment next(rig.clock_, database);
    next.KeepTargetIn(config);
    next.Viewer().Show(nullptr);
    EXPECT_EQ(next.Viewer().Window()->TargetMsBox()->value(), 2000);
    EXPECT_EQ(next.Viewer().Window()->TargetAccuracyBox()->value(), 90);
    const game::Drill practice = next.PracticeDrill();
    EXPECT_GT(byDefault.WeightOf(game::ValueAt(6)), learning::kPracticeFloorWeight);
    EXPECT_EQ(practice.WeightOf(game::ValueAt(6)), learning::kPracticeFloorWeight)
        << "mastered at the picked target";
    EXPECT_LT(practice.WeightOf(game::ValueAt(13)), byDefault.WeightOf(game::ValueAt(13)))
        << "weakness measured against the picked target";
}

// A value mastered on one day is due for review the next: practice brings it more often than the
// other mastered values then, and not on the day it was played.
TEST(StatisticsAttachment, PracticeBringsBackAMasteredValueDueForReview) {
    AttachmentRig rig;
    {
        const long long now = rig.clock_.CalendarSeconds();
        learning::GameRecord game;
        game.startedAt = now;
        game.endedAt = now + 100;
        game.playTimeMs = 100'000;
        for (int i = 0; i < 40; ++i) game.hits.push_back({game::ValueAt(6), 1, 600});
        learning::Store writer((rig.dir_ / learning::kDatabaseFileName).string(), rig.clock_);
        ASSERT_TRUE(writer.Save(game));
    }
    EXPECT_EQ(rig.statistics->PracticeDrill().WeightOf(game::ValueAt(6)),
              learning::kPracticeFloorWeight);
    rig.clock_.Advance(24LL * 60 * 60 * 1000);
    EXPECT_EQ(rig.statistics->PracticeDrill().WeightOf(game::ValueAt(6)),
              learning::kPracticeReviewWeight);
}

// A damaged target in the options file leaves the window and practice at the default.
TEST(StatisticsAttachment, DamagedKeptTargetFallsBackToTheDefault) {
    AttachmentRig rig;
    nbx::ConfigFile config((rig.dir_ / "nibblox.conf").string());
    config.SetValue("Statistics/TargetMs", "fast");
    config.SetValue("Statistics/TargetAccuracy", "250");
    rig.statistics->KeepTargetIn(config);
    rig.statistics->Viewer().Show(nullptr);
    const learning::MasteryTarget standard;
    EXPECT_EQ(rig.statistics->Viewer().Target(), standard);
    EXPECT_EQ(rig.statistics->Viewer().Window()->TargetMsBox()->value(), standard.medianMs);
    EXPECT_EQ(rig.statistics->Viewer().Window()->TargetAccuracyBox()->value(),
              qRound(standard.accuracy * 100));
}

}  // namespace
