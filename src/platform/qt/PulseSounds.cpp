// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseSounds.h"

#include <pulse/pulseaudio.h>

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace nbx::qt {

namespace {

// Each tone as it is handed to the server, for the blind-player benchmark to check what it heard
// (off unless QT_LOGGING_RULES turns it on).
Q_LOGGING_CATEGORY(lcSounds, "nibblox.sounds", QtWarningMsg)

constexpr double kVolume = 0.35;
constexpr int kFadeFrames = kSampleRate * 4 / 1000;
constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
// How long the server's first answer is awaited, once, when sounds are first wanted: a local
// server answers within milliseconds; one that hangs must not hold up the window for long.
constexpr pa_usec_t kFirstAnswerWait = 500 * PA_USEC_PER_MSEC;

// What the server holds ahead of what is heard: a new tone is heard that much after it starts
// (less on a device that plays at once, such as a null sink). With 10 ms a busy machine let the
// stream run dry now and then and a tone was heard in pieces; 20 ms never did in our runs.
constexpr pa_usec_t kAheadOfHearing = 20 * PA_USEC_PER_MSEC;
// After this long without a tone the stream stops, so that a game that sounds nothing costs the
// audio server nothing; the values of a game arrive more often than this, so in play it runs on.
constexpr std::size_t kIdleFrames = kSampleRate * 3;
// Tones that sound at once, at most: a server that stops taking samples leaves no heap of tones.
constexpr std::size_t kMostVoices = 16;

}  // namespace

std::vector<std::int16_t> ToneSamples(const Tone& tone) {
    const int gapFrames = std::max(0, kSampleRate * tone.gapMilliseconds / 1000);
    const double pan = std::clamp(tone.pan, -1.0, 1.0);
    // Equal loudness wherever the tone stands.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double left = std::cos(angle) * kVolume * 32767;
    const double right = std::sin(angle) * kVolume * 32767;
    std::vector<std::int16_t> samples;
    for (const Note& note : tone.notes) {
        if (&note != &tone.notes.front())
            samples.insert(samples.end(), 2 * static_cast<std::size_t>(gapFrames), 0);
        const int frames = std::max(1, kSampleRate * note.milliseconds / 1000);
        double phase = 0;
        for (int i = 0; i < frames; ++i) {
            const double along = static_cast<double>(i) / frames;
            const double hertz = note.hertz + (note.endHertz - note.hertz) * along;
            phase += 2 * std::numbers::pi * hertz / kSampleRate;
            const double fade = std::min({1.0, static_cast<double>(i) / kFadeFrames,
                                          static_cast<double>(frames - 1 - i) / kFadeFrames});
            const double value = std::sin(phase) * fade;
            samples.push_back(static_cast<std::int16_t>(value * left));
            samples.push_back(static_cast<std::int16_t>(value * right));
        }
    }
    return samples;
}

void ToneMixer::Start(const Tone& tone) {
    if (voices_.size() >= kMostVoices)
        voices_.erase(voices_.begin());
    voices_.push_back({ToneSamples(tone), 0});
}

void ToneMixer::Mix(std::int16_t* out, std::size_t frames) {
    const std::size_t count = 2 * frames;
    std::fill(out, out + count, 0);
    for (Voice& voice : voices_) {
        const std::size_t n = std::min(count, voice.samples.size() - voice.at);
        for (std::size_t i = 0; i < n; ++i) {
            const int mixed = out[i] + voice.samples[voice.at + i];
            out[i] = static_cast<std::int16_t>(std::clamp(mixed, -32768, 32767));
        }
        voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples.size(); });
}

