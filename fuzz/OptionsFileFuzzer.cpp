// SPDX-License-Identifier: GPL-3.0-or-later
// The options file as the game meets it: the input is the whole file, read as the game reads it
// (options, window places, kept messages), then changed as the game changes it. Besides crashes,
// hangs, leaks and undefined behaviour it checks that nothing read stops a change from being
// kept: what was written reads back in the next run, and the values of the keys not written
// stay what they were.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/KeptMessages.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;

using fuzz::Require;

const fs::path& Folder() {
    static const fs::path& folder = []() -> const fs::path& {
        const fs::path& scratch = fuzz::ScratchFolder("options");
        // The options file's own private copies go there too, not to /tmp.
        setenv("TMPDIR", scratch.c_str(), 1);
        return scratch;
    }();
    return folder;
}

const char* const kOptions[] = {"Options/NoColor", "Options/HighContrast", "Options/Practice"};

struct Seen {
    std::vector<std::optional<std::string>> options;
    std::optional<std::string> place;
    bool operator==(const Seen&) const = default;
};

Seen Read(const nbx::ConfigFile& settings) {
    Seen seen;
    for (const char* key : kOptions) seen.options.push_back(settings.Value(key));
    seen.place = settings.Bytes("Windows/Statistics");
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const fs::path file = Folder() / "nibblox.conf";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Seen before;
    {
        nbx::ConfigFile settings(file.string());
        before = Read(settings);
        // As the next start does: the kept messages are read, and then none are kept.
        nbx::TakeKeptMessages(settings);
        Require(nbx::TakeKeptMessages(settings).empty(), "kept messages are read once");
        settings.SetBytes("Windows/Help", std::string("\0\xff\n=[]\\\"", 9));
        Require(settings.NotKept().empty(), "a change is kept");
    }
    nbx::ConfigFile next(file.string());
    Require(Read(next) == before, "the values not written stay as they were");
    Require(next.Bytes("Windows/Help") == std::string("\0\xff\n=[]\\\"", 9),
            "what was written reads back");
    Require(nbx::TakeKeptMessages(next).empty(), "no kept message is read twice");
    return 0;
}
