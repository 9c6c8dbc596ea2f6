// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Start-up without a display ends in one line on standard error and status 1, never in Qt's
// abort with a core dump.

// The reason the window system named by `platform` (or QT_QPA_PLATFORM, or Qt's default) cannot
// have a display, when that is plain before Qt starts: no DISPLAY and no WAYLAND_DISPLAY.
std::optional<QString> MissingDisplay(const QString& platform);

// While one exists, a failure of Qt to start its window system (a display that cannot be
// reached) prints one line that names the display, from `platform` (-platform) and `display`
// (-display) or the environment, and ends the program with status 1; Qt's messages about the
// platform plugin are held back meanwhile, and so is everything written to standard error (the
// window system's libraries write there directly): dropped on that failure, passed on once the
// window system has started. Other messages pass as before.
class DisplayStartGuard {
  public:
    DisplayStartGuard(const QString& platform, const QString& display);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};
