// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace nbx {

// One note of a tone: a sine that glides from one pitch to another.
struct Note {
    int hertz = 440;
    int endHertz = 440;
    int milliseconds = 80;

    bool operator==(const Note&) const = default;
};

// A short sound the program makes itself: its notes sounded in turn, `gapMilliseconds` of
// silence between two of them, all at one place between the left and the right speaker.
struct Tone {
    std::vector<Note> notes;
    // -1 is the left speaker, 0 the middle, 1 the right.
    double pan = 0;
    int gapMilliseconds = 30;

    bool operator==(const Tone&) const = default;

    // `note` sounded `times` times in a row at `pan`.
    static Tone Repeated(const Note& note, int times, double pan = 0) {
        return {std::vector<Note>(static_cast<std::size_t>(times), note), pan};
    }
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
