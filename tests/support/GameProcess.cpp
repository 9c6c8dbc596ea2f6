// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameProcess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

#include "Files.h"

namespace fs = std::filesystem;

namespace {

// Waits up to `limit` for child `pid` to end; its wait status, or nothing when it still runs.
std::optional<int> AwaitChild(pid_t pid, std::chrono::milliseconds limit) {
    // Polls every 20 ms without blocking, since waitpid with WNOHANG returns 0 as long as the
    // child runs. The child is looked at before the deadline is tested, so even a limit of zero
    // notices one that has already ended. A status returned here means the child has been reaped,
    // and its id must not be used again.
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

}  // namespace

// Completes the environment, forks, and returns once the child has either started the program or
// ended. All strings and the pointer array are prepared before the fork, so the child only has to
// open its error file, run the hook and exec.
GameProcess::GameProcess(const fs::path& program, std::vector<std::string> environment,
                         const fs::path& errorFile, const std::function<void()>& inChild)
    : errorFile_(errorFile) {
    for (const std::string common :
         {"NO_AT_BRIDGE=1", "ASAN_OPTIONS=detect_leaks=0", "PATH=/usr/bin:/bin"}) {
        // The name keeps its "=", so "PATH=" matches an entry that sets PATH but not one that sets
        // PATH_EXTRA. Only the first "=" counts: "ASAN_OPTIONS=detect_leaks=0" gives
        // "ASAN_OPTIONS=".
        const std::string name = common.substr(0, common.find('=') + 1);
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const std::string& entry) { return entry.starts_with(name); }))
            environment.push_back(common);
    }
    // The pointers lead into the strings of the environment, so they are taken only after the last
    // push_back, which could move those strings.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string errors = errorFile.string();
    // Closed by the exec: its end tells that the game runs.
    int started[2] = {-1, -1};
    const bool watched = pipe2(started, O_CLOEXEC) == 0;
    pid_ = fork();
    if (pid_ == 0) {
        // Opened before the hook runs, while the child still has the rights of its parent; a hook
        // that changes the user could otherwise lose access to the file. What the hook writes to
        // standard error lands there too.
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        if (inChild)
            inChild();
        execle(program.c_str(), "Nibblox", static_cast<char*>(nullptr), envp.data());
        _exit(127);
    }
    if (!watched)
        return;
    // With the parent's copy closed, only the child holds the write end. The read below then ends
    // when exec closes it, or when the child exits early; no byte is ever sent. A signal that
    // interrupts the read just makes it start again.
    close(started[1]);
    char byte = 0;
    while (read(started[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(started[0]);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> GameProcess::AwaitEnd(std::chrono::milliseconds limit) {
    const std::optional<int> status = AwaitChild(pid_, limit);
    // The child has been reaped, so its id is forgotten; the destructor would otherwise signal a
    // process that may have been given the same number.
    if (status)
        pid_ = -1;
    return status;
}

std::string GameProcess::StandardError() const {
    return ReadBytes(errorFile_);
}

bool AwaitRemoved(const fs::path& path, std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (fs::exists(path)) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

fs::path PlantStaleTemporary(const fs::path& scoreFile) {
    const fs::path stale = scoreFile.string() + ".tmp-Zz9Yy8";
    WriteBytes(stale, "stale");
    // The time is set back two minutes so that the file looks left behind and not just written.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    return stale;
}

bool PrivateDisplay::Available() {
    return access("/usr/bin/Xvfb", X_OK) == 0 && access("/usr/bin/xdotool", X_OK) == 0;
}

// Starts the server and blocks until it reports its display number through the pipe. The server
// picks a free number itself, so tests running side by side do not collide.
PrivateDisplay::PrivateDisplay() {
    int displayPipe[2];
    if (pipe(displayPipe) != 0)
        return;
    const std::string displayFd = std::to_string(displayPipe[1]);
    server_ = fork();
    if (server_ == 0) {
        close(displayPipe[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // -noreset: by default the server resets whenever its last client leaves, and drops a
        // client that connects during the reset. xdotool's clients come and go while the game
        // connects, which then failed to open the display now and then.
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp",
              "-noreset", "-screen", "0", "1024x768x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    // If the server ends without reporting, the loop below gets end of file instead of waiting
    // forever, and the name stays empty.
    close(displayPipe[1]);
    std::string number;
    // Reads up to the line end only, because the server keeps running: "7" and a newline make the
    // name ":7".
    for (char c; read(displayPipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(displayPipe[0]);
    if (!number.empty())
        name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    // Asked to end first, so that it removes its lock and socket for the next server; killed
    // when it has not ended within seconds.
    if (server_ > 0 && kill(server_, SIGTERM) == 0 && AwaitChild(server_, std::chrono::seconds(5)))
        server_ = -1;
    // Does nothing when the server has already been reaped above, since its id is then -1.
    Kill();
}

void PrivateDisplay::Kill() {
    if (server_ > 0) {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }
}

std::string PrivateDisplay::XdoTool(const std::string& arguments) const {
    // The shell splits this line, so arguments with spaces or special characters must come already
    // quoted.
    const std::string command = "DISPLAY=" + name_ + " xdotool " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string output;
    char buffer[256];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    return output;
}

std::vector<std::string> PrivateDisplay::AwaitWindows(pid_t pid, std::size_t count,
                                                      std::chrono::milliseconds limit) const {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> windows;
    // Each round starts from an empty list, so the result is what the last search found and not a
    // sum over rounds. At least one search is made, whatever the limit.
    for (;;) {
        windows.clear();
        std::istringstream found(XdoTool("search --onlyvisible --pid " + std::to_string(pid)));
        for (std::string window; found >> window;) windows.push_back(window);
        if (windows.size() >= count || std::chrono::steady_clock::now() >= giveUp)
            return windows;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

void PrivateDisplay::Keys(const std::string& window, const std::string& keys) const {
    // With --sync, xdotool waits for the focus to arrive before it sends the keys.
    XdoTool("windowfocus --sync " + window + " key --clearmodifiers " + keys);
}

void PrivateDisplay::Type(const std::string& window, const std::string& text) const {
    // The text stands between single quotes for the shell, so it must not contain one itself.
    XdoTool("windowfocus --sync " + window + " type --delay 50 '" + text + "'");
}

std::string PrivateDisplay::Pixels(const std::string& window) const {
    ::Display* display = XOpenDisplay(name_.c_str());
    if (display == nullptr)
        return {};
    std::string pixels;
    // Expects a decimal window id as AwaitWindows returns it; stoul throws on text that does not
    // begin with a number.
    const ::Window id = std::stoul(window);
    XWindowAttributes attributes = {};
    if (XGetWindowAttributes(display, id, &attributes) != 0) {
        if (XImage* image =
                XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap)) {
            // Copies whole rows with any padding, so 50 rows of 400 bytes give 20000 bytes. The
            // copy comes first because XDestroyImage frees the data.
            pixels.assign(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                           static_cast<std::size_t>(image->height));
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return pixels;
}
