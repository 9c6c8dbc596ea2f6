// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdlib.h>
#include <unistd.h>
#include <atomic>
#include <string>

#include "FormRig.h"

PrivateFolder::PrivateFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("nibblox-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

// Every program that uses the rig gets a data home and a configuration home of its own, so that
// nothing a test or a benchmark runs ever reaches a real player's scores or options, also when
// it is run by hand.
struct PrivateDataHome {
    PrivateFolder folder;
    PrivateDataHome() {
        setenv("XDG_DATA_HOME", (folder.Path() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
    }
};
const PrivateDataHome privateDataHome;

}  // namespace
