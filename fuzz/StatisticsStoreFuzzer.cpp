// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics database as the store meets it: the input is the whole database file (random,
// or a real database mutated), opened, written, read, reset and exported by the store. Besides
// crashes, hangs, leaks and undefined behaviour it checks that the store never loses the game it
// was given: a save either succeeds or reports why, a file it moved aside is kept, and what it
// saved reads back.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "learning/Store.h"
#include "platform/VirtualClock.h"

namespace {

namespace fs = std::filesystem;

using fuzz::Require;

const fs::path& Folder() {
    return fuzz::ScratchFolder("store");
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

learning::GameRecord AGame() {
    learning::GameRecord game;
    game.startedAt = 1'800'000'000;
    game.endedAt = 1'800'000'060;
    game.score = 7;
    game.level = 2;
    game.playTimeMs = 60'000;
    game.hits.push_back({game::ValueAt(5), 1, 800, 1});
    game.misses.push_back({game::Answer::FromNumber(3), {game::ValueAt(9)}, game::ValueAt(9), 0});
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const fs::path db = Folder() / learning::kDatabaseFileName;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(db, std::ios::binary) << bytes;

    nbx::VirtualClock clock(1'800'000'000);
    learning::Store store(db.string(), clock);
    learning::Summary before;
    const bool readable = store.Load(before);
    const bool saved = store.Save(AGame());
    Require(saved || store.LastError().Failed(), "a failed save says why");
    // Kept, though not always byte for byte: the switch to WAL may rewrite two header bytes of
    // a file that is found damaged only later.
    if (!store.MovedAside().empty())
        Require(ReadAll(store.MovedAside()).size() >= std::min<std::size_t>(bytes.size(), 100),
                "the file moved aside is kept");
    learning::Summary after;
    if (saved && store.Load(after)) {
        Require(after.totals.games >= 1, "the saved game reads back");
        if (readable && store.MovedAside().empty())
            Require(after.totals.games == before.totals.games + 1, "one game more");
    }
    store.ExportCsv((Folder() / "games.csv").string(), (Folder() / "values.csv").string());
    store.Reset();
    return 0;
}
