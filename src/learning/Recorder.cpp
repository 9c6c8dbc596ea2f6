#include "Recorder.h"

#include <algorithm>

#include "game/GameState.h"

namespace learning {

namespace {
// Room for a long game's answers, so that recording allocates nothing while the game runs.
constexpr std::size_t kExpectedAnswers = 4096;
}  // namespace

Recorder::Recorder(const nbx::Clock& clock) : clock_(clock) {
    for (auto& column : columns_) column.reserve(kColumnCapacity + 1);
}

void Recorder::GameStarted() {
    current_ = GameRecord{};
    current_.hits.reserve(kExpectedAnswers);
    current_.misses.reserve(kExpectedAnswers);
    current_.startedAt = clock_.CalendarSeconds();
    for (auto& column : columns_) column.clear();
    lastJudgedMs_ = clock_.SteadyMs();
    recording_ = true;
}

void Recorder::ValueAdded(int column, std::int32_t value) {
    if (!recording_ || column < 0 || column > 2)
        return;
    columns_[static_cast<std::size_t>(column)].push_back(
        {static_cast<std::int8_t>(value), clock_.SteadyMs()});
}

void Recorder::InputJudged(std::int32_t value, int hits, std::span<const RemovedCopy> removed,
                           const GameState& state) {
    if (!recording_)
        return;
    const long long now = clock_.SteadyMs();
    if (hits == 0) {
        // The oldest value of each active column: what the player was most likely reading.
        Miss miss;
        miss.typed = value;
        for (std::size_t k = 0; k < 3 && static_cast<std::int32_t>(k) < state.Level; ++k) {
            if (!columns_[k].empty())
                miss.intended[k] = columns_[k].front().value;
        }
        current_.misses.push_back(miss);
    }

    // The value could be read from the moment its earliest removed copy appeared, but time spent
    // on the previous answer does not count.
    long long shownSince = now;
    int copies = 0;
    for (const RemovedCopy& copy : removed) {
        auto& column = columns_[static_cast<std::size_t>(copy.column)];
        if (copy.index < 0 || static_cast<std::size_t>(copy.index) >= column.size())
            continue;
        const auto it = column.begin() + copy.index;
        shownSince = std::min(shownSince, it->addedMs);
        column.erase(it);
        ++copies;
    }
    if (hits > 0) {
        const long long since = std::max(shownSince, lastJudgedMs_);
        current_.hits.push_back({static_cast<std::int8_t>(value), static_cast<std::int8_t>(copies),
                                 static_cast<std::int32_t>(std::max(0LL, now - since))});
    }
    lastJudgedMs_ = now;
}

void Recorder::GameEnded(GameEnd how, const GameState& state) {
    if (!recording_)
        return;
    recording_ = false;
    current_.endedAt = clock_.CalendarSeconds();
    current_.end = how;
    current_.level = state.Level;
    current_.score = state.Score;
    current_.playTimeMs = state.PlayTime;
    for (const auto& column : columns_) {
        for (const Copy& copy : column) {
            if (copy.value >= 0 && copy.value < 16)
                ++current_.leftOver[static_cast<std::size_t>(copy.value)];
        }
    }
    GameRecord finished = std::move(current_);
    current_ = GameRecord{};
    if (OnGameRecorded)
        OnGameRecorded(std::move(finished));
}

}  // namespace learning
