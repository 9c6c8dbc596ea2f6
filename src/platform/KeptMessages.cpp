// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptMessages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "Conversions.h"

namespace nbx {

namespace {

constexpr const char* kCountKey = "KeptMessages/Count";
// How long a copy waits for another one to finish keeping its messages. Kept messages are written
// on the way out after a termination signal, within its grace time.
constexpr std::chrono::milliseconds kTurnPatience{500};

std::string Key(int index, const char* part) {
    return "KeptMessages/" + std::to_string(index + 1) + "/" + part;
}

int KeptCount(const Settings& settings) {
    const int count = StrToIntDef(settings.Value(kCountKey).value_or("0"), 0);
    return std::clamp(count, 0, kMostKeptMessages);
}

// `text` cut to at most `limit` bytes without splitting a UTF-8 sequence.
std::string CutAtCharacter(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Copies of the program that keep or take messages at the same moment take turns: a lock on the
// folder that holds the file (or the nearest one that exists), which makes no file of its own.
// Held from construction to destruction; after a short wait the work goes on without it.
class FolderTurn {
  public:
    explicit FolderTurn(std::string folder) {
        while (fd_ < 0 && !folder.empty()) {
            fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const std::size_t cut = folder.find_last_of('/', folder.size() - 2);
            folder = fd_ >= 0 || cut == std::string::npos ? "" : folder.substr(0, cut + 1);
        }
        if (fd_ < 0)
            return;
        const auto giveUp = std::chrono::steady_clock::now() + kTurnPatience;
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~FolderTurn() {
        if (fd_ >= 0)
            close(fd_);
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

  private:
    int fd_ = -1;
};

// Runs `work` on what the configuration file holds now, in its turn: another copy may have kept
// messages since `settings` read the file at its start. Other settings are used as they are.
template <typename Work>
auto OnTheFileAsItIsNow(Settings& settings, Work work) {
    auto* file = dynamic_cast<ConfigFile*>(&settings);
    if (file == nullptr)
        return work(settings);
    const std::string folder = file->Path().substr(0, file->Path().rfind('/') + 1);
    const FolderTurn turn(folder.empty() ? std::string("./") : folder);
    ConfigFile now(file->Path());
    return work(now);
}

}  // namespace

void KeepForNextStart(Settings& settings, const KeptMessage& message) {
    OnTheFileAsItIsNow(settings, [&](Settings& now) {
        const int count = KeptCount(now);
        const int index = std::min(count, kMostKeptMessages - 1);
        now.SetValue(Key(index, "Title"), CutAtCharacter(message.title, kLongestKeptText));
        now.SetValue(Key(index, "Text"), CutAtCharacter(message.text, kLongestKeptText));
        now.SetValue(kCountKey, std::to_string(index + 1));
    });
}

std::vector<KeptMessage> TakeKeptMessages(Settings& settings) {
    return OnTheFileAsItIsNow(settings, [](Settings& now) {
        std::vector<KeptMessage> messages;
        const int count = KeptCount(now);
        for (int i = 0; i < count; ++i) {
            messages.push_back(
                {now.Value(Key(i, "Title")).value_or(""), now.Value(Key(i, "Text")).value_or("")});
        }
        if (count > 0)
            now.SetValue(kCountKey, "0");
        return messages;
    });
}

}  // namespace nbx
