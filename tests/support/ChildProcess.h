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
