// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>

#include "game/Value.h"
#include "platform/Clock.h"

struct sqlite3;
struct sqlite3_stmt;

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

// One prepared statement, finalised when it goes.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const;
    Statement& Bind(int index, long long value);
    // Binds NULL for a value below zero.
    Statement& BindOptional(int index, long long value);
    Statement& Bind(int index, const std::optional<game::Value>& value);
    // The text must outlive the statement's run.
    Statement& Bind(int index, const char* text);
    // Runs a statement that returns no rows and makes it ready to run again.
    bool Run();
    // Steps to the next row; false at the end or on an error (see Done).
    bool Next();
    bool Done() const;
    long long Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    void Reset();

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = 0;
};

// The statistics tables in one SQLite file: opening it, creating or upgrading its tables, running
// transactions, and moving a file that is no database, or a damaged one, aside as
// "<file>.damaged-<date>" (never over another file) with its journal files, to begin a new one.
// Every operation reports failure by its result and LastError, never by an exception.
class Database {
  public:
    Database(std::string path, const nbx::Clock& clock);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file, creating or upgrading its tables; true when it can be used.
    bool Open();
    // Runs `body` in one transaction; on a damaged file moves it aside and tries once more.
    template <typename Body>
    bool InTransaction(StoreError::Step step, Body body);
    bool Exec(const char* sql);
    // Notes that `step` failed, with SQLite's reason; false.
    bool Fail(StoreError::Step step);

    // The open connection; null while closed.
    sqlite3* Handle() const { return db_; }
    // Counts the connections opened: figures read from an earlier one may be stale.
    long long Generation() const { return generation_; }
    long long TotalChanges() const;
    long long LastInsertId() const;

    const std::string& Path() const { return path_; }
    const StoreError& LastError() const { return lastError_; }
    void SetError(StoreError error) { lastError_ = std::move(error); }
    void ClearError() { lastError_ = {}; }
    const std::string& MovedAside() const { return movedAside_; }

  private:
    bool OpenOnce(bool& damaged);
    bool Migrate(bool& damaged);
    void Close();
    bool MoveAside();
    bool LastWasDamage() const;

    std::string path_;
    const nbx::Clock& clock_;
    sqlite3* db_ = nullptr;
    StoreError lastError_;
    std::string movedAside_;
    int lastCode_ = 0;
    long long generation_ = 0;
    // The device and inode of the file the open connection reads.
    std::optional<std::pair<dev_t, ino_t>> openedFile_;
};

template <typename Body>
bool Database::InTransaction(StoreError::Step step, Body body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Open())
            return false;
        if (!Exec("BEGIN IMMEDIATE")) {
            // Damage may show as soon as the transaction begins: the file goes aside as it would
            // for damage met in the body.
            Fail(step);
            if (!LastWasDamage() || !MoveAside())
                return false;
            continue;
        }
        if (body() && Exec("COMMIT")) {
            lastError_ = {};
            return true;
        }
        Fail(step);
        Exec("ROLLBACK");
        if (!LastWasDamage())
            return false;
        if (!MoveAside())
            return false;
    }
    return false;
}

}  // namespace learning
