// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSounds.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace nbx::qt {

namespace {

constexpr double kVolume = 0.35;
constexpr int kFadeFrames = kSampleRate * 4 / 1000;
constexpr int kGapFrames = kSampleRate * 30 / 1000;
// How much the device holds before it is heard: short, so that a sound follows its key closely.
// Qt's PulseAudio output writes blocks of 20 ms, and only when a whole block fits, and the server
// starts playing once the buffer is nearly full and grants about three quarters of the length
// asked: with room for fewer than two blocks, nothing is heard at all.
constexpr int kBufferFrames = kSampleRate * 60 / 1000;

QAudioFormat ToneFormat() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

QVector<qint16> ToneSamples(const Tone& tone) {
    const int frames = std::max(1, kSampleRate * tone.milliseconds / 1000);
    const int notes = std::max(1, tone.notes);
    const double pan = std::clamp(tone.pan, -1.0, 1.0);
    // Equal loudness wherever the tone stands.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double left = std::cos(angle) * kVolume * 32767;
    const double right = std::sin(angle) * kVolume * 32767;
    QVector<qint16> samples;
    samples.reserve(2 * notes * (frames + kGapFrames));
    for (int note = 0; note < notes; ++note) {
        double phase = 0;
        for (int i = 0; i < frames; ++i) {
            const double along = static_cast<double>(i) / frames;
            const double hertz = tone.hertz + (tone.endHertz - tone.hertz) * along;
            phase += 2 * std::numbers::pi * hertz / kSampleRate;
            const double fade = std::min({1.0, static_cast<double>(i) / kFadeFrames,
                                          static_cast<double>(frames - 1 - i) / kFadeFrames});
            const double value = std::sin(phase) * fade;
            samples << static_cast<qint16>(value * left) << static_cast<qint16>(value * right);
        }
        if (note + 1 < notes)
            samples.insert(samples.size(), 2 * kGapFrames, 0);
    }
    return samples;
}

ToneMixer::ToneMixer() {
    open(QIODevice::ReadOnly);
}

void ToneMixer::Start(const Tone& tone) {
    QVector<qint16> samples = ToneSamples(tone);
    const QMutexLocker lock(&mutex_);
    voices_.push_back({std::move(samples), 0});
}

bool ToneMixer::Playing() const {
    const QMutexLocker lock(&mutex_);
    return !voices_.empty();
}

qint64 ToneMixer::readData(char* data, qint64 maxSize) {
    const qint64 count = maxSize / static_cast<qint64>(sizeof(qint16) * 2) * 2;
    auto* out = reinterpret_cast<qint16*>(data);
    std::fill(out, out + count, 0);
    const QMutexLocker lock(&mutex_);
    for (Voice& voice : voices_) {
        const qsizetype n = std::min<qsizetype>(count, voice.samples.size() - voice.at);
        for (qsizetype i = 0; i < n; ++i) {
            const int mixed = out[i] + voice.samples[voice.at + i];
            out[i] = static_cast<qint16>(std::clamp(mixed, -32768, 32767));
        }
        voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples.size(); });
    return count * static_cast<qint64>(sizeof(qint16));
}

qint64 ToneMixer::writeData(const char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

qint64 ToneMixer::bytesAvailable() const {
    // Silence never runs out.
    return kBufferFrames * 4 + QIODevice::bytesAvailable();
}

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() {
    if (sink_)
        sink_->stop();
}

bool QtSoundOutput::Available() const {
    // The audio system is first asked when sounds are wanted, not at every start.
    if (!deviceFound_)
        deviceFound_ = !QMediaDevices::defaultAudioOutput().isNull();
    return *deviceFound_ && !failed_ && (!sink_ || sink_->error() == QAudio::NoError);
}

void QtSoundOutput::Open() {
    opened_ = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(ToneFormat())) {
        failed_ = true;
        return;
    }
    mixer_ = std::make_unique<ToneMixer>();
    sink_ = std::make_unique<QAudioSink>(device, ToneFormat());
    sink_->setBufferSize(kBufferFrames * 4);
    sink_->start(mixer_.get());
    if (sink_->error() != QAudio::NoError)
        failed_ = true;
}

void QtSoundOutput::Play(const Tone& tone) {
    if (!opened_)
        Open();
    if (!Available())
        return;
    mixer_->Start(tone);
}

}  // namespace nbx::qt
