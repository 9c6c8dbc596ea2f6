// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/TimerService.h"

namespace nbx::qt {

// Timers on Qt's event loop, as precise timers: Qt's default coarse timers may fire up to 5%
// early or late, which the game's shortest interval (240 ms) would feel. Ticks run under the
// application's guard.
class QtTimerService : public TimerService {
  public:
    QtTimerService() = default;
    ~QtTimerService() override;

    // The application whose guard every tick runs under; set before any timer starts.
    void SetApplication(const Application* app) { app_ = app; }

    void StartCountdown(Timer& timer, int intervalMs) override;
    void StopCountdown(Timer& timer) override;

    // Stops every countdown for good, leaving the timers' Enabled as it is: once the main window
    // has closed, no tick may run (not even behind a box shown while the window is destroyed).
    void Halt();

  private:
    std::map<Timer*, std::unique_ptr<QTimer>> countdowns_;
    const Application* app_ = nullptr;
    bool halted_ = false;
};

}  // namespace nbx::qt
