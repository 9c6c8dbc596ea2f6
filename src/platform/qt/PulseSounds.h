// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Sounds.h"

namespace nbx::qt {

// The samples of a tone as the program makes them: 16-bit stereo at kSampleRate, each note a
// sine that glides from its first pitch to its last, faded in and out so that it does not click,
// the gaps between notes silent to the frame, the whole placed between the speakers by `pan`.
// 48 kHz is the rate PipeWire's and most sound cards' outputs run at, so that the server seldom
// has to convert it.
inline constexpr int kSampleRate = 48000;
std::vector<std::int16_t> ToneSamples(const Tone& tone);

// The tones started and not yet over, mixed frame by frame.
class ToneMixer {
  public:
    // Starts `tone`; with many sounding already, the oldest is dropped.
    void Start(const Tone& tone);
    // Whether a tone started is still sounding.
    bool Playing() const { return !voices_.empty(); }
    // Fills `frames` stereo frames at `out` with the next samples of every tone (silence where
    // none sounds) and moves on by as much.
    void Mix(std::int16_t* out, std::size_t frames);

  private:
    struct Voice {
        std::vector<std::int16_t> samples;
        std::size_t at = 0;
    };
    std::vector<Voice> voices_;
};

// The program's sounds on the desktop's audio server (PulseAudio, or PipeWire's PulseAudio
// service) through libpulse, on one stream that the server keeps only 20 ms ahead of what is
// heard, so that a sound follows its key closely (Qt Multimedia's output kept a fixed buffer of
// silence ahead of every new tone). The stream stops after a few seconds without a tone and
// starts again with the next. Without a server, or when the server fails or does not answer, it
// is unavailable and plays nothing; it never waits for the server, except once, for at most half
// a second, when first asked whether sounds can be heard.
class PulseSoundOutput : public SoundOutput {
  public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput&) = delete;
    PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

    bool Available() const override;
    void Play(const Tone& tone) override;

  private:
    class Server;
    // Made when sounds are first wanted, so that a program without them never touches audio.
    mutable std::unique_ptr<Server> server_;
};

}  // namespace nbx::qt
