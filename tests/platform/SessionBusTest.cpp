// SPDX-License-Identifier: GPL-3.0-or-later
// Root with a player's HOME goes without a session bus rather than have one started there.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SessionBus.h"
#include "support/Files.h"
#include "support/ScopedEnvironment.h"
#include "testing/FormRig.h"

namespace {

// Runs the bus guard as root under several environments and compares the bus address left in the
// environment afterwards. Only a home owned by another user, with neither an address given nor a
// bus socket in the runtime folder, gets the disabling address; in the other cases the variable
// stays as it was, set or unset. One scratch folder and one socket serve all cases.
TEST(SessionBus, RootInAPlayersHomeWithNoBusKnownStartsNone) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    PrivateFolder scratch;
    const std::string playersHome = MakePath(scratch.Path(), "player/");
    const std::string rootsHome = MakePath(scratch.Path(), "root/");
    // Ownership alone makes this the player's home; a numeric id needs no account behind it.
    ASSERT_EQ(chown(playersHome.c_str(), 4242, 4242), 0);
    // A runtime folder with a listening bus socket in it, as a login session has.
    const std::string runtime = MakePath(scratch.Path(), "runtime/");
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string busPath = runtime + "bus";
    // copy() adds no terminator; the zeroed struct and the byte held back supply it.
    busPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the socket file in the runtime folder.
    ASSERT_EQ(bind(bus, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string emptyRuntime = MakePath(scratch.Path(), "empty-runtime/");

    struct Case {
        const char* name;
        std::string home;
        std::optional<std::string> busAddress;
        std::optional<std::string> runtimeFolder;
        // No value means the variable must be unset, which differs from empty.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"the player's home, no bus known", playersHome, std::nullopt, std::nullopt, "disabled:"},
        {"the player's home, a runtime folder without a bus", playersHome, std::nullopt,
         emptyRuntime, "disabled:"},
        {"the player's home, a bus given", playersHome, "unix:path=/run/bus", std::nullopt,
         "unix:path=/run/bus"},
        {"the player's home, root's runtime bus", playersHome, std::nullopt, runtime, std::nullopt},
        {"root's own home", rootsHome, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment home("HOME", c.home);
        // Set afresh for each case, since the call below may change this very variable and its
        // result must not reach the next case.
        const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", c.busAddress);
        const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", c.runtimeFolder);
        nbx::KeepBusLaunchOutOfPlayersHome();
        // getenv gives null for an unset variable, which must not be made into a string.
        const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt, c.expected);
    }
    close(bus);
}

}  // namespace
