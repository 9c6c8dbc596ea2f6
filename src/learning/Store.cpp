#include "Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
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
};
static_assert(std::size(kMigrations) == kSchemaVersion);

const char* EndingName(game::GameEnd end) {
    switch (end) {
        case game::GameEnd::Over:
            return "over";
        case game::GameEnd::Dropped:
            return "dropped";
        case game::GameEnd::Closed:
            return "closed";
    }
    return "over";
}

// The misses' and confusions' `typed` column: the value's number, or -1 for a key that is no
// hexadecimal digit. The one place where an answer meets that number, both ways.
constexpr long long kTypedNoHexDigit = -1;
long long TypedColumn(const game::Answer& typed) {
    return typed.Named() ? typed.Named()->Number() : kTypedNoHexDigit;
}
game::Answer AnswerFromTypedColumn(long long typed) {
    return typed >= 0 && typed < game::Value::kCount
               ? game::Answer::FromNumber(static_cast<int>(typed))
               : game::Answer::NotAHexDigit();
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A calendar time in UTC for a CSV file, unambiguous in any time zone ("2026-12-17T05:22:33Z").
std::string UtcTime(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// One prepared statement, finalised when it goes.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return code_ == SQLITE_OK; }
    Statement& Bind(int index, long long value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    Statement& BindOptional(int index, long long value) {
        if (value < 0)
            sqlite3_bind_null(stmt_, index);
        else
            sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::optional<game::Value>& value) {
        if (value)
            sqlite3_bind_int64(stmt_, index, value->Number());
        else
            sqlite3_bind_null(stmt_, index);
        return *this;
    }
    Statement& Bind(int index, const char* text) {
        sqlite3_bind_text(stmt_, index, text, -1, SQLITE_STATIC);
        return *this;
    }
    // Runs a statement that returns no rows and makes it ready to run again.
    bool Run() {
        const int code = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        return code == SQLITE_DONE;
    }
    // Steps to the next row; false at the end or on an error (see Done).
    bool Next() {
        code_ = sqlite3_step(stmt_);
        return code_ == SQLITE_ROW;
    }
    bool Done() const { return code_ == SQLITE_DONE; }
    long long Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    void Reset() { sqlite3_reset(stmt_); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

}  // namespace

Store::Store(std::string path, const nbx::Clock& clock) : path_(std::move(path)), clock_(clock) {}

Store::~Store() {
    Close();
}

void Store::Close() {
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Store::Fail(StoreError::Step step) {
    lastCode_ = db_ != nullptr ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    lastError_ = {step, path_, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(lastCode_)};
    return false;
}

bool Store::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Store::Open() {
    if (db_ != nullptr)
        return true;
    bool damaged = false;
    if (OpenOnce(damaged))
        return true;
    if (!damaged || !MoveAside())
        return false;
    return OpenOnce(damaged);
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
}

// Run as root in a folder of another user (the player's, with sudo keeping HOME), the database
// is that user's, as the score file is: a link planted in place of one of its files is not
// followed, and a new file is made the folder owner's before SQLite opens it. SQLite gives its
// journal files the database file's owner itself. Empty when all is well, else why not.
std::string PrepareForRoot(const std::string& path) {
    struct stat folder = {};
    if (geteuid() != 0 || stat(FolderOf(path).c_str(), &folder) != 0 || folder.st_uid == 0)
        return {};
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        struct stat status = {};
        const std::string file = path + suffix;
        if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return "\"" + file + "\" is no regular file, so it was not opened";
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? std::string() : std::string(std::strerror(errno));
    const bool given = fchown(fd, folder.st_uid, folder.st_gid) == 0;
    close(fd);
    if (!given) {
        unlink(path.c_str());
        return "It cannot be given to the folder's owner";
    }
    return {};
}

}  // namespace

bool Store::OpenOnce(bool& damaged) {
    lastError_ = {};
    lastCode_ = SQLITE_OK;
    if (const std::string refused = PrepareForRoot(path_); !refused.empty()) {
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
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (!Migrate(damaged)) {
        Close();
        return false;
    }
    return true;
}

bool Store::Migrate(bool& damaged) {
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

bool Store::MoveAside() {
    Close();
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

template <typename Body>
bool Store::InTransaction(StoreError::Step step, Body body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Open())
            return false;
        if (!Exec("BEGIN IMMEDIATE"))
            return Fail(step);
        if (body() && Exec("COMMIT")) {
            lastError_ = {};
            return true;
        }
        Fail(step);
        Exec("ROLLBACK");
        if (!IsDamage(lastCode_))
            return false;
        if (!MoveAside())
            return false;
    }
    return false;
}

bool Store::Save(const GameRecord& game) {
    return InTransaction(StoreError::Step::Save, [&] {
        Statement insertGame(db_,
                             "INSERT INTO games(started_at, ended_at, ending, level, score, "
                             "play_ms, answers, hits, misses, median_reading_ms) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        if (!insertGame.Ok())
            return false;
        const std::int32_t median = game.MedianReadingMs();
        insertGame.Bind(1, game.startedAt)
            .Bind(2, game.endedAt)
            .Bind(3, EndingName(game.end))
            .Bind(4, game.level)
            .Bind(5, game.score)
            .Bind(6, game.playTimeMs)
            .Bind(7, game.Answers())
            .Bind(8, static_cast<long long>(game.hits.size()))
            .Bind(9, static_cast<long long>(game.misses.size()))
            .BindOptional(10, median);
        if (!insertGame.Run())
            return false;
        const long long id = sqlite3_last_insert_rowid(db_);

        std::array<long long, game::Value::kCount> hitsPerValue{}, missesPerValue{};
        Statement insertHit(db_,
                            "INSERT INTO hits(game_id, value, copies, reading_ms) "
                            "VALUES (?1, ?2, ?3, ?4)");
        if (!insertHit.Ok())
            return false;
        for (const Hit& hit : game.hits) {
            if (!insertHit.Bind(1, id)
                     .Bind(2, hit.value.Number())
                     .Bind(3, hit.copies)
                     .Bind(4, hit.readingMs)
                     .Run())
                return false;
            ++hitsPerValue[static_cast<std::size_t>(hit.value.Number())];
        }

        Statement insertMiss(db_,
                             "INSERT INTO misses(game_id, typed, intended1, intended2, intended3) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)");
        Statement countConfusion(
            db_,
            "INSERT INTO confusions(intended, typed, count) VALUES (?1, ?2, 1) "
            "ON CONFLICT(intended, typed) DO UPDATE SET count = count + 1");
        if (!insertMiss.Ok() || !countConfusion.Ok())
            return false;
        for (const Miss& miss : game.misses) {
            const long long typed = TypedColumn(miss.typed);
            insertMiss.Bind(1, id).Bind(2, typed);
            for (int k = 0; k < game::kColumns; ++k)
                insertMiss.Bind(3 + k, miss.intended[static_cast<std::size_t>(k)]);
            if (!insertMiss.Run())
                return false;
            // A value standing oldest in two columns was still meant only once.
            std::set<game::Value> intended;
            for (const std::optional<game::Value>& value : miss.intended) {
                if (value)
                    intended.insert(*value);
            }
            for (const game::Value value : intended) {
                ++missesPerValue[static_cast<std::size_t>(value.Number())];
                if (!countConfusion.Bind(1, value.Number()).Bind(2, typed).Run())
                    return false;
            }
        }

        Statement insertLeft(db_,
                             "INSERT INTO left_over(game_id, value, count) VALUES (?1, ?2, ?3)");
        Statement addTotals(db_,
                            "INSERT INTO value_totals(value, hits, misses, left_over) "
                            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT(value) DO UPDATE SET "
                            "hits = hits + ?2, misses = misses + ?3, left_over = left_over + ?4");
        if (!insertLeft.Ok() || !addTotals.Ok())
            return false;
        for (int value = 0; value < game::Value::kCount; ++value) {
            const auto v = static_cast<std::size_t>(value);
            if (game.leftOver[v] > 0 &&
                !insertLeft.Bind(1, id).Bind(2, value).Bind(3, game.leftOver[v]).Run())
                return false;
            if (!addTotals.Bind(1, value)
                     .Bind(2, hitsPerValue[v])
                     .Bind(3, missesPerValue[v])
                     .Bind(4, game.leftOver[v])
                     .Run())
                return false;
        }
        return true;
    });
}

bool Store::Load(Summary& summary) {
    summary = Summary{};
    if (!Open())
        return false;
    if (!Exec("BEGIN"))
        return Fail(StoreError::Step::Load);
    bool ok = true;
    {
        Statement totals(db_,
                         "SELECT count(*), coalesce(sum(play_ms), 0), coalesce(sum(answers), 0), "
                         "coalesce(sum(hits), 0) FROM games");
        ok = totals.Ok() && totals.Next();
        if (ok)
            summary.totals = {totals.Int(0), totals.Int(1), totals.Int(2), totals.Int(3)};

        Statement recentHits(db_,
                             "SELECT reading_ms FROM hits WHERE value = ?1 ORDER BY id DESC "
                             "LIMIT ?2");
        ok = ok && recentHits.Ok();
        std::vector<std::int32_t> times;
        for (int value = 0; ok && value < game::Value::kCount; ++value) {
            recentHits.Bind(1, value).Bind(2, kRecentHitsPerValue);
            times.clear();
            while (recentHits.Next()) times.push_back(static_cast<std::int32_t>(recentHits.Int(0)));
            ok = recentHits.Done();
            recentHits.Reset();
            ValueFigures& figures = summary.values[static_cast<std::size_t>(value)];
            figures.samples = static_cast<std::int32_t>(times.size());
            figures.medianMs = MedianOf(times);
        }

        Statement misses(db_, "SELECT value, misses FROM value_totals");
        ok = ok && misses.Ok();
        while (ok && misses.Next()) {
            if (const auto value = game::Value::From(static_cast<int>(misses.Int(0))))
                summary.values[static_cast<std::size_t>(value->Number())].misses = misses.Int(1);
        }
        ok = ok && misses.Done();

        // Only a hexadecimal digit typed is a confusion: a key that is no digit is kept as the
        // number TypedColumn gives it, outside 0 to 15.
        Statement confusions(db_,
                             "SELECT intended, typed, count FROM confusions "
                             "WHERE typed BETWEEN 0 AND 15 ORDER BY count DESC, intended, typed "
                             "LIMIT ?1");
        ok = ok && confusions.Ok();
        if (ok)
            confusions.Bind(1, kTopConfusions);
        while (ok && confusions.Next()) {
            const auto intended = game::Value::From(static_cast<int>(confusions.Int(0)));
            const auto typed = AnswerFromTypedColumn(confusions.Int(1)).Named();
            if (intended && typed)
                summary.confusions.push_back({*intended, *typed, confusions.Int(2)});
        }
        ok = ok && confusions.Done();

        // Games in which the player answered nothing (a Start pressed twice) say nothing.
        Statement games(db_,
                        "SELECT started_at, score, level, median_reading_ms FROM games "
                        "WHERE answers > 0 ORDER BY id DESC LIMIT ?1");
        ok = ok && games.Ok();
        if (ok)
            games.Bind(1, kRecentGames);
        while (ok && games.Next()) {
            summary.recentGames.push_back(
                {games.Int(0), static_cast<std::int32_t>(games.Int(1)),
                 static_cast<std::int32_t>(games.Int(2)),
                 games.IsNull(3) ? -1 : static_cast<std::int32_t>(games.Int(3))});
        }
        ok = ok && games.Done();
        std::reverse(summary.recentGames.begin(), summary.recentGames.end());
    }
    if (!ok) {
        Fail(StoreError::Step::Load);
        Exec("ROLLBACK");
        summary = Summary{};
        return false;
    }
    Exec("COMMIT");
    lastError_ = {};
    return true;
}

bool Store::Reset() {
    return InTransaction(StoreError::Step::Reset, [&] {
        return Exec(
            "DELETE FROM hits; DELETE FROM misses; DELETE FROM left_over; "
            "DELETE FROM confusions; DELETE FROM value_totals; DELETE FROM games;");
    });
}

bool Store::ExportCsv(const std::string& gamesCsv, const std::string& valuesCsv) {
    Summary summary;
    if (!Load(summary))
        return false;
    // Both files are made in memory first; each then replaces its former file in one step.
    std::ostringstream games;
    games << "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms\n";
    Statement rows(db_,
                   "SELECT started_at, ended_at, ending, level, score, play_ms, answers, hits, "
                   "misses, median_reading_ms FROM games ORDER BY id");
    if (!rows.Ok())
        return Fail(StoreError::Step::Export);
    while (rows.Next()) {
        games << UtcTime(rows.Int(0)) << ',' << UtcTime(rows.Int(1)) << ',' << rows.Text(2) << ','
              << rows.Int(3) << ',' << rows.Int(4) << ',' << rows.Int(5) << ',' << rows.Int(6)
              << ',' << rows.Int(7) << ',' << rows.Int(8) << ','
              << (rows.IsNull(9) ? "" : std::to_string(rows.Int(9))) << '\n';
    }
    if (!rows.Done())
        return Fail(StoreError::Step::Export);

    std::ostringstream values;
    values << "value,binary,hex,median_reading_ms,recent_hits,misses\n";
    for (int number = 0; number < game::Value::kCount; ++number) {
        const game::Value value = game::ValueAt(number);
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(number)];
        values << number << ',' << value.Binary() << ',' << value.HexDigit() << ','
               << (figures.medianMs >= 0 ? std::to_string(figures.medianMs) : "") << ','
               << figures.samples << ',' << figures.misses << '\n';
    }

    for (const auto& [path, bytes] :
         {std::pair{&gamesCsv, games.str()}, std::pair{&valuesCsv, values.str()}}) {
        try {
            nbx::WriteFileAtomically(*path, bytes);
        } catch (const std::runtime_error& e) {
            lastError_ = {StoreError::Step::WriteExport, *path, e.what()};
            return false;
        }
    }
    lastError_ = {};
    return true;
}

}  // namespace learning
