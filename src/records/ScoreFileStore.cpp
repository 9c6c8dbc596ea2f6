// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFileStore.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "RankEntry.h"
#include "platform/FileLock.h"

namespace {

// A temporary file older than this belongs to no save still running.
constexpr std::chrono::seconds kStaleTemporaryAge{60};
// How long a save waits for another copy's save to finish: short enough that a close after a
// termination signal ends in its grace time.
constexpr std::chrono::milliseconds kLockPatience{3000};

}  // namespace

LoadedScoreFile LoadScoreFile(const std::string& path) {
    nbx::RemoveStaleTemporaryFiles(path, kStaleTemporaryAge);
    nbx::FileRead read = nbx::ReadRegularFile(path, kScoreFileMaxBytes);
    LoadedScoreFile loaded{read.status, std::move(read.bytes), {}};
    loaded.Records = loaded.Status == nbx::ReadStatus::Read ? ParseScoreFile(loaded.Bytes)
                                                            : DefaultScoreRecords();
    return loaded;
}

ScoreRecords MergeScoreRecords(const ScoreRecords& onDisk, std::int32_t highScore,
                               const std::vector<RankInsertion>& insertions) {
    ScoreRecords merged{std::max(onDisk.HighScore, highScore), onDisk.Entries};
    for (const RankInsertion& insertion : insertions) {
        if (const std::optional<std::int32_t> place =
                FindRankPlace(merged.Entries, insertion.Score))
            merged.Entries.insert(merged.Entries.begin() + (*place - 1),
                                  MakeRankEntry(insertion.Score, insertion.Name));
    }
    return merged;
}

SaveOutcome SaveScoreFile(const std::string& path, const LoadedScoreFile& loaded,
                          const ScoreRecords& ours, const std::vector<RankInsertion>& insertions,
                          const std::string& asideSuffix) {
    // A shared file in a folder nobody but its owner may write (the classic set-up of Unix
    // games) can only be rewritten in place; where no lock file can be made beside it, the
    // file itself is locked, which a rewrite in place leaves the same file.
    const bool inPlace = nbx::OnlyWritableInPlace(path);
    std::optional<nbx::FileLock> lockFile;
    lockFile.emplace(path + ".lock", kLockPatience);
    if (inPlace && !lockFile->Opened())
        lockFile.emplace(path, kLockPatience);
    const nbx::FileLock& lock = *lockFile;
    // A read, merge and write without the lock could drop what another copy saves meanwhile.
    if (lock.Opened() && !lock.Held())
        throw std::runtime_error("Cannot write file \"" + path + "\". Another program holds \"" +
                                 path + ".lock\", so the ranking of this run was not saved");
    const nbx::FileRead now = nbx::ReadRegularFile(path, kScoreFileMaxBytes);
    SaveOutcome outcome;
    ScoreRecords records = ours;
    switch (now.status) {
        case nbx::ReadStatus::Read:
            // Another copy saved since this one loaded: its entries stay, ours join them.
            if (loaded.Status != nbx::ReadStatus::Read || loaded.Bytes != now.bytes)
                records = MergeScoreRecords(ParseScoreFile(now.bytes), ours.HighScore, insertions);
            break;
        case nbx::ReadStatus::Missing:
            break;
        case nbx::ReadStatus::Unreadable:
            // Never written over: what it holds may be a ranking that only this run failed to
            // read.
            try {
                outcome.MovedAside = nbx::MoveAside(path, asideSuffix);
            } catch (const std::system_error& e) {
                throw std::runtime_error("Cannot write file \"" + path +
                                         "\". It could not be read (" + now.reason +
                                         ") and cannot be moved aside (" + e.code().message() +
                                         "), so it was left as it is");
            }
            outcome.Unreadable = now.reason;
            break;
    }
    outcome.Written = FormatScoreFile(records.HighScore, records.Entries);
    try {
        if (inPlace && outcome.MovedAside.empty())
            nbx::RewriteFileInPlace(path, outcome.Written);
        else
            nbx::WriteFileAtomically(path, outcome.Written);
    } catch (const std::runtime_error& e) {
        if (outcome.MovedAside.empty())
            throw;
        // The file moved aside goes back where the next run looks for it; where that fails, the
        // player is told where it is.
        bool putBack = false;
        try {
            putBack = nbx::RenameUnlessTaken(outcome.MovedAside, path);
        } catch (const std::system_error&) {
        }
        if (putBack)
            throw;
        throw std::runtime_error(std::string(e.what()) +
                                 ". The file that could not be read is kept as \"" +
                                 outcome.MovedAside + "\"");
    }
    return outcome;
}
