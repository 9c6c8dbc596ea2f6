// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// An unprivileged user for tests that need file permissions to apply (nobody).
inline constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child process and returns the text it returned. The child's state
// (dropped privileges, resource limits, signal dispositions) never reaches this process. A child
// that does not end normally is reported as a test failure.
std::string InChild(const std::function<std::string()>& body);

// In a child: gives up root, so that file permissions apply. Does nothing when not root.
void DropRootPrivileges();

// Starts `body` in a forked child process that ends when `body` returns; see AwaitChild.
pid_t StartChild(const std::function<void()>& body);
// Waits for a child of StartChild to end; a child that does not end normally is a test failure.
void AwaitChild(pid_t child);

// One byte sent from one process to another through a pipe made before the fork, so that a child
// can wait for a step of its parent or the other way round.
class Signal {
  public:
    Signal();
    ~Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Send(char byte = 1) const;
    // The byte sent; 0 when the sender has ended without sending.
    char Wait() const;

  private:
    int fds_[2] = {-1, -1};
};
