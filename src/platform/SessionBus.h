// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace nbx {

// Run as root with a player's HOME (sudo keeping HOME, su without "-") and no session bus known,
// the bus library would start one with dbus-launch, which leaves root-owned files in the
// player's ~/.dbus. The game then goes without a session bus (no screen reader can reach root's
// run anyway); a bus already given, or root's own runtime bus, is used as always. Call before
// the window system starts.
void KeepBusLaunchOutOfPlayersHome();

}  // namespace nbx
