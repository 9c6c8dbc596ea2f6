#pragma once

#include <string>

#include "GameRecord.h"
#include "Summary.h"
#include "platform/Clock.h"

struct sqlite3;

namespace learning {

// The statistics database file, beside the score file.
inline constexpr const char* kDatabaseFileName = "Nibblox.sqlite";
// The layout of the tables this build writes (PRAGMA user_version).
constexpr int kSchemaVersion = 1;
// How long a write waits for another instance's transaction before it gives up.
constexpr int kBusyTimeoutMs = 200;

// The games kept in one SQLite file. Every operation reports failure by its result and
// LastError, never by an exception, so a broken database never reaches the game. A file that is
// no database, or a damaged one, is moved aside as "<file>.damaged-<date>" and a new one begun.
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
    // Reads what the statistics window shows; an empty summary when that fails.
    bool Load(Summary& summary);
    // Removes every game (the file and its tables stay).
    bool Reset();
    // Writes the games to `gamesCsv` and the per-value figures to `valuesCsv`.
    bool ExportCsv(const std::string& gamesCsv, const std::string& valuesCsv);

    const std::string& Path() const { return path_; }
    // What went wrong in the last operation; empty when it succeeded.
    const std::string& LastError() const { return lastError_; }
    // Where a damaged file was moved this run; empty when none was.
    const std::string& MovedAside() const { return movedAside_; }

  private:
    bool OpenOnce(bool& damaged);
    bool Migrate(bool& damaged);
    void Close();
    bool MoveAside();
    bool Fail(const std::string& what);
    bool Exec(const char* sql);
    // Runs `body` in one transaction; on a damaged file moves it aside and tries once more.
    template <typename Body>
    bool InTransaction(const char* what, Body body);

    std::string path_;
    const nbx::Clock& clock_;
    sqlite3* db_ = nullptr;
    std::string lastError_;
    std::string movedAside_;
    int lastCode_ = 0;
};

}  // namespace learning
