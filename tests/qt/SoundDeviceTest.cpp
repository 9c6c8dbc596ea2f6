// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds through a real audio server: a private PulseAudio whose only output is a null sink,
// its monitor recorded while the program plays tones; and servers that are missing, mute or gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/PulseSounds.h"
#include "support/Files.h"
#include "support/ScopedEnvironment.h"
#include "testing/FormRig.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (fs::exists(fs::path(folders.substr(start, end - start)) / program))
            return true;
        start = end + 1;
    }
    return false;
}

// A shell command run until the object goes.
class Command {
  public:
    explicit Command(const std::string& command) {
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~Command() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

  private:
    pid_t pid_ = -1;
};

// The loudest of the 16-bit samples recorded.
int Peak(const std::string& bytes) {
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// A recorded frame's level on each side.
struct Frame {
    int left = 0;
    int right = 0;
};

std::vector<Frame> Frames(const std::string& bytes) {
    auto sample = [&](std::size_t i) {
        return std::abs(static_cast<int>(static_cast<std::int16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8)));
    };
    std::vector<Frame> frames;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        frames.push_back({sample(i), sample(i + 2)});
    return frames;
}

// A private PulseAudio whose only output is the null sink "probe" at the program's own rate, its
// monitor recorded from the start of each test.
class SoundDevice : public ::testing::Test {
  protected:
    static constexpr int kRate = nbx::qt::kSampleRate;

    void SetUp() override {
        if (!OnPath("pulseaudio") || !OnPath("parec"))
            GTEST_SKIP() << "needs PulseAudio (pulseaudio and parec)";
        if (kSanitized)
            GTEST_SKIP()
                << "not under the leak checker: the audio libraries keep their own allocations";
        const std::string dir = folder_.Path().string();
        const std::string socket = dir + "/native";
        server_ = std::make_unique<Command>(
            "HOME='" + dir + "' XDG_RUNTIME_DIR='" + dir + "' XDG_CONFIG_HOME='" + dir +
            "' exec pulseaudio -n --daemonize=no --exit-idle-time=-1 "
            "--log-target=stderr -L 'module-null-sink sink_name=probe rate=" +
            std::to_string(kRate) + "' -L 'module-native-protocol-unix auth-anonymous=1 socket=" +
            socket + "' 2>/dev/null");
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(fs::exists(socket)) << "PulseAudio did not start";
        address_.emplace("PULSE_SERVER", "unix:" + socket);
        recorded_ = dir + "/recorded.raw";
        recorder_ = std::make_unique<Command>(
            "exec parec -d probe.monitor --latency-msec=10 --raw --format=s16le --rate=" +
            std::to_string(kRate) + " --channels=2 > '" + recorded_ + "'");
        for (int i = 0; i < 100 && RecordedBytes() == 0; ++i) std::this_thread::sleep_for(100ms);
        ASSERT_GT(RecordedBytes(), 0u) << "the recorder did not record";
    }

    std::uintmax_t RecordedBytes() const {
        std::error_code error;
        const auto size = fs::file_size(recorded_, error);
        return error ? 0 : size;
    }

    // Lets the recorder take `seconds` more (the program's events handled meanwhile), then stops
    // it and gives what it recorded.
    std::string RecordFor(double seconds) {
        const auto played = RecordedBytes();
        const auto wanted = played + static_cast<std::uintmax_t>(seconds * kRate * 4);
        for (int i = 0; i < 100 && RecordedBytes() < wanted; ++i) QTest::qWait(100);
        recorder_.reset();
        return ReadBytes(recorded_);
    }

    PrivateFolder folder_;
    std::unique_ptr<Command> server_;
    std::optional<ScopedEnvironment> address_;
    std::string recorded_;
    std::unique_ptr<Command> recorder_;
};

}  // namespace

// Qt's PulseAudio output wrote whole periods of 20 ms: a device buffer too small for one was
// never written, and the program played silence while it took the device as working.
TEST_F(SoundDevice, AToneReachesTheAudioServer) {
    nbx::qt::PulseSoundOutput sounds;
    ASSERT_TRUE(sounds.Available());
    sounds.Play(nbx::Tone::Repeated({880, 880, 100}, 1, 0.0));
    // At the middle, the tone's samples are 35% of full scale on each side.
    EXPECT_GT(Peak(RecordFor(1.0)), 32767 / 5) << "the tone never reached the server";
}

