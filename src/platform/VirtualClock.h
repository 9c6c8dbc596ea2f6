// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>

#include "Clock.h"
#include "TimerService.h"

namespace nbx {

// Time for tests: nothing happens until Advance, which fires every due tick in order.
class VirtualClock : public TimerService, public Clock {
  public:
    explicit VirtualClock(long long calendarSeconds = 0) : calendarSeconds_(calendarSeconds) {}

    void StartCountdown(Timer& timer, int intervalMs) override;
    void StopCountdown(Timer& timer) override;
    long long CalendarSeconds() const override { return calendarSeconds_ + nowMs_ / 1000; }
    long long SteadyMs() const override { return nowMs_; }

    // Moves time forward by `ms`, firing each tick when its moment comes. A handler that
    // changes its timer's interval reschedules it from the moment it fired.
    void Advance(std::int64_t ms);
    // Advances to the next due tick and fires it; false (and no change) when no timer runs.
    bool FireNext();
    // Milliseconds from now until `timer`'s next tick; -1 when it is not counting down.
    std::int64_t RemainingMs(const Timer& timer) const;

    std::int64_t NowMs() const { return nowMs_; }

  private:
    struct Countdown {
        std::int64_t dueMs;
        std::uint64_t order;  // earlier starts fire first at the same moment
    };
    // The countdown due first at or before `limitMs`, or none.
    std::map<Timer*, Countdown>::iterator NextDue(std::int64_t limitMs);
    void FireAt(std::map<Timer*, Countdown>::iterator it);

    long long calendarSeconds_;
    std::int64_t nowMs_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::map<Timer*, Countdown> countdowns_;
};

}  // namespace nbx
