// SPDX-License-Identifier: GPL-3.0-or-later
#include "Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "Calendar.h"
#include "Mastery.h"
#include "Trend.h"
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

namespace {

// Days since 1970-01-01 of the local date at `seconds`, as SQLite's 'localtime' counts them.
std::int64_t LocalDay(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Days from the civil date (Howard Hinnant's algorithm).
    const long long year = tm.tm_year + 1900LL - (tm.tm_mon < 2 ? 1 : 0);
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long month = tm.tm_mon + 1;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + tm.tm_mday - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// One day's sums as they are added up, game by game.
struct DaySums {
    DayTotals totals;
    long long valueMeanSum = 0;  // of the games with a per-value mean
    long long valueMeans = 0;
    long long practiceGames = 0;
};

}  // namespace

// What the last load read, so that the next reads only what changed. Games are only ever added,
// or all removed: the per-day sums stay right while no other instance writes (data_version) and
// this one only saves.
struct Store::LoadCache {
    std::map<std::int64_t, DaySums> days;
    long long lastGameId = 0;  // the games up to this one are in `days`
    long long daysVersion = -1;
    // The summary last given, and what it depends on.
    std::optional<Summary> summary;
    MasteryTarget target;
    long long version = -1;
    long long changes = -1;
    std::int64_t today = 0;
};

Store::Store(std::string path, const nbx::Clock& clock)
    : path_(std::move(path)), clock_(clock), cache_(std::make_unique<LoadCache>()) {}

Store::~Store() {
    Close();
}

void Store::Close() {
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
    db_ = nullptr;
    *cache_ = LoadCache{};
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

bool Store::OpenOnce(bool& damaged) {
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
        Statement insertGame(
            db_,
            "INSERT INTO games(started_at, ended_at, ending, level, score, "
            "play_ms, answers, hits, misses, median_reading_ms, value_mean_ms, "
            "practice) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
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
            .BindOptional(10, median)
            .BindOptional(11, game.ValueMeanMs())
            .Bind(12, game.practice ? 1 : 0);
        if (!insertGame.Run())
            return false;
        const long long id = sqlite3_last_insert_rowid(db_);

        std::array<long long, game::Value::kCount> hitsPerValue{}, missesPerValue{};
        Statement insertHit(db_,
                            "INSERT INTO hits(game_id, value, copies, reading_ms, seq) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!insertHit.Ok())
            return false;
        for (const Hit& hit : game.hits) {
            if (!insertHit.Bind(1, id)
                     .Bind(2, hit.value.Number())
                     .Bind(3, hit.copies)
                     .BindOptional(4, hit.readingMs)
                     .Bind(5, hit.seq)
                     .Run())
                return false;
            ++hitsPerValue[static_cast<std::size_t>(hit.value.Number())];
        }

        Statement insertMiss(db_,
                             "INSERT INTO misses(game_id, typed, intended1, intended2, intended3, "
                             "meant, seq) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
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
            if (!insertMiss.Bind(6, miss.meant).Bind(7, miss.seq).Run())
                return false;
            if (!miss.meant)
                continue;
            ++missesPerValue[static_cast<std::size_t>(miss.meant->Number())];
            if (!countConfusion.Bind(1, miss.meant->Number()).Bind(2, typed).Run())
                return false;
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

namespace {

static_assert(kConfusionAttempts >= 2 * kTrendHits, "a value's trend is read from its latest hits");

// One attempt at a value: a hit (with its reading time, kUntimed without one) or a miss charged
// to it (with what was typed), in the order answered.
struct Attempt {
    long long game = 0;
    long long seq = 0;
    long long id = 0;
    bool hit = false;
    std::int32_t readingMs = kUntimed;
    long long typed = kTypedNoHexDigit;
    // Later answers first.
    bool operator>(const Attempt& other) const {
        return std::tie(game, seq, id) > std::tie(other.game, other.seq, other.id);
    }
};

// The figures of one value from its attempts, latest first; adds its confusions to `out`.
void Figure(game::Value value, const std::vector<Attempt>& attempts, const MasteryTarget& target,
            ValueFigures& figures, std::vector<Confusion>& out) {
    std::vector<std::int32_t> times;
    auto over = [&](std::size_t count, int& attempted, int& hits) {
        times.clear();
        attempted = hits = 0;
        for (std::size_t i = 0; i < std::min(count, attempts.size()); ++i) {
            ++attempted;
            hits += attempts[i].hit;
            if (attempts[i].hit && attempts[i].readingMs >= 0)
                times.push_back(attempts[i].readingMs);
        }
        return MedianOf(times);
    };
    int attempted = 0, hits = 0;
    const std::int32_t masteryMedian =
        over(static_cast<std::size_t>(std::max(target.attempts, 0)), attempted, hits);
    figures.mastery = MasteryOf(attempted, hits, masteryMedian, target);
    figures.medianMs = over(kRecentAttempts, attempted, hits);
    figures.samples = static_cast<std::int32_t>(times.size());
    figures.attempts = attempted;
    figures.hits = hits;

    std::array<std::int32_t, game::Value::kCount> typed{};
    for (const Attempt& attempt : attempts) {
        // Only a hexadecimal digit typed is a confusion.
        if (const auto digit = AnswerFromTypedColumn(attempt.typed).Named(); !attempt.hit && digit)
            ++typed[static_cast<std::size_t>(digit->Number())];
    }
    for (int t = 0; t < game::Value::kCount; ++t) {
        const std::int32_t count = typed[static_cast<std::size_t>(t)];
        if (count >= kMinConfusionMisses)
            out.push_back(
                {value, game::ValueAt(t), count, static_cast<std::int32_t>(attempts.size())});
    }
}

}  // namespace

bool Store::Load(Summary& summary, const MasteryTarget& target) {
    summary = Summary{};
    if (!Open())
        return false;
    if (!Exec("BEGIN"))
        return Fail(StoreError::Step::Load);
    bool ok = true;
    {
        // Another connection's commit changes data_version, this one's the count of changes.
        Statement readVersion(db_, "PRAGMA data_version");
        ok = readVersion.Ok() && readVersion.Next();
        const long long version = ok ? readVersion.Int(0) : -1;
        readVersion.Reset();
        const long long changes = sqlite3_total_changes64(db_);
        const std::int64_t today = LocalDay(clock_.CalendarSeconds());
        LoadCache& cache = *cache_;
        if (ok && cache.summary && cache.version == version && cache.changes == changes &&
            cache.today == today && cache.target == target) {
            Exec("COMMIT");
            summary = *cache.summary;
            lastError_ = {};
            return true;
        }
        cache.summary.reset();
        cache.version = version;
        cache.changes = changes;
        cache.today = today;
        cache.target = target;

        ok = ok && LoadDays(version);
        if (ok) {
            std::vector<DayTotals> latestFirst;
            for (auto day = cache.days.rbegin(); day != cache.days.rend(); ++day) {
                const DayTotals& totals = day->second.totals;
                latestFirst.push_back(totals);
                summary.totals.games += totals.games;
                summary.totals.playTimeMs += totals.playTimeMs;
                summary.totals.answers += totals.answers;
                summary.totals.hits += totals.hits;
                summary.totals.practiceGames += day->second.practiceGames;
                if (summary.days.size() < static_cast<std::size_t>(kRecentDays))
                    summary.days.push_back({totals.day, totals.games, totals.valueMeanMs});
            }
            std::reverse(summary.days.begin(), summary.days.end());
            summary.calendar = DaysFrom(latestFirst, today);
        }
        Statement allTime(db_, "SELECT value, hits, misses FROM value_totals");
        ok = ok && allTime.Ok();
        while (ok && allTime.Next()) {
            if (const auto value = game::Value::From(static_cast<int>(allTime.Int(0)))) {
                ValueFigures& figures = summary.values[static_cast<std::size_t>(value->Number())];
                figures.allHits = allTime.Int(1);
                figures.allMisses = allTime.Int(2);
            }
        }
        ok = ok && allTime.Done();

        // Each value's latest attempts: its latest hits and latest misses, merged.
        Statement recentHits(db_,
                             "SELECT game_id, coalesce(seq, -1), id, reading_ms FROM hits "
                             "WHERE value = ?1 ORDER BY game_id DESC, seq DESC, id DESC LIMIT ?2");
        Statement recentMisses(db_,
                               "SELECT game_id, coalesce(seq, -1), id, typed FROM misses "
                               "WHERE meant = ?1 ORDER BY game_id DESC, seq DESC, id DESC "
                               "LIMIT ?2");
        ok = ok && recentHits.Ok() && recentMisses.Ok();
        std::vector<Attempt> hits, misses, attempts;
        std::vector<std::int32_t> times;
        for (int value = 0; ok && value < game::Value::kCount; ++value) {
            hits.clear();
            misses.clear();
            recentHits.Bind(1, value).Bind(2, kConfusionAttempts);
            while (recentHits.Next()) {
                hits.push_back({recentHits.Int(0), recentHits.Int(1), recentHits.Int(2), true,
                                recentHits.IsNull(3)
                                    ? kUntimed
                                    : static_cast<std::int32_t>(recentHits.Int(3))});
            }
            ok = recentHits.Done();
            recentHits.Reset();
            recentMisses.Bind(1, value).Bind(2, kConfusionAttempts);
            while (ok && recentMisses.Next()) {
                misses.push_back({recentMisses.Int(0), recentMisses.Int(1), recentMisses.Int(2),
                                  false, kUntimed, recentMisses.Int(3)});
            }
            ok = ok && recentMisses.Done();
            recentMisses.Reset();
            attempts.resize(hits.size() + misses.size());
            std::merge(hits.begin(), hits.end(), misses.begin(), misses.end(), attempts.begin(),
                       std::greater<>());
            if (attempts.size() > static_cast<std::size_t>(kConfusionAttempts))
                attempts.resize(kConfusionAttempts);
            ValueFigures& figures = summary.values[static_cast<std::size_t>(value)];
            Figure(game::ValueAt(value), attempts, target, figures, summary.confusions);
            times.clear();
            for (const Attempt& hit : hits) {
                if (hit.readingMs >= 0)
                    times.push_back(hit.readingMs);
            }
            JudgeTrend(times, figures.trend, figures.trendMs);
        }
        std::sort(summary.confusions.begin(), summary.confusions.end(),
                  [](const Confusion& a, const Confusion& b) {
                      // Highest rate first (compared exactly), then most evidence.
                      const long long left = 1LL * a.count * b.attempts;
                      const long long right = 1LL * b.count * a.attempts;
                      if (left != right)
                          return left > right;
                      if (a.count != b.count)
                          return a.count > b.count;
                      return std::pair(a.intended, a.typed) < std::pair(b.intended, b.typed);
                  });
        if (summary.confusions.size() > static_cast<std::size_t>(kTopConfusions))
            summary.confusions.resize(kTopConfusions);

        // Games in which the player answered nothing (a Start pressed twice) say nothing.
        Statement games(db_,
                        "SELECT started_at, score, level FROM games "
                        "WHERE answers > 0 ORDER BY id DESC LIMIT ?1");
        ok = ok && games.Ok();
        if (ok)
            games.Bind(1, kRecentGames);
        while (ok && games.Next()) {
            summary.recentGames.push_back({games.Int(0), static_cast<std::int32_t>(games.Int(1)),
                                           static_cast<std::int32_t>(games.Int(2))});
        }
        ok = ok && games.Done();
        std::reverse(summary.recentGames.begin(), summary.recentGames.end());
    }
    if (!ok) {
        Fail(StoreError::Step::Load);
        Exec("ROLLBACK");
        *cache_ = LoadCache{};
        summary = Summary{};
        return false;
    }
    Exec("COMMIT");

    // The next value to practise: the weak ones before those still learning, the weakest first.
    double worst = 0;
    for (int value = 0; value < game::Value::kCount; ++value) {
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(value)];
        if (figures.mastery != Mastery::Weak && figures.mastery != Mastery::Learning)
            continue;
        const double weakness =
            Weakness(figures, target) + (figures.mastery == Mastery::Weak ? 1000.0 : 0.0);
        if (!summary.next || weakness > worst) {
            summary.next = game::ValueAt(value);
            worst = weakness;
        }
    }
    cache_->summary = summary;
    lastError_ = {};
    return true;
}

bool Store::LoadDays(long long dataVersion) {
    LoadCache& cache = *cache_;
    if (cache.daysVersion != dataVersion) {
        // Another instance wrote: it may have removed games, so every day is read again.
        cache.days.clear();
        cache.lastGameId = 0;
        cache.daysVersion = dataVersion;
    }
    Statement days(
        db_,
        "SELECT CAST(julianday(started_at, 'unixepoch', 'localtime', 'start of day') "
        "- 2440587.5 AS INTEGER) AS day, count(*), coalesce(sum(value_mean_ms), 0), "
        "count(value_mean_ms), sum(answers), sum(hits), sum(play_ms), max(id), sum(practice) "
        "FROM games WHERE answers > 0 AND id > ?1 GROUP BY day");
    if (!days.Ok())
        return false;
    days.Bind(1, cache.lastGameId);
    long long lastGameId = cache.lastGameId;
    while (days.Next()) {
        DaySums& sums = cache.days[days.Int(0)];
        DayTotals& totals = sums.totals;
        totals.day = days.Int(0);
        totals.games += static_cast<std::int32_t>(days.Int(1));
        sums.valueMeanSum += days.Int(2);
        sums.valueMeans += days.Int(3);
        totals.answers += days.Int(4);
        totals.hits += days.Int(5);
        totals.playTimeMs += days.Int(6);
        totals.valueMeanMs =
            sums.valueMeans > 0
                ? static_cast<std::int32_t>(std::llround(static_cast<double>(sums.valueMeanSum) /
                                                         static_cast<double>(sums.valueMeans)))
                : -1;
        sums.practiceGames += days.Int(8);
        lastGameId = std::max(lastGameId, days.Int(7));
    }
    if (!days.Done()) {
        *cache_ = LoadCache{};
        return false;
    }
    cache.lastGameId = lastGameId;
    return true;
}

bool Store::Reset() {
    *cache_ = LoadCache{};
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
    games << "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms,"
             "value_mean_ms,practice\n";
    Statement rows(db_,
                   "SELECT started_at, ended_at, ending, level, score, play_ms, answers, hits, "
                   "misses, median_reading_ms, value_mean_ms, practice FROM games ORDER BY id");
    if (!rows.Ok())
        return Fail(StoreError::Step::Export);
    while (rows.Next()) {
        games << UtcTime(rows.Int(0)) << ',' << UtcTime(rows.Int(1)) << ',' << rows.Text(2) << ','
              << rows.Int(3) << ',' << rows.Int(4) << ',' << rows.Int(5) << ',' << rows.Int(6)
              << ',' << rows.Int(7) << ',' << rows.Int(8) << ','
              << (rows.IsNull(9) ? "" : std::to_string(rows.Int(9))) << ','
              << (rows.IsNull(10) ? "" : std::to_string(rows.Int(10))) << ',' << rows.Int(11)
              << '\n';
    }
    if (!rows.Done())
        return Fail(StoreError::Step::Export);

    std::ostringstream values;
    values << "value,binary,hex,recent_attempts,recent_hits,recent_median_ms,hits,misses\n";
    for (int number = 0; number < game::Value::kCount; ++number) {
        const game::Value value = game::ValueAt(number);
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(number)];
        values << number << ',' << value.Binary() << ',' << value.HexDigit() << ','
               << figures.attempts << ',' << figures.hits << ','
               << (figures.medianMs >= 0 ? std::to_string(figures.medianMs) : "") << ','
               << figures.allHits << ',' << figures.allMisses << '\n';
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
