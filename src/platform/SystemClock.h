#pragma once

#include <ctime>

#include "Clock.h"

namespace nbx {

// The real calendar clock.
class SystemClock : public Clock {
  public:
    long long CalendarSeconds() const override {
        return static_cast<long long>(std::time(nullptr));
    }
};

}  // namespace nbx
