// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePlayer.h"

#include <algorithm>
#include <utility>

namespace nbx {

GamePlayer::GamePlayer(long long calendarSeconds, std::uint64_t seed) : clock_(calendarSeconds) {
    random_.Seed(seed);
}

// Plays one game as a sequence of two kinds of events, ticks and the reader's answers, taking
// whichever is due first. Clock and random generator are not reset here, so a further game carries
// on from where the last one left them.
void GamePlayer::Play(Reader& reader, std::optional<game::Drill> practice,
                      std::optional<long long> closeAfterMs) {
    game_.Practice = std::move(practice);
    game::Start(game_);
    recorder_.GameStarted(game_);
    const long long startMs = clock_.NowMs();
    long long nextTick = startMs + game_.Interval;
    std::optional<Reading> reading;
    while (game_.Running) {
        // Tested between events and strictly: with a limit of 1000, a game at exactly 1000 ms goes
        // on.
        if (closeAfterMs && clock_.NowMs() - startMs > *closeAfterMs) {
            game_.Running = false;
            recorder_.GameEnded(game::GameEnd::Closed, game_);
            break;
        }
        // A pending reading survives ticks, so a value that arrives meanwhile does not distract
        // the reader.
        if (!reading)
            reading = ReadOldest(reader);
        // When both fall on the same millisecond, the tick goes first.
        if (reading && reading->atMs < nextTick) {
            To(reading->atMs);
            reading = Answer(reader, *reading);
            continue;
        }
        To(nextTick);
        const game::Ticked ticked = game::Tick(game_, random_);
        if (ticked.added) {
            arrivedAt_[ticked.added->entry.serial] = clock_.NowMs();
            recorder_.ValueAdded(*ticked.added, game_);
            reader.Added(*ticked.added);
        }
        if (ticked.over)
            recorder_.GameEnded(game::GameEnd::Over, game_);
        // The interval is read anew after each tick, so a change made by an answer counts only
        // from the next tick on.
        nextTick = clock_.NowMs() + game_.Interval;
    }
    arrivedAt_.clear();
}

std::optional<GamePlayer::Reading> GamePlayer::ReadOldest(Reader& reader) {
    const game::Entry* oldest = nullptr;
    // Compares just the first entry of each column in play: with serials 12, 9 and 15 at the
    // front, the one with 9 is read.
    for (int k = 0; k < game_.Level; ++k) {
        const game::Column& column = game_.Columns[static_cast<std::size_t>(k)];
        if (!column.Empty() && (oldest == nullptr || column[0].serial < oldest->serial))
            oldest = &column[0];
    }
    if (oldest == nullptr)
        return std::nullopt;
    const int value = oldest->value.Number();
    const long long from = std::max<long long>(clock_.NowMs(), arrivedAt_[oldest->serial]);
    return Reading{from + reader.ReadMs(value), value, false};
}

std::optional<GamePlayer::Reading> GamePlayer::Answer(Reader& reader, const Reading& reading) {
    // The second attempt types the value itself without asking the reader. If 11 is first typed as
    // 12, a new reading of 11 follows, and that one is always right, so there is at most one
    // retry.
    const int typed = reading.again ? reading.value : reader.Type(reading.value);
    const game::Judged judged = game::Judge(game_, game::Answer::FromNumber(typed));
    recorder_.AnswerJudged(judged, game_);
    reader.Judged(reading.value, typed, reading.again, judged);
    if (typed == reading.value || !game_.Running)
        return std::nullopt;
    return Reading{clock_.NowMs() + reader.ReadMs(reading.value), reading.value, true};
}

}  // namespace nbx
