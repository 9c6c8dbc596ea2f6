// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

namespace nbx::qt {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
constexpr std::array<int, 2> kIgnoredSignals{SIGXFSZ, SIGPIPE};
// Written by the signal handler, read on the event loop.
int wakePipe[2] = {-1, -1};
// Termination signals received so far; only the signal handler changes it.
volatile sig_atomic_t received = 0;

// Ends the process at once: the close did not end in time, or the signal came a second time.
// The score file and the database are replaced or journalled in one step, so what is on disk is
// whole either way.
[[noreturn]] void EndNow() {
    static const char message[] =
        "Nibblox: ended without finishing the close after a termination signal.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

void OnAlarm(int /*signal*/) {
    EndNow();
}

void Handler(int /*signal*/) {
    if (received != 0)
        EndNow();
    received = 1;
    // Nobody may be at the screen to answer anything the close has to say: it must end on its
    // own, however it goes. The close begins only once the event loop runs, which start-up may
    // hold back for seconds (the window's first accessibility call waits for the session bus,
    // which may first have to be started): until then only a program that is stuck ends.
    alarm(kStuckGraceSeconds);
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

// The dispositions the handlers replaced, given back when the game's handling ends.
struct sigaction previous[kSignals.size()] = {};
struct sigaction previousAlarm = {};

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kIgnoredSignals.size(); ++i)
        sigaction(kIgnoredSignals[i], &ignore, &previousIgnored_[i]);
    CatchTerminationSignals();
    if (wakePipe[0] < 0)
        return;
    // A signal caught before now waits in the pipe: the close begins once the event loop runs.
    notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[64];
        while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
        }
        // The close begins now: its own grace time counts from here.
        alarm(kCloseGraceSeconds);
        onSignal_();
    });
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kIgnoredSignals.size(); ++i)
        sigaction(kIgnoredSignals[i], &previousIgnored_[i], nullptr);
    if (wakePipe[0] < 0)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    alarm(0);
    sigaction(SIGALRM, &previousAlarm, nullptr);
    delete notifier_;
    close(wakePipe[0]);
    close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

void CatchTerminationSignals() {
    if (wakePipe[0] >= 0)
        return;
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    received = 0;
    struct sigaction alarmAction = {};
    alarmAction.sa_handler = &OnAlarm;
    sigemptyset(&alarmAction.sa_mask);
    sigaction(SIGALRM, &alarmAction, &previousAlarm);
    struct sigaction action = {};
    action.sa_handler = &Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t caught;
    sigemptyset(&caught);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previous[i]);
        sigaddset(&caught, kSignals[i]);
    }
    // Whoever started the game may have left them blocked; one that came meanwhile is caught now.
    sigaddset(&caught, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

}  // namespace nbx::qt
