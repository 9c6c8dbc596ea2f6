// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace nbx {

class Timer;

// Whatever counts time down for timers: a virtual clock in tests, the event loop in the game.
class TimerService {
  public:
    virtual ~TimerService() = default;
    // (Re)starts the countdown of `timer`: its next tick is `intervalMs` from now. An interval of
    // 0 or less never fires.
    virtual void StartCountdown(Timer& timer, int intervalMs) = 0;
    virtual void StopCountdown(Timer& timer) = 0;
};

}  // namespace nbx
