// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long its window took to be mapped on the X server and the
// program's peak resident memory shortly after.
// Usage: bench_startup_probe TITLE PROGRAM   prints "<microseconds> <peak KiB>"
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// VmHWM is the kernel's high-water mark, so a peak passed before the call still counts. A line
// "VmHWM:   51234 kB" gives 51234: stol skips the blanks and stops at the unit. The result is -1
// when no such line can be read.
long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Xlib allocates the name, so the comparison is kept in a variable until the name has been freed.
bool HasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    const bool match =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
    if (name != nullptr)
        XFree(name);
    return match;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Asked for before the fork, and synced so that the server has the request before the child
    // can map anything; otherwise a fast program's MapNotify could be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Arguments after PROGRAM go to it as well, up to argv's closing null. No search of PATH
        // is made.
        execv(argv[2], &argv[2]);
        _exit(127);
    }
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
                // Taken before the half-second pause, which therefore adds nothing to the reported
                // time. The memory must be read before the child is killed.
                const auto shown = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                const long peak = PeakResidentKiB(child);
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                std::printf(
                    "%lld %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(shown - started)
                            .count()),
                    peak);
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before its window was shown\n", argv[2]);
            return 1;
        }
        // Waits for the server, but at most 50 ms, so that a child that ends without a window is
        // noticed. Xlib's own queue was emptied above, since poll sees only what is still in the
        // socket.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
}
