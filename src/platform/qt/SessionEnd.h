// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "platform/Application.h"

namespace nbx::qt {

class QtDialogs;

// Ends the game's session the way Quit does when the session ends without the player: a
// termination signal, the session manager's request to save before a logout, or the display
// going away. A name typed into an open name prompt is kept, as OK would keep it.
class SessionEnd : public QObject {
  public:
    SessionEnd(Application& app, QtDialogs& dialogs);
    ~SessionEnd() override;

    // Accepts an open name prompt, then closes the main window: the message loop ends and the
    // window's destruction records a running game and saves.
    void Request();
    // The same after a termination signal: nobody may be at the screen, so from now on every
    // message goes to standard error instead of a box that waits for an answer.
    void RequestWithoutPlayer();

    // While the message loop runs, an exit of the process (the window system's binding exits
    // when the display connection breaks) first runs the main window's destruction, with every
    // message going to standard error, since no box can be shown any more.
    void SetLoopRunning(bool running) { loopRunning_ = running; }

  private:
    static void AtExit();
    void RunDestructionBeforeExit();

    Application& app_;
    QtDialogs& dialogs_;
    bool loopRunning_ = false;
};

}  // namespace nbx::qt
