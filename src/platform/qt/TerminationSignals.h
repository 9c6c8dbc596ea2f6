#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace nbx::qt {

// Turns SIGTERM, SIGINT and SIGHUP into a call of `onSignal` on the event loop, so that a
// logout, a kill or Ctrl+C in the terminal closes the game the way Quit does. Only one may exist.
class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;

  private:
    static void Handler(int signal);

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

}  // namespace nbx::qt
