// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "Database.h"
#include "GameRecord.h"
#include "Summary.h"
#include "platform/Clock.h"

namespace learning {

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

    const std::string& Path() const { return db_.Path(); }
    // What went wrong in the last operation; no step when it succeeded.
    const StoreError& LastError() const { return db_.LastError(); }
    // Where a damaged file was moved this run; empty when none was.
    const std::string& MovedAside() const { return db_.MovedAside(); }

  private:
    struct LoadCache;
    // Reads the figures into `summary` inside one read transaction.
    bool LoadFigures(Summary& summary, const MasteryTarget& target);
    // Adds the games written since the last call to the kept per-day figures.
    bool LoadDays(long long dataVersion);
    // Forgets what earlier loads read when the connection they came from is gone.
    LoadCache& Cache();

    Database db_;
    const nbx::Clock& clock_;
    std::unique_ptr<LoadCache> cache_;
};

}  // namespace learning
