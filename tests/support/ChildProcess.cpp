// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// The child runs the body and sends its text back through a pipe, which the parent reads until end
// of file before it collects the exit status.
std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string result = body();
        const ssize_t ignored = write(fds[1], result.data(), result.size());
        (void)ignored;
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(0);
    }
    // While the parent held its own write end open, the read loop below would never see end of
    // file.
    close(fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading, because a child with more text than the pipe holds blocks until
    // someone reads it.
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed";
    return result;
}

void DropRootPrivileges() {
    if (geteuid() != 0)
        return;
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
        _exit(3);
}

pid_t StartChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

void AwaitChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed";
}

Signal::Signal() {
    if (pipe(fds_) != 0)
        fds_[0] = fds_[1] = -1;
}

Signal::~Signal() {
    for (int fd : fds_) {
        if (fd >= 0)
            close(fd);
    }
}

void Signal::Send(char byte) const {
    const ssize_t ignored = write(fds_[1], &byte, 1);
    (void)ignored;
}

char Signal::Wait() const {
    char byte = 0;
    return read(fds_[0], &byte, 1) == 1 ? byte : 0;
}
