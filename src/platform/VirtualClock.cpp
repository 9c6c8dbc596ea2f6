// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualClock.h"

#include <limits>

#include "Components.h"

namespace nbx {

// Keeps simulated time and a map with one countdown per timer, so starting a timer again replaces
// its old entry. Advance and FireNext both ask NextDue for the earliest entry and hand it to
// FireAt, which moves the time and calls the timer.
void VirtualClock::StartCountdown(Timer& timer, int intervalMs) {
    if (intervalMs <= 0) {
        countdowns_.erase(&timer);
        return;
    }
    countdowns_[&timer] = Countdown{nowMs_ + intervalMs, nextOrder_++};
}

void VirtualClock::StopCountdown(Timer& timer) {
    countdowns_.erase(&timer);
}

std::map<Timer*, VirtualClock::Countdown>::iterator VirtualClock::NextDue(std::int64_t limitMs) {
    auto best = countdowns_.end();
    for (auto it = countdowns_.begin(); it != countdowns_.end(); ++it) {
        if (it->second.dueMs > limitMs)
            continue;
        if (best == countdowns_.end() || it->second.dueMs < best->second.dueMs ||
            (it->second.dueMs == best->second.dueMs && it->second.order < best->second.order)) {
            best = it;
        }
    }
    return best;
}

void VirtualClock::FireAt(std::map<Timer*, Countdown>::iterator it) {
    Timer& timer = *it->first;
    // Time moves before Fire, so a handler that restarts a timer counts from this tick, not from
    // Advance's target.
    nowMs_ = it->second.dueMs;
    // A periodic timer counts its next interval from the moment it fired; the handler may
    // restart or stop the countdown.
    it->second = Countdown{nowMs_ + timer.Interval(), nextOrder_++};
    timer.Fire();
}

void VirtualClock::Advance(std::int64_t ms) {
    const std::int64_t target = nowMs_ + ms;
    // Searches afresh after each tick because handlers may change the map. Advance(100) from 0
    // fires a 30 ms timer at 30, 60 and 90, then stops at 100.
    for (auto it = NextDue(target); it != countdowns_.end(); it = NextDue(target)) FireAt(it);
    nowMs_ = target;
}

bool VirtualClock::FireNext() {
    auto it = NextDue(std::numeric_limits<std::int64_t>::max());
    if (it == countdowns_.end())
        return false;
    FireAt(it);
    return true;
}

std::int64_t VirtualClock::RemainingMs(const Timer& timer) const {
    auto it = countdowns_.find(const_cast<Timer*>(&timer));
    return it == countdowns_.end() ? -1 : it->second.dueMs - nowMs_;
}

}  // namespace nbx
