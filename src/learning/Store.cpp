// SPDX-License-Identifier: GPL-3.0-or-later
#include "Store.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Figures.h"
#include "platform/FileAccess.h"

namespace learning {

namespace {

// Keeps finished games in an SQLite database and reads the statistics back. Saving writes a game,
// its answers and the running totals in one transaction, so that they agree. Loading returns the
// last summary while nothing it depends on has changed; otherwise it adds the new games to cached
// sums per day and works out each value's figures again. That cache belongs to one connection and
// is dropped when a load fails or the statistics are reset. The CSV export starts from a load and
// then reads the games row by row.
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
// Any number outside the values' range, not only -1, reads as a key that is no hexadecimal digit,
// so FromNumber is given valid numbers only.
game::Answer AnswerFromTypedColumn(long long typed) {
    return typed >= 0 && typed < game::Value::kCount
               ? game::Answer::FromNumber(static_cast<int>(typed))
               : game::Answer::NotAHexDigit();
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

// Days since 1970-01-01 of the local date at `seconds`, as SQLite's 'localtime' counts them.
std::int64_t LocalDay(long long seconds) {
    // Uses the local zone as LOCAL_DAY does in the queries. Today's number and the games' days are
    // compared with each other, so both must change at the same local midnight.
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Days from the civil date (Howard Hinnant's algorithm).
    const long long year = tm.tm_year + 1900LL - (tm.tm_mon < 2 ? 1 : 0);
    // An era is 400 years. The adjustment by 399 makes the division round down for negative years
    // too, where C++ would round towards zero.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long month = tm.tm_mon + 1;
    // Counts from 1 March, which puts a leap day at the end of the year: 1 March gives 0, 1 April
    // (153 + 2) / 5 = 31, and 1 January (1530 + 2) / 5 = 306.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + tm.tm_mday - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the year is 1969, so the era is 4 and the day of the era 135080: 4 * 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The local day of a game `g`, in days since 1970-01-01.
#define LOCAL_DAY                                                                            \
    "CAST(julianday(g.started_at, 'unixepoch', 'localtime', 'start of day') - 2440587.5 AS " \
    "INTEGER)"

// One day's sums as they are added up, game by game.
struct DayRows {
    DaySums sums;
    // The sum and the count are kept instead of a mean, so that games read later can be merged
    // without weighting an earlier mean.
    long long valueMeanSum = 0;  // of the games with a per-value mean
    long long valueMeans = 0;
};

}  // namespace

// What the last load read, so that the next reads only what changed. Games are only ever added,
// or all removed: the per-day sums stay right while no other instance writes (data_version) and
// this one only saves.
struct Store::LoadCache {
    // Starts at -1, as do the versions below, so that an empty cache is not taken for one already
    // filled.
    long long generation = -1;  // the connection the figures were read from
    // Ordered by day, which lets LoadFigures walk it backwards to get the latest day first.
    std::map<std::int64_t, DayRows> days;
    long long lastGameId = 0;  // the games up to this one are in `days`
    long long daysVersion = -1;
    // The summary last given, and what it depends on.
    std::optional<Summary> summary;
    // From here on, the keys of the kept summary: it is given again only when all four match.
    MasteryTarget target;
    long long version = -1;
    long long changes = -1;
    std::int64_t today = 0;
};

Store::Store(std::string path, const nbx::Clock& clock)
    : db_(std::move(path), clock), clock_(clock), cache_(std::make_unique<LoadCache>()) {}

// Defined here, where LoadCache is complete: the unique_ptr to it could not be destroyed from a
// place that sees only its forward declaration.
Store::~Store() = default;

bool Store::Open() {
    return db_.Open();
}

Store::LoadCache& Store::Cache() {
    // SQLite's data_version can be compared only within one connection, so a new connection has to
    // start with an empty cache.
    if (cache_->generation != db_.Generation()) {
        *cache_ = LoadCache{};
        cache_->generation = db_.Generation();
    }
    return *cache_;
}

bool Store::Save(const GameRecord& game) {
    // Each failed statement returns false at once, so the body reports success only after every
    // row and total of the game is written.
    return db_.InTransaction(StoreError::Step::Save, [&] {
        Statement insertGame(
            db_.Handle(),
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
        // Taken before the other inserts, since SQLite's last row id moves on with each of them.
        // The rows below all refer to the game by it.
        const long long id = db_.LastInsertId();

        // Counted here while the answers are written, so that each value's totals need a single
        // update at the end.
        std::array<long long, game::Value::kCount> hitsPerValue{}, missesPerValue{};
        Statement insertHit(db_.Handle(),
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

        Statement insertMiss(db_.Handle(),
                             "INSERT INTO misses(game_id, typed, intended1, intended2, intended3, "
                             "meant, seq) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        // Adds a row for a pair seen for the first time and raises its count afterwards. The
        // conflict clause needs the pair of intended and typed to be unique in the table.
        Statement countConfusion(
            db_.Handle(),
            "INSERT INTO confusions(intended, typed, count) VALUES (?1, ?2, 1) "
            "ON CONFLICT(intended, typed) DO UPDATE SET count = count + 1");
        if (!insertMiss.Ok() || !countConfusion.Ok())
            return false;
        for (const Miss& miss : game.misses) {
            const long long typed = TypedColumn(miss.typed);
            insertMiss.Bind(1, id).Bind(2, typed);
            // Fills parameters 3 to 5, so the number of columns is tied to the three intended
            // fields in the SQL; `meant` follows as parameter 6.
            for (int k = 0; k < game::kColumns; ++k)
                insertMiss.Bind(3 + k, miss.intended[static_cast<std::size_t>(k)]);
            if (!insertMiss.Bind(6, miss.meant).Bind(7, miss.seq).Run())
                return false;
            // A miss charged to no value keeps its own row but enters neither the confusions nor
            // the totals, so the values' misses can add up to less than the game's.
            if (!miss.meant)
                continue;
            ++missesPerValue[static_cast<std::size_t>(miss.meant->Number())];
            if (!countConfusion.Bind(1, miss.meant->Number()).Bind(2, typed).Run())
                return false;
        }

        Statement insertLeft(db_.Handle(),
                             "INSERT INTO left_over(game_id, value, count) VALUES (?1, ?2, ?3)");
        Statement addTotals(db_.Handle(),
                            "INSERT INTO value_totals(value, hits, misses, left_over) "
                            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT(value) DO UPDATE SET "
                            "hits = hits + ?2, misses = misses + ?3, left_over = left_over + ?4");
        if (!insertLeft.Ok() || !addTotals.Ok())
            return false;
        // The totals are updated for every value, even by zeros, whereas left_over gets a row only
        // for a value that was still on the board.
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

bool Store::Load(Summary& summary, const MasteryTarget& target) {
    summary = Summary{};
    if (!Open())
        return false;
    // One transaction gives all the reads the same snapshot: another instance's save cannot fall
    // between the sums per day and the figures per value.
    if (!db_.Exec("BEGIN"))
        return db_.Fail(StoreError::Step::Load);
    if (!LoadFigures(summary, target)) {
        // Noted before the rollback, because SQLite keeps only the latest call's error and the
        // rollback is a call of its own.
        db_.Fail(StoreError::Step::Load);
        db_.Exec("ROLLBACK");
        *cache_ = LoadCache{};
        // A failure can come after some parts are filled in; the caller gets an empty summary, not
        // a partial one.
        summary = Summary{};
        return false;
    }
    db_.Exec("COMMIT");
    db_.ClearError();
    return true;
}

bool Store::LoadFigures(Summary& summary, const MasteryTarget& target) {
    // Another connection's commit changes data_version, this one's the count of changes.
    Statement readVersion(db_.Handle(), "PRAGMA data_version");
    if (!readVersion.Ok() || !readVersion.Next())
        return false;
    const long long version = readVersion.Int(0);
    readVersion.Reset();
    const long long changes = db_.TotalChanges();
    const std::int64_t today = LocalDay(clock_.CalendarSeconds());
    LoadCache& cache = Cache();
    // The day is compared as well because the reviews due depend on it: past midnight the summary
    // is out of date even though no game was added.
    if (cache.summary && cache.version == version && cache.changes == changes &&
        cache.today == today && cache.target == target) {
        summary = *cache.summary;
        return true;
    }
    // The keys are about to change, so the summary that belonged to the old ones goes first. A new
    // one is stored only at the end, once every read has succeeded.
    cache.summary.reset();
    cache.version = version;
    cache.changes = changes;
    cache.today = today;
    cache.target = target;

    // Takes the data version but not the count of changes: this instance's own saves are found by
    // their higher game ids.
    if (!LoadDays(version))
        return false;
    std::vector<DaySums> latestFirst;
    for (auto day = cache.days.rbegin(); day != cache.days.rend(); ++day)
        latestFirst.push_back(day->second.sums);
    SumDays(latestFirst, today, summary);

    Statement allTime(db_.Handle(), "SELECT value, hits, misses FROM value_totals");
    if (!allTime.Ok())
        return false;
    std::array<std::pair<std::int64_t, std::int64_t>, game::Value::kCount> counts{};
    while (allTime.Next()) {
        // A stored number that is no value is passed over, and a value without a row keeps its
        // zeros.
        if (const auto value = game::Value::From(static_cast<int>(allTime.Int(0))))
            counts[static_cast<std::size_t>(value->Number())] = {allTime.Int(1), allTime.Int(2)};
    }
    // The loop also ends when a step fails, so only Done shows that all rows were read.
    if (!allTime.Done())
        return false;

    // Each value's latest hits and latest misses.
    // With the local day of each one's game.
    Statement recentHits(db_.Handle(),
                         "SELECT h.game_id, coalesce(h.seq, -1), h.id, h.reading_ms, " LOCAL_DAY
                         " FROM hits AS h JOIN games AS g ON g.id = h.game_id WHERE h.value = ?1 "
                         "ORDER BY h.game_id DESC, h.seq DESC, h.id DESC LIMIT ?2");
    // A missing seq reads as -1. That agrees with the ordering, since SQLite sorts nulls last in
    // descending order; the row id then decides between equals.
    Statement recentMisses(db_.Handle(),
                           "SELECT m.game_id, coalesce(m.seq, -1), m.id, m.typed, " LOCAL_DAY
                           " FROM misses AS m JOIN games AS g ON g.id = m.game_id "
                           "WHERE m.meant = ?1 ORDER BY m.game_id DESC, m.seq DESC, m.id DESC "
                           "LIMIT ?2");
    if (!recentHits.Ok() || !recentMisses.Ok())
        return false;
    std::vector<Attempt> hits, misses;
    std::array<std::vector<ValueDay>, game::Value::kCount> valueDays;
    for (int value = 0; value < game::Value::kCount; ++value) {
        hits.clear();
        misses.clear();
        // Up to this many hits and as many misses are read. Whatever their mix, the value's latest
        // kConfusionAttempts attempts are then among them: those can hold no more than that number
        // of either kind.
        recentHits.Bind(1, value).Bind(2, kConfusionAttempts);
        while (recentHits.Next()) {
            hits.push_back(
                {recentHits.Int(0), recentHits.Int(1), recentHits.Int(2), true,
                 recentHits.IsNull(3) ? kUntimed : static_cast<std::int32_t>(recentHits.Int(3)),
                 std::nullopt, recentHits.Int(4)});
        }
        // The outcome is taken before Reset ends the query. Reset runs on failure too, and SQLite
        // needs it before the next value can be bound.
        const bool hitsRead = recentHits.Done();
        recentHits.Reset();
        if (!hitsRead)
            return false;
        recentMisses.Bind(1, value).Bind(2, kConfusionAttempts);
        while (recentMisses.Next()) {
            // A typed key that was no hexadecimal digit comes back without a value, just as
            // TypedColumn stored it.
            misses.push_back({recentMisses.Int(0), recentMisses.Int(1), recentMisses.Int(2), false,
                              kUntimed, AnswerFromTypedColumn(recentMisses.Int(3)).Named(),
                              recentMisses.Int(4)});
        }
        const bool missesRead = recentMisses.Done();
        recentMisses.Reset();
        if (!missesRead)
            return false;
        const auto v = static_cast<std::size_t>(value);
        ValueFigures& figures = summary.values[v];
        figures = FiguresOf(game::ValueAt(value), hits, misses, target, summary.confusions,
                            &summary.contrasted);
        // Set after FiguresOf, whose result replaces the whole of `figures`; set any earlier, the
        // all-time counts would be lost.
        figures.allHits = counts[v].first;
        figures.allMisses = counts[v].second;
        // Built from the rows just read, so a value's reviews reach back only as far as its latest
        // hits and misses do.
        valueDays[v] = DaysOf(hits, misses);
    }
    // Both lists are passed to FiguresOf for every value, so they can be ranked only after the
    // loop. PracticeDrill takes a value's first contrasted pair as its partner, which makes this
    // order matter.
    RankConfusions(summary.confusions);
    RankConfusions(summary.contrasted);
    summary.dueToday = DueForReview(valueDays, today, target);
    // The check for an empty list must come first, as back() needs an element. With no days
    // played, nothing counts as all mastered.
    summary.allMastered =
        !summary.days.empty() && AllMastered(summary.values, summary.days.back().day);

    // Games in which the player answered nothing (a Start pressed twice) say nothing.
    Statement games(db_.Handle(),
                    "SELECT started_at, score, level FROM games "
                    "WHERE answers > 0 ORDER BY id DESC LIMIT ?1");
    if (!games.Ok())
        return false;
    games.Bind(1, kRecentGames);
    while (games.Next()) {
        summary.recentGames.push_back({games.Int(0), static_cast<std::int32_t>(games.Int(1)),
                                       static_cast<std::int32_t>(games.Int(2))});
    }
    if (!games.Done())
        return false;
    // The query runs newest first so that its limit keeps the latest games; turning them round
    // puts the oldest first.
    std::reverse(summary.recentGames.begin(), summary.recentGames.end());

    summary.next = NextValue(summary.values, target);
    // Copied last, so that the kept summary also holds the recent games and the next value.
    cache.summary = summary;
    return true;
}

bool Store::LoadDays(long long dataVersion) {
    LoadCache& cache = Cache();
    // This connection's own saves leave data_version as it is, so after them the sums stay and
    // only games above lastGameId are read.
    if (cache.daysVersion != dataVersion) {
        // Another instance wrote: it may have removed games, so every day is read again.
        cache.days.clear();
        cache.lastGameId = 0;
        cache.daysVersion = dataVersion;
    }
    Statement days(
        db_.Handle(),
        "SELECT " LOCAL_DAY
        " AS day, count(*), coalesce(sum(value_mean_ms), 0), "
        "count(value_mean_ms), sum(answers), sum(hits), sum(play_ms), max(id), sum(practice) "
        "FROM games AS g WHERE answers > 0 AND id > ?1 GROUP BY day");
    if (!days.Ok())
        return false;
    days.Bind(1, cache.lastGameId);
    long long lastGameId = cache.lastGameId;
    while (days.Next()) {
        // Creates the day at its first game. A day already there is added to, which is why the
        // counts below use += and why a game must not be read twice.
        DayRows& rows = cache.days[days.Int(0)];
        DayTotals& totals = rows.sums.totals;
        totals.day = days.Int(0);
        totals.games += static_cast<std::int32_t>(days.Int(1));
        rows.valueMeanSum += days.Int(2);
        rows.valueMeans += days.Int(3);
        totals.answers += days.Int(4);
        totals.hits += days.Int(5);
        totals.playTimeMs += days.Int(6);
        // Averages over the games that have a mean. Means of 400 and 600 give 1000 / 2 = 500; a
        // later game of 800 makes it 1800 / 3 = 600. A day without any gets -1.
        totals.valueMeanMs =
            rows.valueMeans > 0
                ? static_cast<std::int32_t>(std::llround(static_cast<double>(rows.valueMeanSum) /
                                                         static_cast<double>(rows.valueMeans)))
                : -1;
        rows.sums.practiceGames += days.Int(8);
        // The rows are grouped by day and need not come in id order, so the highest id is sought
        // over all of them.
        lastGameId = std::max(lastGameId, days.Int(7));
    }
    // Some days may already have been added to while lastGameId has not moved. Keeping them would
    // count those games twice at the next load, so the whole cache goes.
    if (!days.Done()) {
        *cache_ = LoadCache{};
        return false;
    }
    cache.lastGameId = lastGameId;
    return true;
}

// The cache has to be dropped by hand: deletes made by this connection do not change the
// data_version it sees, so LoadDays would keep the sums of the removed games. If the deletion
// fails, the only cost is a full read at the next load.
bool Store::Reset() {
    *cache_ = LoadCache{};
    return db_.InTransaction(StoreError::Step::Reset, [&] {
        return db_.Exec(
            "DELETE FROM hits; DELETE FROM misses; DELETE FROM left_over; "
            "DELETE FROM confusions; DELETE FROM value_totals; DELETE FROM games;");
    });
}

bool Store::ExportCsv(const std::string& gamesCsv, const std::string& valuesCsv) {
    Summary summary;
    // Called without a target, so the default one applies. The recent figures in the values file
    // come from this summary.
    if (!Load(summary))
        return false;
    // Both files are made in memory first; each then replaces its former file in one step.
    std::ostringstream games;
    games << "started,ended,ending,level,score,play_ms,answers,hits,misses,median_reading_ms,"
             "value_mean_ms,practice\n";
    Statement rows(db_.Handle(),
                   "SELECT started_at, ended_at, ending, level, score, play_ms, answers, hits, "
                   "misses, median_reading_ms, value_mean_ms, practice FROM games ORDER BY id");
    if (!rows.Ok())
        return db_.Fail(StoreError::Step::Export);
    while (rows.Next()) {
        // The ending is one of the plain words from EndingName, so no field needs quoting. A
        // median or mean that is null becomes an empty field, not a zero.
        games << UtcTime(rows.Int(0)) << ',' << UtcTime(rows.Int(1)) << ',' << rows.Text(2) << ','
              << rows.Int(3) << ',' << rows.Int(4) << ',' << rows.Int(5) << ',' << rows.Int(6)
              << ',' << rows.Int(7) << ',' << rows.Int(8) << ','
              << (rows.IsNull(9) ? "" : std::to_string(rows.Int(9))) << ','
              << (rows.IsNull(10) ? "" : std::to_string(rows.Int(10))) << ',' << rows.Int(11)
              << '\n';
    }
    if (!rows.Done())
        return db_.Fail(StoreError::Step::Export);

    std::ostringstream values;
    values << "value,binary,hex,recent_attempts,recent_hits,recent_median_ms,hits,misses\n";
    for (int number = 0; number < game::Value::kCount; ++number) {
        const game::Value value = game::ValueAt(number);
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(number)];
        // The recent columns cover only the latest attempts, while the last two count every game.
        // A median of -1 is left empty.
        values << number << ',' << value.Binary() << ',' << value.HexDigit() << ','
               << figures.attempts << ',' << figures.hits << ','
               << (figures.medianMs >= 0 ? std::to_string(figures.medianMs) : "") << ','
               << figures.allHits << ',' << figures.allMisses << '\n';
    }

    // The games file is written first, so when the values file fails the new games file is already
    // in place.
    for (const auto& [path, bytes] :
         {std::pair{&gamesCsv, games.str()}, std::pair{&valuesCsv, values.str()}}) {
        try {
            nbx::WriteFileAtomically(*path, bytes);
        } catch (const std::runtime_error& e) {
            // Turns the exception into the store's own error, with the path that failed, so
            // callers only have to look at the returned bool and the error.
            db_.SetError({StoreError::Step::WriteExport, *path, e.what()});
            return false;
        }
    }
    db_.ClearError();
    return true;
}

}  // namespace learning
