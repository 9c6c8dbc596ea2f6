// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/FileAccess.h"

namespace learning {

namespace {

// Each step takes the tables from the version before it to its own; a new layout appends one.
const char* const kMigrations[] = {
    // 0 -> 1: games, their hits, misses and left-over values, and running sums per value.
    R"(CREATE TABLE games(
         id INTEGER PRIMARY KEY,
         started_at INTEGER NOT NULL,
         ended_at INTEGER NOT NULL,
         ending TEXT NOT NULL CHECK (ending IN ('over', 'dropped', 'closed')),
         level INTEGER NOT NULL,
         score INTEGER NOT NULL,
         play_ms INTEGER NOT NULL,
         answers INTEGER NOT NULL,
         hits INTEGER NOT NULL,
         misses INTEGER NOT NULL,
         median_reading_ms INTEGER);
       CREATE TABLE hits(
         id INTEGER PRIMARY KEY,
         game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
         value INTEGER NOT NULL,
         copies INTEGER NOT NULL,
         reading_ms INTEGER NOT NULL);
       CREATE INDEX hits_by_value ON hits(value);
       CREATE TABLE misses(
         id INTEGER PRIMARY KEY,
         game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
         typed INTEGER NOT NULL,
         intended1 INTEGER, intended2 INTEGER, intended3 INTEGER);
       CREATE TABLE left_over(
         game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
         value INTEGER NOT NULL,
         count INTEGER NOT NULL,
         PRIMARY KEY (game_id, value)) WITHOUT ROWID;
       CREATE TABLE confusions(
         intended INTEGER NOT NULL,
         typed INTEGER NOT NULL,
         count INTEGER NOT NULL,
         PRIMARY KEY (intended, typed)) WITHOUT ROWID;
       CREATE TABLE value_totals(
         value INTEGER PRIMARY KEY,
         hits INTEGER NOT NULL DEFAULT 0,
         misses INTEGER NOT NULL DEFAULT 0,
         left_over INTEGER NOT NULL DEFAULT 0);)",
    // 1 -> 2: each miss charged to at most one value (`meant`), answers numbered within their
    // game (`seq`), readings over ten seconds kept without a time, and each game's per-value
    // mean reading time. A layout-1 miss is charged to its oldest value when every active column
    // showed the same one, else to none; the confusion and miss counts follow from that.
    R"(ALTER TABLE games ADD COLUMN value_mean_ms INTEGER;
       ALTER TABLE misses ADD COLUMN meant INTEGER;
       ALTER TABLE misses ADD COLUMN seq INTEGER;
       UPDATE misses SET meant = oldest FROM (
         SELECT id AS miss, coalesce(intended1, intended2, intended3) AS oldest FROM misses) AS o
         WHERE o.miss = misses.id AND o.oldest IS NOT NULL AND coalesce(intended1, o.oldest) = o.oldest
           AND coalesce(intended2, o.oldest) = o.oldest AND coalesce(intended3, o.oldest) = o.oldest;
       CREATE INDEX misses_by_meant ON misses(meant, game_id, seq);
       CREATE TABLE hits_v2(
         id INTEGER PRIMARY KEY,
         game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
         value INTEGER NOT NULL,
         copies INTEGER NOT NULL,
         reading_ms INTEGER,
         seq INTEGER);
       INSERT INTO hits_v2(id, game_id, value, copies, reading_ms)
         SELECT id, game_id, value, copies,
                CASE WHEN reading_ms > 10000 THEN NULL ELSE reading_ms END FROM hits;
       DROP TABLE hits;
       ALTER TABLE hits_v2 RENAME TO hits;
       CREATE INDEX hits_by_value ON hits(value, game_id, seq);
       CREATE INDEX hits_by_game ON hits(game_id);
       CREATE INDEX misses_by_game ON misses(game_id);
       DELETE FROM confusions;
       INSERT INTO confusions(intended, typed, count)
         SELECT meant, typed, count(*) FROM misses WHERE meant IS NOT NULL GROUP BY meant, typed;
       UPDATE value_totals SET misses = (SELECT count(*) FROM misses WHERE meant = value);
       UPDATE games SET median_reading_ms = NULL;
       UPDATE games SET median_reading_ms = m.median FROM (
         SELECT game_id, reading_ms AS median
         FROM (SELECT game_id, reading_ms,
                      row_number() OVER (PARTITION BY game_id ORDER BY reading_ms) AS r,
                      count(*) OVER (PARTITION BY game_id) AS c
               FROM hits WHERE reading_ms IS NOT NULL)
         WHERE r = (c + 1) / 2) AS m
       WHERE m.game_id = games.id;
       UPDATE games SET value_mean_ms = per_game.mean FROM (
         SELECT game_id, CAST(round(avg(reading_ms)) AS INTEGER) AS mean, count(*) AS n
         FROM (SELECT game_id, value, reading_ms,
                      row_number() OVER (PARTITION BY game_id, value ORDER BY reading_ms) AS r,
                      count(*) OVER (PARTITION BY game_id, value) AS c
               FROM hits WHERE reading_ms IS NOT NULL)
         WHERE r = (c + 1) / 2 GROUP BY game_id) AS per_game
       WHERE per_game.game_id = games.id AND per_game.n = 16;)",
    // 2 -> 3: practice games marked; every earlier game was a ranked one.
    R"(ALTER TABLE games ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;)",
};
static_assert(std::size(kMigrations) == kSchemaVersion);

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The last statement that failed on this thread, with SQLite's code and words at that moment:
// statements finalised after it (as the scope that ran them ends) set the connection's error back
// to "not an error" before the failure is noted.
struct StatementFailure {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string message;
};
thread_local StatementFailure lastStatementFailure;

