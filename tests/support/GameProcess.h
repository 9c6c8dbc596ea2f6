// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The built game run as a process of its own, as a player runs it: `program` with only the
// given environment (with PATH, no accessibility bridge and no leak check, since the process may
// be killed, unless it sets them); `inChild`, when given, runs in the child before the game
// starts (a resource limit, another user), its standard error going to `errorFile`. Made once the
// game's program runs (it may still be loading its libraries). Killed when the object goes, if
// still running.
class GameProcess {
  public:
    GameProcess(const std::filesystem::path& program, std::vector<std::string> environment,
                const std::filesystem::path& errorFile, const std::function<void()>& inChild = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits up to `limit` for the game to end; its wait status, or nothing when it still runs.
    std::optional<int> AwaitEnd(std::chrono::milliseconds limit);
    std::string StandardError() const;

  private:
    std::filesystem::path errorFile_;
    pid_t pid_ = -1;
};

// Waits up to `limit` for `path` to be gone: a game removes a stale temporary file of its score
// file as it starts. True when it went.
bool AwaitRemoved(const std::filesystem::path& path, std::chrono::milliseconds limit);
// A stale temporary file of the score file `scoreFile`, for AwaitRemoved to see the start.
std::filesystem::path PlantStaleTemporary(const std::filesystem::path& scoreFile);

// A private X server (Xvfb) for one test, and xdotool to act on it as a player would.
class PrivateDisplay {
  public:
    // Whether Xvfb and xdotool are installed.
    static bool Available();
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N"; empty when the server did not start.
    const std::string& Name() const { return name_; }
    // The server goes away, as when the player's session ends under the game.
    void Kill();
    // xdotool's output for the given arguments, run on this display.
    std::string XdoTool(const std::string& arguments) const;
    // The visible windows of process `pid`, once there are at least `count` of them; fewer when
    // `limit` passes first.
    std::vector<std::string> AwaitWindows(pid_t pid, std::size_t count,
                                          std::chrono::milliseconds limit) const;
    // Gives the keyboard to `window` and types `keys` (xdotool key names, e.g. "ctrl+n").
    void Keys(const std::string& window, const std::string& keys) const;
    void Type(const std::string& window, const std::string& text) const;
    // The pixels of `window` as the server shows them; empty when it cannot be read.
    std::string Pixels(const std::string& window) const;

  private:
    std::string name_;
    pid_t server_ = -1;
};
