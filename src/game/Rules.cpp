// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

#include <algorithm>
#include <limits>

namespace game {

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

EndMessage EndMessageFor(std::int32_t level, std::int32_t tickCount) {
    return {std::clamp(level, 1, 3), std::clamp(tickCount / kTicksPerStage, 0, 3)};
}

namespace {

// The interval of speed stage `stage` (0 to 3) at the game's level. A practice game with a pace
// runs the same stages scaled to it, held within the game's range of intervals.
std::int32_t StageInterval(const Game& g, std::int32_t stage) {
    const std::int32_t interval = BaseInterval - stage * SpeedStep * g.Level;
    const std::optional<std::int32_t> pace = g.Practice ? g.Practice->Pace() : std::nullopt;
    if (!pace)
        return interval;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{interval} * *pace / BaseInterval, kFastestInterval, BaseInterval));
}

}  // namespace

Started Start(Game& g) {
    const Started started{g.Running};
    g.CurrentFace = Face::Happy;
    g.Ended.reset();
    for (Column& column : g.Columns) column.Clear();
    g.Interval = BaseInterval;
    g.TickCount = 0;
    g.PlayTime = 0;
    g.Score = 0;
    g.Level = 1;
    g.Running = true;
    g.Paused = false;
    if (g.Practice) {
        g.Practice->Restart();
        g.Interval = StageInterval(g, 0);
    }
    return started;
}

bool Pause(Game& g) {
    if (!g.Running || g.Paused)
        return false;
    g.Paused = true;
    return true;
}

bool Resume(Game& g) {
    if (!g.Paused)
        return false;
    g.Paused = false;
    return true;
}

namespace {

void ApplySpeedStage(Game& g) {
    const std::int32_t stage = g.TickCount / kTicksPerStage;  // 1 to 3 for ticks 20 to 79
    if (stage >= 1 && stage <= 3)
        g.Interval = StageInterval(g, stage);
}

// At level 3 the tick count is not reset, so every tick past the 80th comes here again: the level
// stays 3, the interval stays where the last speed stage left it, and a score at or below zero
// keeps halving towards zero until the game ends.
bool LevelUp(Game& g) {
    const std::int32_t before = g.Level;
    if (g.Level < 3) {
        g.TickCount = 0;
        g.Interval = StageInterval(g, 0);
    }
    g.Level = std::min(g.Level + 1, 3);
    if (g.Score <= 0)
        g.Score /= 2;
    return g.Level != before;
}

// Which values the active columns hold.
Drill::OnBoard ValuesOnBoard(const Game& g) {
    Drill::OnBoard onBoard{};
    for (int k = 0; k < g.Level && k < kColumns; ++k) {
        const Column& column = g.Columns[static_cast<std::size_t>(k)];
        for (int i = 0; i < column.Size(); ++i)
            onBoard[static_cast<std::size_t>(column[i].value.Number())] = true;
    }
    return onBoard;
}

// One draw names both the column and the value; a practice game draws the column, then asks its
// drill for the value, telling it what is on the board.
std::optional<Placed> Spawn(Game& g, Random& random) {
    int k = 0;
    Value value;
    if (g.Practice) {
        k = random.Below(g.Level);
        value = g.Practice->Next(random, ValuesOnBoard(g));
    } else {
        const std::int32_t n = random.Below(16 * g.Level);
        k = n / 16;
        value = ValueAt(n % 16);
    }
    const Entry entry{value, g.NextSerial};
    if (!g.Columns[static_cast<std::size_t>(k)].Append(entry)) {
        g.Running = false;
        return std::nullopt;
    }
    ++g.NextSerial;
    return Placed{k, entry};
}

// The value that has waited longest at the top of an active column; none on an empty board.
std::optional<Value> OldestOnBoard(const Game& g) {
    std::optional<Entry> oldest;
    for (int k = 0; k < g.Level && k < kColumns; ++k) {
        const Column& column = g.Columns[static_cast<std::size_t>(k)];
        if (!column.Empty() && (!oldest || column[0].serial < oldest->serial))
            oldest = column[0];
    }
    return oldest ? std::optional(oldest->value) : std::nullopt;
}

}  // namespace

Ticked Tick(Game& g, Random& random) {
    Ticked ticked;
    if (!g.Running || g.Paused)
        return ticked;
    ticked.ran = true;
    g.CurrentFace = Face::Tick;
    g.PlayTime = SaturatingAdd(g.PlayTime, g.Interval);
    g.TickCount = SaturatingAdd(g.TickCount, 1);
    ApplySpeedStage(g);
    if (g.TickCount >= kTicksPerLevel)
        ticked.levelRose = LevelUp(g);
    ticked.added = Spawn(g, random);
    if (std::ranges::any_of(g.Columns, &Column::Full)) {
        g.Running = false;
        g.Ended = EndMessageFor(g.Level, g.TickCount);
        ticked.over = true;
    }
    return ticked;
}

Judged Judge(Game& g, Answer answer) {
    Judged judged;
    judged.answer = answer;
    if (!g.Running || g.Paused)
        return judged;
    judged.ran = true;

    const std::optional<Value> value = answer.Named();
    if (value) {
        for (int k = 0; k < kColumns; ++k) {
            if (const auto entry = g.Columns[static_cast<std::size_t>(k)].RemoveOldest(*value)) {
                judged.Add({k, *entry});
                ++judged.hits;
            }
        }
    }

    static constexpr std::int32_t kPoints[] = {-2, 1, 2, 3};
    const int hits = judged.hits;
    judged.points = hits <= 1 ? kPoints[hits] : kPoints[hits] * g.Level;
    g.Score = SaturatingAdd(g.Score, judged.points);

    // The chain clears every remaining copy from each column that took part in a full sweep.
    if (g.Rensa && hits >= 2) {
        const bool chainSecond = (hits == 2 && g.Level == 2) || (hits == 3 && g.Level == 3);
        const std::array<bool, kColumns> chained{true, chainSecond, hits == 3};
        for (int k = 0; k < kColumns; ++k) {
            if (!chained[static_cast<std::size_t>(k)])
                continue;
            Column& column = g.Columns[static_cast<std::size_t>(k)];
            while (const auto entry = column.RemoveOldest(*value)) judged.Add({k, *entry});
        }
    }

    g.CurrentFace = hits == 0 ? Face::Miss : hits == 1 ? Face::Happy : Face::Chain;
    g.Mark = g.Score < 0 ? ScoreMark::Negative : ScoreMark::NotNegative;
    if (g.Practice) {
        // A miss is taken as a misreading of the value that has waited longest.
        const std::optional<Value> missed = hits == 0 ? OldestOnBoard(g) : std::nullopt;
        if (missed)
            g.Practice->Missed(*missed);
        return judged;
    }
    if (g.Score > g.HighScore)
        g.HighScore = g.Score;
    return judged;
}

}  // namespace game
