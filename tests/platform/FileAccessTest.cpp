// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

// Checks that an atomic write puts the new content in place whole and that the folder then holds
// nothing but the target.
TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
    const fs::path dir = fs::temp_directory_path() / ("nibblox-write-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "f.ini";
    // Longer than the new text, so a tail left by overwriting in place would show.
    WriteBytes(file, "a much longer former content");
    nbx::WriteFileAtomically(file.string(), "new");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(FolderContents(dir), std::vector<std::string>{"f.ini"});
    fs::remove_all(dir);
}

}  // namespace
