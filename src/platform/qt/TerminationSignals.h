// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace nbx::qt {

// How long the close may take, once it has begun, before the process ends regardless.
constexpr unsigned kCloseGraceSeconds = 4;
// How long after a termination signal the process ends regardless when the close never begins
// (the event loop does not run): longer than the session bus may take to answer at start-up.
constexpr unsigned kStuckGraceSeconds = 30;

// Turns SIGTERM, SIGINT and SIGHUP into a call of `onSignal` on the event loop, so that a
// logout, a kill or Ctrl+C in the terminal closes the game the way Quit does. The process ends
// at the latest kCloseGraceSeconds after that call, kStuckGraceSeconds after the first signal
// when the call never comes, and at once on a second signal. SIGXFSZ and
// SIGPIPE are ignored meanwhile, so that a write beyond a file-size limit or into a closed pipe
// fails with an error the game reports instead of ending the program. Only one may exist. A
// signal caught by CatchTerminationSignals before it exists is handled once the event loop runs.
class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;

  private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousIgnored_[2] = {};
};

// Catches SIGTERM, SIGINT and SIGHUP from now on (unblocking them, should whoever started the
// program have blocked them), for the TerminationSignals made later to handle: the first thing
// the program does, so that a signal during a start of a second or more (the window system,
// fonts, the session bus) closes the game as a later one does instead of ending it unsaved.
void CatchTerminationSignals();

}  // namespace nbx::qt
