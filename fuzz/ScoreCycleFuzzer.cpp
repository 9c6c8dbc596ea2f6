// SPDX-License-Identifier: GPL-3.0-or-later
// The whole life of the score file in one run: a file (or none, or a folder) is loaded, the run
// inserts entries, another copy of the program may save meanwhile (or remove the file, or put
// a folder in its place), and the save locks, reads again, merges and writes. Besides crashes,
// hangs and leaks it checks that nothing is lost: the saved file is canonical, the other copy's
// places keep their order, the higher high score wins, and what could not be read is kept aside.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/TextEncoding.h"
#include "records/RankEntry.h"
#include "records/ScoreFile.h"
#include "records/ScoreFileStore.h"

namespace {

namespace fs = std::filesystem;

using fuzz::Require;

const fs::path& Folder() {
    return fuzz::ScratchFolder("cycle");
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Puts a score file, nothing, or a folder at `path`.
void Place(const fs::path& path, int kind, const std::string& bytes) {
    fs::remove_all(path);
    if (kind == 1)
        Put(path, bytes);
    else if (kind == 2)
        fs::create_directory(path);
}

bool IsCanonical(const std::string& file) {
    int lines = 0;
    for (std::size_t start = 0; start < file.size(); ++lines) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos ||
            file.substr(start, end - start).find_first_of("\r\n") != std::string::npos)
            return false;
        start = end + 2;
    }
    return lines == 23 && nbx::IsValidUtf8(file);
}

// `part` keeps its order within `whole`.
bool KeepsOrder(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    std::size_t at = 0;
    for (const std::string& entry : whole) {
        if (at < part.size() && entry == part[at])
            ++at;
    }
    return at == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path path = Folder() / "Nibblox.ini";
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());

    const int loadedKind = input.ConsumeIntegralInRange(0, 2);
    const std::string former = input.ConsumeRandomLengthString(4096);
    Place(path, loadedKind, former);
    const LoadedScoreFile loaded = LoadScoreFile(path.string());
    Require(loaded.Records.Entries.size() == RankMax, "a load gives RankMax places");

    // The run: insertions through the place search, as the ranking makes them.
    ScoreRecords ours = loaded.Records;
    std::vector<RankInsertion> insertions;
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        // Names come from the name prompt as UTF-8.
        const std::string typed = input.ConsumeRandomLengthString(300);
        RankInsertion insertion{input.ConsumeIntegral<std::int32_t>(),
                                nbx::IsValidUtf8(typed) ? typed : nbx::ShiftJisToUtf8(typed)};
        if (const auto place = FindRankPlace(ours.Entries, insertion.Score)) {
            ours.Entries.insert(ours.Entries.begin() + (*place - 1),
                                MakeRankEntry(insertion.Score, insertion.Name));
            insertions.push_back(insertion);
        }
    }
    ours.HighScore = input.ConsumeIntegral<std::int32_t>();

    // Meanwhile: nothing, another copy's save, the file removed, or a folder in its place.
    const int otherKind = input.ConsumeIntegralInRange(0, 3);
    const std::string others = input.ConsumeRemainingBytesAsString();
    if (otherKind > 0)
        Place(path, otherKind == 1 ? 1 : otherKind == 2 ? 0 : 2, others);
    const bool unreadable =
        fs::is_directory(path) || (fs::exists(path) && fs::file_size(path) > kScoreFileMaxBytes);

    const SaveOutcome outcome = SaveScoreFile(path.string(), loaded, ours, insertions, ".aside");
    const std::string saved = Slurp(path);
    Require(saved == outcome.Written, "the file holds what the save reports");
    Require(IsCanonical(saved), "the save is canonical UTF-8");
    Require(unreadable == !outcome.MovedAside.empty(), "only what could not be read is moved");
    if (unreadable)
        Require(fs::is_directory(outcome.MovedAside), "what was moved aside is kept");

    const ScoreRecords written = ParseScoreFile(saved);
    const bool merged =
        otherKind == 1 && (loaded.Status != nbx::ReadStatus::Read || loaded.Bytes != others);
    if (merged) {
        // The other copy's places stay, in their order, but for those our entries pushed out.
        const ScoreRecords theirs = ParseScoreFile(others);
        Require(written.HighScore == std::max(theirs.HighScore, ours.HighScore),
                "the higher high score is kept");
        const std::size_t pushedOut = std::min(insertions.size(), theirs.Entries.size());
        // As a save writes them: names on one line without blanks at their ends.
        std::vector<std::string> kept = ParseScoreFile(FormatScoreFile(0, theirs.Entries)).Entries;
        kept.resize(kept.size() - pushedOut);
        Require(KeepsOrder(written.Entries, kept), "the other copy's places stay in order");
    } else {
        Require(written.HighScore == ours.HighScore, "our high score is saved");
    }

    // Only the score file, the lock and what was moved aside remain: no temporary file.
    for (const auto& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        Require(name == "Nibblox.ini" || name == "Nibblox.ini.lock" ||
                    name.starts_with("Nibblox.ini.aside"),
                "no temporary file is left");
    }
    return 0;
}
