// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include "platform/Sounds.h"

namespace nbx {

// A sound output that keeps the tones it was asked to play; set `available` to false for a
// machine without audio.
class RecordingSounds : public SoundOutput {
  public:
    bool available = true;

    bool Available() const override { return available; }
    void Play(const Tone& tone) override { played_.push_back(tone); }
    // The tones played since the last call.
    std::vector<Tone> Played() { return std::exchange(played_, {}); }

  private:
    std::vector<Tone> played_;
};

}  // namespace nbx