// The connection to the audio server and the one stream the tones go out on. libpulse runs it in
// its own thread; every member but `loop_` is touched only with that thread's lock held.
class PulseSoundOutput::Server {
  public:
    Server() {
        loop_ = pa_threaded_mainloop_new();
        if (loop_ == nullptr) {
            link_ = Link::Failed;
            return;
        }
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Nibblox");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "nibblox");
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Nibblox",
                                                properties);
        pa_proplist_free(properties);
        if (context_ == nullptr) {
            link_ = Link::Failed;
            return;
        }
        pa_context_set_state_callback(context_, ContextChanged, this);
        // A game does not start an audio server of its own: the desktop's is used or none.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            link_ = Link::Failed;
            return;
        }
        pa_context_rttime_new(context_, pa_rtclock_now() + kFirstAnswerWait, WaitOver, this);
        if (pa_threaded_mainloop_start(loop_) < 0)
            link_ = Link::Failed;
    }

    ~Server() {
        if (loop_ != nullptr)
            pa_threaded_mainloop_stop(loop_);
        if (stream_ != nullptr) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_ != nullptr) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_ != nullptr)
            pa_threaded_mainloop_free(loop_);
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Whether the stream is open. The first call waits for the server's answer, up to
    // kFirstAnswerWait; later calls only look.
    bool Ready() {
        if (loop_ == nullptr)
            return false;
        const Lock lock(loop_);
        while (link_ == Link::Connecting && !waitOver_) pa_threaded_mainloop_wait(loop_);
        waitOver_ = true;
        return link_ == Link::Ready;
    }

    void Play(const Tone& tone) {
        if (loop_ == nullptr)
            return;
        const Lock lock(loop_);
        if (link_ != Link::Ready)
            return;
        mixer_.Start(tone);
        silentFrames_ = 0;
        if (corked_) {
            // The stream starts again with the tone: written at once, before the stream runs.
            const std::size_t asked = pa_stream_writable_size(stream_);
            Feed(std::max(asked == static_cast<std::size_t>(-1) ? 0 : asked, targetBytes_));
            Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
            corked_ = false;
        }
    }

  private:
    enum class Link { Connecting, Ready, Failed };

    class Lock {
      public:
        explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) {
            pa_threaded_mainloop_lock(loop_);
        }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        pa_threaded_mainloop* loop_;
    };

    void OpenStream() {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 2};
        pa_channel_map map;
        pa_channel_map_init_stereo(&map);
        stream_ = pa_stream_new(context_, "Sounds", &format, &map);
        if (stream_ == nullptr) {
            link_ = Link::Failed;
            return;
        }
        pa_stream_set_state_callback(stream_, StreamChanged, this);
        pa_stream_set_write_callback(stream_, StreamWants, this);
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        targetBytes_ = pa_usec_to_bytes(kAheadOfHearing, &format);
        buffer.tlength = static_cast<std::uint32_t>(targetBytes_);
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
            link_ = Link::Failed;
    }

    void Feed(std::size_t bytes) {
        std::size_t frames = bytes / kFrameBytes;
        while (frames > 0) {
            void* data = nullptr;
            std::size_t size = frames * kFrameBytes;
            if (pa_stream_begin_write(stream_, &data, &size) < 0 || data == nullptr ||
                size < kFrameBytes)
                return;
            const std::size_t written = std::min(frames, size / kFrameBytes);
            mixer_.Mix(static_cast<std::int16_t*>(data), written);
            silentFrames_ = mixer_.Playing() ? 0 : silentFrames_ + written;
            if (pa_stream_write(stream_, data, written * kFrameBytes, nullptr, 0,
                                PA_SEEK_RELATIVE) < 0)
                return;
            frames -= written;
        }
    }

    static void ContextChanged(pa_context* context, void* self) {
        auto& server = *static_cast<Server*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            server.OpenStream();
        server.Settle(state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED);
    }

    static void StreamChanged(pa_stream* stream, void* self) {
        auto& server = *static_cast<Server*>(self);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            server.link_ = Link::Ready;
        server.Settle(state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED);
    }

    // A state change of the connection or of the stream: a failed one leaves sounds unavailable,
    // and whoever waits for the first answer is woken.
    void Settle(bool failed) {
        if (failed)
            link_ = Link::Failed;
        pa_threaded_mainloop_signal(loop_, 0);
    }

    // The server asks for more: the tones sounding, or silence between them. After a while
    // without a tone the stream stops, and what it holds is dropped, so that an idle game
    // costs the server nothing and the next tone is not queued behind silence.
    static void StreamWants(pa_stream* stream, std::size_t bytes, void* self) {
        auto& server = *static_cast<Server*>(self);
        if (server.corked_)
            return;
        server.Feed(bytes);
        if (server.silentFrames_ >= kIdleFrames) {
            Forget(pa_stream_cork(stream, 1, nullptr, nullptr));
            Forget(pa_stream_flush(stream, nullptr, nullptr));
            server.corked_ = true;
        }
    }

    static void Forget(pa_operation* operation) {
        if (operation != nullptr)
            pa_operation_unref(operation);
    }

    static void WaitOver(pa_mainloop_api* api, pa_time_event* event, const timeval* /*when*/,
                         void* self) {
        auto& server = *static_cast<Server*>(self);
        server.waitOver_ = true;
        api->time_free(event);
        pa_threaded_mainloop_signal(server.loop_, 0);
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    Link link_ = Link::Connecting;
    bool waitOver_ = false;
    bool corked_ = true;
    std::size_t targetBytes_ = 0;
    std::size_t silentFrames_ = 0;
    ToneMixer mixer_;
};

PulseSoundOutput::PulseSoundOutput() = default;

PulseSoundOutput::~PulseSoundOutput() = default;

bool PulseSoundOutput::Available() const {
    if (!server_)
        server_ = std::make_unique<Server>();
    return server_->Ready();
}

void PulseSoundOutput::Play(const Tone& tone) {
    if (!Available())
        return;
    server_->Play(tone);
    if (lcSounds().isDebugEnabled()) {
        QStringList hertz;
        for (const Note& note : tone.notes) hertz << QString::number(note.hertz);
        qCDebug(lcSounds).noquote() << "played: pan" << tone.pan << "hz" << hertz.join(' ');
    }
}

}  // namespace nbx::qt
