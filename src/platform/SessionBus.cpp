// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace nbx {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

void KeepBusLaunchOutOfPlayersHome() {
    if (geteuid() != 0 || Set("DBUS_SESSION_BUS_ADDRESS") || !Set("HOME"))
        return;
    struct stat home = {};
    if (stat(std::getenv("HOME"), &home) != 0 || home.st_uid == 0)
        return;
    if (Set("XDG_RUNTIME_DIR")) {
        struct stat bus = {};
        const std::string runtimeBus = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
        if (stat(runtimeBus.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode))
            return;
    }
    // An address no bus library can reach and none starts a bus for.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace nbx
