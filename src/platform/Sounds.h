// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace nbx {

// A short sound the program makes itself: a tone that glides from one pitch to another, at a
// place between the left and the right speaker, sounded `notes` times in a row.
struct Tone {
    int hertz = 440;
    int endHertz = 440;
    int milliseconds = 80;
    // -1 is the left speaker, 0 the middle, 1 the right.
    double pan = 0;
    int notes = 1;

    bool operator==(const Tone&) const = default;
};

// Where the program's sounds are heard. Playing never waits for the sound and never fails: with
// no audio device, or a broken one, nothing is heard and the output says it is unavailable.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Whether sounds can be heard now.
    virtual bool Available() const = 0;
    // Starts `tone` and returns at once.
    virtual void Play(const Tone& tone) = 0;
};

// The output of a program without audio: nothing is ever heard.
class NoSoundOutput : public SoundOutput {
  public:
    bool Available() const override { return false; }
    void Play(const Tone& /*tone*/) override {}
};

}  // namespace nbx
