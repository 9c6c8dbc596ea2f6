// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "GameRecord.h"
#include "Summary.h"
#include "platform/Clock.h"

struct sqlite3;

namespace learning {

// The statistics database file, beside the score file.
inline constexpr const char* kDatabaseFileName = "Nibblox.sqlite";
// The layout of the tables this build writes (PRAGMA user_version).
constexpr int kSchemaVersion = 3;
// How long a write waits for another instance's transaction before it gives up.
constexpr int kBusyTimeoutMs = 200;

// What went wrong in a store's last operation: the step that failed, the file concerned and why,
// in the words of SQLite or of the file system. The statistics window words it for the player.
struct StoreError {
    enum class Step {
        None,         // nothing went wrong
        Open,         // the database file cannot be opened or created
        Read,         // it opened, but its layout version cannot be read
        Prepare,      // its journal and checks cannot be set up
        Upgrade,      // its tables cannot be created or upgraded
        NewerLayout,  // a newer Nibblox wrote it (`layout`); it is left as it is
        MoveAside,    // it is damaged and cannot be moved aside
        Save,         // a finished game cannot be written
        Load,         // the figures cannot be read
        Reset,        // the games cannot be removed
        Export,       // the games cannot be read for the export
        WriteExport,  // an exported file cannot be written (`file`)
    };
    Step step = Step::None;
    std::string file;
    std::string reason;
    int layout = 0;

    bool Failed() const { return step != Step::None; }
    bool operator==(const StoreError&) const = default;
};

// The games kept in one SQLite file. Every operation reports failure by its result and
// LastError, never by an exception, so a broken database never reaches the game. A file that is
// no database, or a damaged one, is moved aside as "<file>.damaged-<date>" (never over another
// file) with its journal files, and a new one begun.
class Store {
  public:
    Store(std::string path, const nbx::Clock& clock);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the file, creating or upgrading its tables; true when it can be used. Called by every
    // other operation while the file is not open.
    bool Open();
    // Writes one game in one transaction.
    bool Save(const GameRecord& game);
    // Reads what the statistics window shows, mastery judged against `target`; an empty summary
    // when that fails. Read again with nothing written since (by any instance), on the same day
    // and against the same target, it gives the summary it gave before without querying; the
    // per-day figures are kept and only the games written since are added to them.
    bool Load(Summary& summary, const MasteryTarget& target = {});
    // Removes every game (the file and its tables stay).
    bool Reset();
    // Writes the games to `gamesCsv` and the per-value figures to `valuesCsv`, each file whole
    // or not at all.
    bool ExportCsv(const std::string& gamesCsv, const std::string& valuesCsv);

    const std::string& Path() const { return path_; }
    // What went wrong in the last operation; no step when it succeeded.
    const StoreError& LastError() const { return lastError_; }
    // Where a damaged file was moved this run; empty when none was.
    const std::string& MovedAside() const { return movedAside_; }

  private:
    struct LoadCache;
    bool OpenOnce(bool& damaged);
    // Adds the games written since the last call to the kept per-day figures.
    bool LoadDays(long long dataVersion);
    bool Migrate(bool& damaged);
    void Close();
    bool MoveAside();
    // Notes that `step` failed, with SQLite's reason; false.
    bool Fail(StoreError::Step step);
    bool Exec(const char* sql);
    // Runs `body` in one transaction; on a damaged file moves it aside and tries once more.
    template <typename Body>
    bool InTransaction(StoreError::Step step, Body body);

    std::string path_;
    const nbx::Clock& clock_;
    sqlite3* db_ = nullptr;
    StoreError lastError_;
    std::string movedAside_;
    int lastCode_ = 0;
    std::unique_ptr<LoadCache> cache_;
};

}  // namespace learning
