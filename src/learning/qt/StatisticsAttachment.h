#pragma once

#include <QObject>
#include <string>

#include "StatisticsWindow.h"
#include "game/GameForm.h"
#include "learning/Session.h"

namespace learning::qt {

// The statistics of the running program: watches the game of `form`, writes each finished game
// from Qt's event loop once the handler that ended it (and any dialog it opened) has returned,
// keeps the window up to date, and writes what is left when it goes. Destroy the form first.
class StatisticsAttachment {
  public:
    StatisticsAttachment(GameForm& form, std::string databasePath);
    ~StatisticsAttachment();
    StatisticsAttachment(const StatisticsAttachment&) = delete;
    StatisticsAttachment& operator=(const StatisticsAttachment&) = delete;

    // Opens the statistics window beside the active window.
    void ShowWindow();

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
