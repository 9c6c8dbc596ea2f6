// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <ctime>

#include "Clock.h"

namespace nbx {

// The real calendar clock.
class SystemClock : public Clock {
  public:
    long long CalendarSeconds() const override {
        // Whole seconds, which can jump either way when the system time is set.
        return static_cast<long long>(std::time(nullptr));
    }
    long long SteadyMs() const override {
        using namespace std::chrono;
        // Counted from an unspecified start, so only differences between two readings mean
        // anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace nbx
