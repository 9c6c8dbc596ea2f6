#pragma once

#include <functional>

namespace nbx {

class Component;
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

// The calendar clock, read where the game needs a seed or a date, and a steady millisecond count
// for measuring how long things take.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual long long CalendarSeconds() const = 0;
    // Milliseconds from an arbitrary start; never goes back.
    virtual long long SteadyMs() const = 0;
};

}  // namespace nbx