void NoteStatementFailure(sqlite3* db) {
    if (db != nullptr)
        lastStatementFailure = {db, sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) {
    code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (code_ != SQLITE_OK)
        NoteStatementFailure(db);
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

bool Statement::Ok() const {
    return code_ == SQLITE_OK;
}

Statement& Statement::Bind(int index, long long value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::BindOptional(int index, long long value) {
    if (value < 0)
        sqlite3_bind_null(stmt_, index);
    else
        sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<game::Value>& value) {
    if (value)
        sqlite3_bind_int64(stmt_, index, value->Number());
    else
        sqlite3_bind_null(stmt_, index);
    return *this;
}

Statement& Statement::Bind(int index, const char* text) {
    sqlite3_bind_text(stmt_, index, text, -1, SQLITE_STATIC);
    return *this;
}

bool Statement::Run() {
    const int code = sqlite3_step(stmt_);
    if (code != SQLITE_DONE)
        NoteStatementFailure(sqlite3_db_handle(stmt_));
    sqlite3_reset(stmt_);
    return code == SQLITE_DONE;
}

bool Statement::Next() {
    code_ = sqlite3_step(stmt_);
    if (code_ != SQLITE_ROW && code_ != SQLITE_DONE)
        NoteStatementFailure(sqlite3_db_handle(stmt_));
    return code_ == SQLITE_ROW;
}

bool Statement::Done() const {
    return code_ == SQLITE_DONE;
}

long long Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
}

Database::Database(std::string path, const nbx::Clock& clock)
    : path_(std::move(path)), clock_(clock) {}

Database::~Database() {
    Close();
}

void Database::Close() {
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Database::Fail(StoreError::Step step) {
    lastCode_ = db_ != nullptr ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    lastError_ = {step, path_, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(lastCode_)};
    // The connection no longer says what failed: the failing statement noted it.
    if (db_ != nullptr && lastCode_ == SQLITE_OK && lastStatementFailure.db == db_ &&
        lastStatementFailure.code != SQLITE_OK) {
        lastCode_ = lastStatementFailure.code;
        lastError_.reason = lastStatementFailure.message;
    }
    lastStatementFailure = {};
    return false;
}

bool Database::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

long long Database::TotalChanges() const {
    return db_ != nullptr ? sqlite3_total_changes64(db_) : 0;
}

long long Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool Database::LastWasDamage() const {
    return IsDamage(lastCode_);
}

bool Database::Open() {
    if (db_ != nullptr)
        return true;
    bool damaged = false;
    if (OpenOnce(damaged))
        return true;
    if (!damaged || !MoveAside())
        return false;
    return OpenOnce(damaged);
}

bool Database::OpenOnce(bool& damaged) {
    lastError_ = {};
    lastCode_ = SQLITE_OK;
    if (const std::string refused = nbx::PrepareFileForRoot(path_, {"-wal", "-shm", "-journal"});
        !refused.empty()) {
        lastCode_ = SQLITE_CANTOPEN;
        lastError_ = {StoreError::Step::Open, path_, refused};
        return false;
    }
    // As root, a link swapped in after the look above is refused by SQLite itself.
    const int code = sqlite3_open_v2(
        path_.c_str(), &db_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (geteuid() == 0 ? SQLITE_OPEN_NOFOLLOW : 0),
        nullptr);
    if (code != SQLITE_OK) {
        Fail(StoreError::Step::Open);
        Close();
        return false;
    }
    // The file this connection reads: only it may be moved aside when found damaged.
    struct stat opened = {};
    openedFile_ = stat(path_.c_str(), &opened) == 0
                      ? std::optional<std::pair<dev_t, ino_t>>({opened.st_dev, opened.st_ino})
                      : std::nullopt;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (!Migrate(damaged)) {
        Close();
        return false;
    }
    ++generation_;
    return true;
}

bool Database::Migrate(bool& damaged) {
    int version = 0;
    {
        Statement read(db_, "PRAGMA user_version");
        if (!read.Ok() || !read.Next()) {
            Fail(StoreError::Step::Read);
            damaged = IsDamage(lastCode_);
            return false;
        }
        version = static_cast<int>(read.Int(0));
    }
    // No build writes a version below zero: the file is damaged, or another program's.
    if (version < 0) {
        lastCode_ = SQLITE_NOTADB;
        lastError_ = {StoreError::Step::Read, path_,
                      "Unknown layout version " + std::to_string(version)};
        damaged = true;
        return false;
    }
    if (version > kSchemaVersion) {
        lastCode_ = SQLITE_ERROR;
        lastError_ = {StoreError::Step::NewerLayout, path_, {}, version};
        return false;
    }
    // WAL lets the window read while a game is written, and a second instance wait less; in WAL
    // mode NORMAL synchronisation cannot corrupt the file and spares a disk flush per game.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec("PRAGMA foreign_keys=ON")) {
        Fail(StoreError::Step::Prepare);
        damaged = IsDamage(lastCode_);
        return false;
    }
    if (version == kSchemaVersion)
        return true;
    if (!Exec("BEGIN IMMEDIATE"))
        return Fail(StoreError::Step::Upgrade);
    // Another instance may have set the tables up while this one waited for the lock.
    {
        Statement read(db_, "PRAGMA user_version");
        if (read.Ok() && read.Next())
            version = static_cast<int>(read.Int(0));
    }
    if (version >= kSchemaVersion || version < 0) {
        // Set up, or spoilt, by another copy meanwhile: the next open looks again.
        return Exec("COMMIT") || Fail(StoreError::Step::Upgrade);
    }
    bool ok = true;
    for (int step = version; ok && step < kSchemaVersion; ++step) ok = Exec(kMigrations[step]);
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    ok = ok && Exec(setVersion.c_str()) && Exec("COMMIT");
    if (!ok) {
        Fail(StoreError::Step::Upgrade);
        damaged = IsDamage(lastCode_);
        Exec("ROLLBACK");
    }
    return ok;
}

bool Database::MoveAside() {
    Close();
    // Another copy found the same file damaged and moved it aside first, and may have begun a
    // new one at the path since: what is there now is opened, never moved.
    struct stat now = {};
    if (openedFile_ && (lstat(path_.c_str(), &now) != 0 || now.st_dev != openedFile_->first ||
                        now.st_ino != openedFile_->second))
        return true;
    std::string aside;
    try {
        aside = nbx::MoveAside(path_, ".damaged-" + nbx::FileTimeStamp(clock_.CalendarSeconds()));
        // The journal files belong to the damaged file: they take its new name, never over
        // another file. Left behind, a journal would be read into the new database.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string journal = path_ + suffix;
            std::error_code error;
            if (!std::filesystem::exists(std::filesystem::symlink_status(journal, error)))
                continue;
            if (!nbx::RenameUnlessTaken(journal, aside + suffix))
                nbx::MoveAside(journal, aside.substr(path_.size()));
        }
    } catch (const std::system_error& e) {
        lastError_ = {StoreError::Step::MoveAside, aside.empty() ? path_ : aside, e.what()};
        if (!aside.empty())
            movedAside_ = aside;
        return false;
    }
    movedAside_ = aside;
    return true;
}

}  // namespace learning
