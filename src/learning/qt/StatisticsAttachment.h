// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "StatisticsWindow.h"
#include "game/Drill.h"
#include "game/GameObserver.h"
#include "learning/Session.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace learning::qt {

// The statistics of the running program: its observer watches the game, each finished game is
// written from Qt's event loop once the handler that ended it (and any dialog it opened) has
// returned, and the window is kept up to date. It knows no window of the game: whoever owns the
// game passes Observer() on, and calls Flush() when the game's window closes. Going away writes
// nothing.
class StatisticsAttachment {
  public:
    StatisticsAttachment(const nbx::Clock& clock, std::string databasePath);
    StatisticsAttachment(const StatisticsAttachment&) = delete;
    StatisticsAttachment& operator=(const StatisticsAttachment&) = delete;

    // Receives the game's outcomes.
    game::GameObserver& Observer() { return session_.Observer(); }
    // Writes every finished game still queued, now.
    void Flush() { session_.Flush(); }
    // Opens the statistics window beside the active window; during a game it leaves the keyboard
    // with the game.
    void ShowWindow();
    // Reads the mastery target from `settings` and keeps there each target the player picks in
    // the window; `settings` must outlive the attachment.
    void KeepTargetIn(nbx::Settings& settings);
    // The drill of a practice game, judged by the player's mastery target, from every game
    // finished so far (those still queued are written first).
    game::Drill PracticeDrill();

    Session& GetSession() { return session_; }
    StatisticsViewer& Viewer() { return viewer_; }

  private:
    // Runs `write` from Qt's own event loop once no handler is running, `delayMs` from now.
    void PostWhenIdle(std::function<void()> write, int delayMs);

    QObject lifetime_;  // posted writes are dropped with it
    Session session_;
    StatisticsViewer viewer_;
};

}  // namespace learning::qt
