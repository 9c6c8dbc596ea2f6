// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QMutex>
#include <QVector>
#include <memory>
#include <optional>

#include "platform/Sounds.h"

class QAudioSink;

namespace nbx::qt {

// The samples of a tone as the program makes them: 16-bit stereo at kSampleRate, a sine that
// glides from the first pitch to the last, faded in and out so that it does not click, placed
// between the speakers by `pan`.
inline constexpr int kSampleRate = 44100;
QVector<qint16> ToneSamples(const Tone& tone);

// What the audio device pulls: the tones started and not yet over, mixed, and silence between
// them, so that a new tone is heard as soon as the device asks for more.
class ToneMixer : public QIODevice {
  public:
    ToneMixer();
    void Start(const Tone& tone);
    // Whether a tone started is still sounding.
    bool Playing() const;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

  private:
    struct Voice {
        QVector<qint16> samples;
        qsizetype at = 0;
    };
    mutable QMutex mutex_;
    std::vector<Voice> voices_;
};

// The program's sounds through Qt Multimedia on the desktop's default audio output. Without
// one, or when the device fails, it is unavailable and plays nothing; it never waits for the
// device.
class QtSoundOutput : public SoundOutput {
  public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    bool Available() const override;
    void Play(const Tone& tone) override;

  private:
    void Open();

    mutable std::optional<bool> deviceFound_;
    bool opened_ = false;
    bool failed_ = false;
    std::unique_ptr<ToneMixer> mixer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace nbx::qt
