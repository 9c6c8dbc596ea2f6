#pragma once

namespace nbx {

// The calendar clock, read only where the game needs a seed.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual long long CalendarSeconds() const = 0;
};

}  // namespace nbx
