// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Calendar.h"
#include "Mastery.h"
#include "Trend.h"

namespace learning {

static_assert(kConfusionAttempts >= 2 * kTrendHits, "a value's trend is read from its latest hits");

ValueFigures FiguresOf(game::Value value, const std::vector<Attempt>& hits,
                       const std::vector<Attempt>& misses, const MasteryTarget& target,
                       std::vector<Confusion>& confusions) {
    // Its latest attempts: its latest hits and latest misses, merged.
    std::vector<Attempt> attempts(hits.size() + misses.size());
    std::merge(hits.begin(), hits.end(), misses.begin(), misses.end(), attempts.begin(),
               std::greater<>());
    if (attempts.size() > static_cast<std::size_t>(kConfusionAttempts))
        attempts.resize(kConfusionAttempts);

    ValueFigures figures;
    std::vector<std::int32_t> times;
    auto over = [&](std::size_t count, int& attempted, int& hitCount) {
        times.clear();
        attempted = hitCount = 0;
        for (std::size_t i = 0; i < std::min(count, attempts.size()); ++i) {
            ++attempted;
            hitCount += attempts[i].hit;
            if (attempts[i].hit && attempts[i].readingMs >= 0)
                times.push_back(attempts[i].readingMs);
        }
        return MedianOf(times);
    };
    int attempted = 0, hitCount = 0;
    const std::int32_t masteryMedian =
        over(static_cast<std::size_t>(std::max(target.attempts, 0)), attempted, hitCount);
    figures.mastery = MasteryOf(attempted, hitCount, masteryMedian, target);
    figures.medianMs = over(kRecentAttempts, attempted, hitCount);
    figures.samples = static_cast<std::int32_t>(times.size());
    figures.attempts = attempted;
    figures.hits = hitCount;

    std::array<std::int32_t, game::Value::kCount> typed{};
    for (const Attempt& attempt : attempts) {
        // Only a hexadecimal digit typed is a confusion.
        if (!attempt.hit && attempt.typed)
            ++typed[static_cast<std::size_t>(attempt.typed->Number())];
    }
    for (int t = 0; t < game::Value::kCount; ++t) {
        const std::int32_t count = typed[static_cast<std::size_t>(t)];
        if (count >= kMinConfusionMisses)
            confusions.push_back(
                {value, game::ValueAt(t), count, static_cast<std::int32_t>(attempts.size())});
    }

    times.clear();
    for (const Attempt& hit : hits) {
        if (hit.readingMs >= 0)
            times.push_back(hit.readingMs);
    }
    JudgeTrend(times, figures.trend, figures.trendMs);
    return figures;
}

void RankConfusions(std::vector<Confusion>& confusions) {
    std::sort(confusions.begin(), confusions.end(), [](const Confusion& a, const Confusion& b) {
        // Highest rate first (compared exactly), then most evidence.
        const long long left = 1LL * a.count * b.attempts;
        const long long right = 1LL * b.count * a.attempts;
        if (left != right)
            return left > right;
        if (a.count != b.count)
            return a.count > b.count;
        return std::pair(a.intended, a.typed) < std::pair(b.intended, b.typed);
    });
    if (confusions.size() > static_cast<std::size_t>(kTopConfusions))
        confusions.resize(kTopConfusions);
}

std::optional<game::Value> NextValue(const std::array<ValueFigures, game::Value::kCount>& values,
                                     const MasteryTarget& target) {
    std::optional<game::Value> next;
    double worst = 0;
    for (int value = 0; value < game::Value::kCount; ++value) {
        const ValueFigures& figures = values[static_cast<std::size_t>(value)];
        if (figures.mastery != Mastery::Weak && figures.mastery != Mastery::Learning)
            continue;
        const double weakness =
            Weakness(figures, target) + (figures.mastery == Mastery::Weak ? 1000.0 : 0.0);
        if (!next || weakness > worst) {
            next = game::ValueAt(value);
            worst = weakness;
        }
    }
    return next;
}

void SumDays(const std::vector<DaySums>& latestFirst, std::int64_t today, Summary& summary) {
    std::vector<DayTotals> days;
    days.reserve(latestFirst.size());
    for (const DaySums& day : latestFirst) {
        const DayTotals& totals = day.totals;
        days.push_back(totals);
        summary.totals.games += totals.games;
        summary.totals.playTimeMs += totals.playTimeMs;
        summary.totals.answers += totals.answers;
        summary.totals.hits += totals.hits;
        summary.totals.practiceGames += day.practiceGames;
        if (summary.days.size() < static_cast<std::size_t>(kRecentDays))
            summary.days.push_back({totals.day, totals.games, totals.valueMeanMs});
    }
    std::reverse(summary.days.begin(), summary.days.end());
    summary.calendar = DaysFrom(days, today);
}

}  // namespace learning
