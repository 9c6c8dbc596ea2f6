// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace nbx {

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
