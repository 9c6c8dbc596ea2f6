// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace learning {

namespace {
// Room for a long game's answers, so that recording allocates nothing while the game runs.
constexpr std::size_t kExpectedAnswers = 4096;
}  // namespace

Recorder::Recorder(const nbx::Clock& clock) : clock_(clock) {
    arrivals_.reserve(game::kColumns * game::kColumnCapacity);
    pending_.reserve(kExpectedAnswers);
}

namespace {
// The one value the oldest copies of the active columns show; none when they differ or there
// are none.
std::optional<game::Value> SoleOldest(const Miss& miss) {
    std::optional<game::Value> sole;
    for (const std::optional<game::Value>& value : miss.intended) {
        if (!value)
            continue;
        if (sole && *sole != *value)
            return std::nullopt;
        sole = value;
    }
    return sole;
}
}  // namespace

void Recorder::SettleMisses(std::optional<game::Value> value, long long shownSince,
                            long long nowMs) {
    // Back from the hit: each miss within the window of the answer after it, typed while the
    // value was on the board, was a try at that value.
    std::size_t retried = pending_.size();
    long long next = nowMs;
    while (value && retried > 0) {
        const Pending& miss = pending_[retried - 1];
        if (next - miss.atMs > kRetryWindowMs || shownSince > miss.atMs)
            break;
        current_.misses[miss.index].meant = value;
        next = miss.atMs;
        --retried;
    }
    for (std::size_t i = 0; i < retried; ++i) {
        Miss& miss = current_.misses[pending_[i].index];
        miss.meant = SoleOldest(miss);
    }
    pending_.clear();
}

void Recorder::NoteSuspect(const game::Judged& judged, const game::Game& g, long long nowMs) {
    // The copies the answer took first, one per column: an older value than all of them may have
    // been what the player was reading.
    std::uint32_t earliest = std::numeric_limits<std::uint32_t>::max();
    for (const game::Removed& taken : judged.Copies().first(static_cast<std::size_t>(judged.hits)))
        earliest = std::min(earliest, taken.entry.serial);
    Suspect suspect{current_.hits.size() - 1, nowMs, {}, {}};
    suspect.asMiss.typed = judged.answer;
    suspect.asMiss.seq = current_.hits.back().seq;
    for (int k = 0; k < game::kColumns; ++k) {
        const game::Column& column = g.Columns[static_cast<std::size_t>(k)];
        if (!g.Active(k) || column.Empty())
            continue;
        suspect.asMiss.intended[static_cast<std::size_t>(k)] = column[0].value;
        if (column[0].serial < earliest)
            suspect.olderSerials[static_cast<std::size_t>(k)] = column[0].serial;
    }
    if (std::ranges::any_of(suspect.olderSerials,
                            [](const auto& serial) { return serial.has_value(); }))
        suspect_ = suspect;
}

void Recorder::SettleSuspect(const game::Judged& judged, long long nowMs) {
    const std::optional<Suspect> suspect = std::exchange(suspect_, std::nullopt);
    if (!suspect || judged.hits == 0 || nowMs - suspect->atMs > kRetryWindowMs)
        return;
    const bool olderTaken = std::ranges::any_of(judged.Copies(), [&](const game::Removed& copy) {
        return std::ranges::find(suspect->olderSerials, copy.entry.serial) !=
               suspect->olderSerials.end();
    });
    if (!olderTaken || suspect->hit + 1 != current_.hits.size())
        return;
    Miss miss = suspect->asMiss;
    miss.meant = judged.answer.Named();
    current_.hits.pop_back();
    current_.misses.push_back(miss);
}

void Recorder::GamePaused(const game::Game& /*g*/) {
    if (recording_)
        pausedAtMs_ = clock_.SteadyMs();
}