// A long tone on the left, and while it sounds a short one on the right: one sound of the long
// tone's length without a gap, the left louder until the second tone, and both sides loud
// together while it sounds (mixed, neither cut off nor queued behind the other).
TEST_F(SoundDevice, TonesSoundWholeOnTheirSideAndTogether) {
    nbx::qt::PulseSoundOutput sounds;
    ASSERT_TRUE(sounds.Available());
    sounds.Play(nbx::Tone::Repeated({523, 523, 500}, 1, -0.8));
    QTest::qWait(100);
    sounds.Play(nbx::Tone::Repeated({784, 784, 100}, 1, 0.8));
    const std::vector<Frame> frames = Frames(RecordFor(1.5));

    // Louder than the quiet side of a tone, which is 5% of full scale.
    constexpr int kHeard = 300;
    constexpr int kLoud = 32767 / 4;
    auto heard = [](const Frame& f) { return std::max(f.left, f.right) > kHeard; };
    const auto first = std::find_if(frames.begin(), frames.end(), heard);
    ASSERT_NE(first, frames.end()) << "nothing was heard";
    const auto last = std::find_if(frames.rbegin(), frames.rend(), heard).base();
    EXPECT_NEAR(static_cast<double>(last - first) * 1000 / kRate, 500, 15)
        << "the sound is as long as the longer tone";

    std::size_t quiet = 0;
    std::size_t longestQuiet = 0;
    for (auto f = first; f != last; ++f) {
        quiet = heard(*f) ? 0 : quiet + 1;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(longestQuiet, static_cast<std::size_t>(kRate / 1000)) << "a gap of over 1 ms";

    // The loudest of each side in windows of 5 ms, more than two periods of either pitch.
    std::vector<Frame> windows;
    for (auto f = first; f < last; f += std::min<std::ptrdiff_t>(kRate / 200, last - f)) {
        Frame window;
        for (auto g = f; g != std::min(last, f + kRate / 200); ++g)
            window = {std::max(window.left, g->left), std::max(window.right, g->right)};
        windows.push_back(window);
    }
    ASSERT_GE(windows.size(), 10u);
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_GT(windows[i].left, 4 * windows[i].right) << "the first tone stands on the left";
    int together = 0;
    int rightAlone = 0;
    for (const Frame& window : windows) {
        if (window.right > kLoud)
            ++(window.left > kLoud ? together : rightAlone);
    }
    EXPECT_GT(together, 10) << "the second tone was not heard on the right";
    EXPECT_EQ(rightAlone, 0) << "the second tone cut the first off";
}

// When the server goes away in play, the output says so at once and playing stays harmless.
TEST_F(SoundDevice, AServerThatGoesAwayLeavesSoundsUnavailable) {
    nbx::qt::PulseSoundOutput sounds;
    ASSERT_TRUE(sounds.Available());
    sounds.Play(nbx::Tone::Repeated({440, 440, 100}, 1, 0.0));
    recorder_.reset();
    server_.reset();
    for (int i = 0; i < 50 && sounds.Available(); ++i) QTest::qWait(100);
    EXPECT_FALSE(sounds.Available());
    sounds.Play(nbx::Tone::Repeated({440, 440, 100}, 1, 0.0));
    EXPECT_FALSE(sounds.Available());
}

// Without an audio server, or with one that takes the connection and never answers, sounds are
// unavailable, and playing one does nothing and returns.
TEST(NoSoundDevice, NoServerOrAMuteOneLeavesSoundsUnavailable) {
    const PrivateFolder folder;
    const std::string missing = (folder.Path() / "missing").string();
    const std::string mute = (folder.Path() / "mute").string();
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(mute.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, mute.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 4), 0);

    for (const std::string& server : {missing, mute}) {
        SCOPED_TRACE(server);
        const ScopedEnvironment server_address("PULSE_SERVER", "unix:" + server);
        nbx::qt::PulseSoundOutput sounds;
        EXPECT_FALSE(sounds.Available());
        sounds.Play(nbx::Tone::Repeated({440, 440, 100}, 1, 0.0));
        EXPECT_FALSE(sounds.Available());
    }
    close(listener);
}
