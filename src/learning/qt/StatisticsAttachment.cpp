// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsAttachment.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include "learning/KeptTarget.h"
#include "learning/PracticePlan.h"

namespace learning::qt {

namespace {
// How soon a write put off by an open dialog looks again.
constexpr int kRetryMs = 100;
}  // namespace

void StatisticsAttachment::PostWhenIdle(std::function<void()> write, int delayMs) {
    QTimer::singleShot(delayMs, &lifetime_, [this, write = std::move(write)]() mutable {
        // A modal dialog (the name prompt at game over) runs a nested loop inside the handler
        // that opened it; the write waits until every handler has returned.
        if (QThread::currentThread()->loopLevel() > 1) {
            PostWhenIdle(std::move(write), kRetryMs);
            return;
        }
        write();
    });
}

StatisticsAttachment::StatisticsAttachment(const nbx::Clock& clock, std::string databasePath)
    : session_(clock, std::move(databasePath),
               [this](std::function<void()> write) { PostWhenIdle(std::move(write), 0); }),
      viewer_(session_.GetStore(), [this] { return session_.Backlog(); }) {
    session_.OnWritten = [this] { viewer_.Refresh(); };
}

void StatisticsAttachment::ShowWindow() {
    // During a game the keyboard stays with it: answers must keep reaching the game.
    viewer_.Show(QApplication::activeWindow(), !session_.GetRecorder().Recording());
}

void StatisticsAttachment::KeepTargetIn(nbx::Settings& settings) {
    viewer_.SetTarget(ReadMasteryTarget(settings));
    viewer_.TargetChanged = [&settings](const MasteryTarget& target) {
        KeepMasteryTarget(settings, target);
    };
}

game::Drill StatisticsAttachment::PracticeDrill() {
    session_.Flush();
    Summary summary;
    session_.GetStore().Load(summary, viewer_.Target());
    // Mastered values due for review today come back more often than the others.
    return learning::PracticeDrill(summary, viewer_.Target());
}

}  // namespace learning::qt
