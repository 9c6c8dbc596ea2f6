// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace nbx::qt {

// How long the close may take after a termination signal before the process ends regardless.
constexpr unsigned kCloseGraceSeconds = 4;

// Turns SIGTERM, SIGINT and SIGHUP into a call of `onSignal` on the event loop, so that a
// logout, a kill or Ctrl+C in the terminal closes the game the way Quit does. The process ends
// at the latest kCloseGraceSeconds after the first signal, and at once on a second one. SIGXFSZ and
// SIGPIPE are ignored meanwhile, so that a write beyond a file-size limit or into a closed pipe
// fails with an error the game reports instead of ending the program. Only one may exist.
class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;

  private:
    static void Handler(int signal);

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
    struct sigaction previousIgnored_[2] = {};
    struct sigaction previousAlarm_ = {};
};

}  // namespace nbx::qt
