// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// What the fuzz targets share: stopping on a broken property, and one scratch folder for the
// whole fuzzing process.
namespace fuzz {

// Stops the run with `what` when `condition` does not hold: libFuzzer keeps the input.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A folder of this process's own named after `name`, in memory where the system has such a
// folder, removed at exit. Call it with the same name throughout a target.
inline const std::filesystem::path& ScratchFolder(const char* name) {
    namespace fs = std::filesystem;
    static const fs::path folder = [name] {
        std::string pattern =
            (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
            (std::string("nibblox-") + name + "-XXXXXX");
        Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder");
        std::atexit([] { std::filesystem::remove_all(folder); });
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace fuzz
