// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds through a real audio server: a private PulseAudio whose only output is a null sink,
// its monitor recorded while the program plays a tone.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/qt/QtSounds.h"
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

}  // namespace

// Qt's PulseAudio output writes whole periods of 20 ms: a device buffer too small for one is
// never written, and the program plays silence while it takes the device as working.
TEST(SoundDevice, AToneReachesTheAudioServer) {
    if (!OnPath("pulseaudio") || !OnPath("parec"))
        GTEST_SKIP() << "needs PulseAudio (pulseaudio and parec)";
    if (kSanitized)
        GTEST_SKIP()
            << "not under the leak checker: the audio libraries keep their own allocations";
    const PrivateFolder folder;
    const std::string dir = folder.Path().string();
    const std::string socket = dir + "/native";
    const Command server("HOME='" + dir + "' XDG_RUNTIME_DIR='" + dir + "' XDG_CONFIG_HOME='" +
                         dir +
                         "' exec pulseaudio -n --daemonize=no --exit-idle-time=-1 "
                         "--log-target=stderr -L 'module-null-sink sink_name=probe' "
                         "-L 'module-native-protocol-unix auth-anonymous=1 socket=" +
                         socket + "' 2>/dev/null");
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(socket)) << "PulseAudio did not start";
    const ScopedEnvironment server_address("PULSE_SERVER", "unix:" + socket);
    const std::string recorded = dir + "/recorded.raw";
    {
        const Command recorder(
            "exec parec -d probe.monitor --latency-msec=10 --raw --format=s16le --rate=44100 "
            "--channels=2 > '" +
            recorded + "'");
        // Once the recorder hears the sink, the tone, then a second of what followed it.
        auto recordedBytes = [&] {
            std::error_code error;
            const auto size = fs::file_size(recorded, error);
            return error ? 0 : size;
        };
        for (int i = 0; i < 100 && recordedBytes() == 0; ++i) std::this_thread::sleep_for(100ms);
        ASSERT_GT(recordedBytes(), 0u) << "the recorder did not record";
        nbx::qt::QtSoundOutput sounds;
        ASSERT_TRUE(sounds.Available());
        sounds.Play(nbx::Tone{880, 880, 100, 0.0, 1});
        const auto played = recordedBytes();
        for (int i = 0; i < 100 && recordedBytes() < played + 44100 * 4; ++i) QTest::qWait(100);
    }
    const std::string samples = ReadBytes(recorded);
    // At the middle, the tone's samples are 35% of full scale on each side.
    EXPECT_GT(Peak(samples), 32767 / 5) << "the tone never reached the server";
}
