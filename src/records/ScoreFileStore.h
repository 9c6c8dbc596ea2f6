// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RankEntry.h"
#include "ScoreFile.h"
#include "platform/FileAccess.h"

// The score file on disk: its load at start and its save at the end, which never overwrites a
// file it could not read and keeps what another copy of the program saved meanwhile.

// The canonical file is under 1 KB; anything above this is no score file of ours.
inline constexpr std::size_t kScoreFileMaxBytes = 1024 * 1024;

// What the load saw of the file, kept for the save.
struct LoadedScoreFile {
    // Until a load has finished, the file counts as one that could not be read.
    nbx::ReadStatus Status = nbx::ReadStatus::Unreadable;
    std::string Bytes;     // the file's bytes, when read
    ScoreRecords Records;  // what the file gave, or the defaults
};

// Reads the score file at `path`: its records when it could be read, the defaults otherwise.
// Removes the temporary files that an earlier save left behind when it was killed.
LoadedScoreFile LoadScoreFile(const std::string& path);

// What a save did beside writing the file.
struct SaveOutcome {
    std::string Written;     // the bytes now in the file
    std::string MovedAside;  // where a file that could not be read went; empty if none did
    std::string Unreadable;  // why that file could not be read
};

// Saves `ours` to the score file at `path`, holding a lock on `path`.lock meanwhile. When the file
// changed since `loaded` (another copy saved), this run's `insertions` are replayed onto what is
// there now and the higher high score is kept. A file that cannot be read is first moved aside
// to `path` followed by `asideSuffix`. Throws std::runtime_error when nothing could be saved; the
// file is then left as it was (a file moved aside is put back; where it cannot be, the error
// names where it is).
SaveOutcome SaveScoreFile(const std::string& path, const LoadedScoreFile& loaded,
                          const ScoreRecords& ours, const std::vector<RankInsertion>& insertions,
                          const std::string& asideSuffix);

// The records `onDisk` with each of `insertions` entered through the place search, in order, and
// the higher of the two high scores.
ScoreRecords MergeScoreRecords(const ScoreRecords& onDisk, std::int32_t highScore,
                               const std::vector<RankInsertion>& insertions);
