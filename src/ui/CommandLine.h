// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The game's command line, read before any window or display is needed. --help (within 80
// columns, ending with where to report bugs) and --version (with the copyright and licence)
// print to standard output and end the run with status 0; an unknown option or an argument ends
// it with a message on standard error and status 2. Qt's own window-system options (-platform,
// -display, -style and the like) are accepted and left to Qt. Without options the game starts.
struct CommandLine {
    std::optional<int> exitStatus;  // set when the run ends here
    QString platform;               // the window system named by -platform, if any
    QString display;                // the display named by -display, if any
};

CommandLine ReadCommandLine(int argc, char** argv);