void Recorder::GameResumed(const game::Game& /*g*/) {
    if (!recording_ || !pausedAtMs_)
        return;
    // A pause is no reading time: every moment kept moves on by the time the game stood still.
    const long long paused = clock_.SteadyMs() - *pausedAtMs_;
    pausedAtMs_.reset();
    lastJudgedMs_ += paused;
    for (Arrival& arrival : arrivals_) arrival.atMs += paused;
    for (Pending& miss : pending_) miss.atMs += paused;
    if (suspect_)
        suspect_->atMs += paused;
}

void Recorder::GameStarted(const game::Game& g) {
    pausedAtMs_.reset();
    current_ = GameRecord{};
    current_.hits.reserve(kExpectedAnswers);
    current_.misses.reserve(kExpectedAnswers);
    current_.startedAt = clock_.CalendarSeconds();
    current_.practice = g.Practice.has_value();
    arrivals_.clear();
    pending_.clear();
    suspect_.reset();
    lastJudgedMs_ = clock_.SteadyMs();
    recording_ = true;
}

void Recorder::ValueAdded(const game::Placed& placed, const game::Game& /*g*/) {
    if (!recording_)
        return;
    arrivals_.push_back({placed.entry.serial, clock_.SteadyMs()});
}

std::optional<long long> Recorder::TakeArrival(std::uint32_t serial) {
    const auto found = std::ranges::find(arrivals_, serial, &Arrival::serial);
    if (found == arrivals_.end())
        return std::nullopt;
    const long long at = found->atMs;
    *found = arrivals_.back();
    arrivals_.pop_back();
    return at;
}

void Recorder::AnswerJudged(const game::Judged& judged, const game::Game& g) {
    if (!recording_ || !judged.ran)
        return;
    const long long now = clock_.SteadyMs();
    SettleSuspect(judged, now);
    const auto seq = static_cast<std::int32_t>(current_.hits.size() + current_.misses.size());
    if (judged.hits == 0) {
        // The oldest value of each active column: what the player was most likely reading.
        Miss miss;
        miss.typed = judged.answer;
        miss.seq = seq;
        for (int k = 0; k < game::kColumns; ++k) {
            const game::Column& column = g.Columns[static_cast<std::size_t>(k)];
            if (g.Active(k) && !column.Empty())
                miss.intended[static_cast<std::size_t>(k)] = column[0].value;
        }
        pending_.push_back({current_.misses.size(), now});
        current_.misses.push_back(miss);
    }

    // The value could be read from the moment its earliest removed copy appeared, but time spent
    // on the previous answer does not count.
    long long shownSince = now;
    for (const game::Removed& copy : judged.Copies()) {
        if (const auto arrived = TakeArrival(copy.entry.serial))
            shownSince = std::min(shownSince, *arrived);
    }
    const auto& value = judged.answer.Named();
    if (judged.hits > 0 && value) {
        SettleMisses(value, shownSince, now);
        const long long since = std::max(shownSince, lastJudgedMs_);
        const long long readingMs = std::max(0LL, now - since);
        current_.hits.push_back(
            {*value, static_cast<std::int8_t>(judged.Copies().size()),
             readingMs > kLongestReadingMs ? kUntimed : static_cast<std::int32_t>(readingMs), seq});
        NoteSuspect(judged, g, now);
    }
    lastJudgedMs_ = now;
}

void Recorder::GameEnded(game::GameEnd how, const game::Game& g) {
    if (!recording_)
        return;
    recording_ = false;
    suspect_.reset();
    SettleMisses(std::nullopt, 0, 0);
    current_.endedAt = clock_.CalendarSeconds();
    current_.end = how;
    current_.level = g.Level;
    current_.score = g.Score;
    current_.playTimeMs = g.PlayTime;
    for (const game::Column& column : g.Columns) {
        for (const game::Entry& entry : column.Entries())
            ++current_.leftOver[static_cast<std::size_t>(entry.value.Number())];
    }
    arrivals_.clear();
    GameRecord finished = std::move(current_);
    current_ = GameRecord{};
    if (OnGameRecorded)
        OnGameRecorded(std::move(finished));
}

}  // namespace learning
