// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Calendar.h"
#include "Mastery.h"
#include "Trend.h"

namespace learning {

static_assert(kConfusionAttempts >= 2 * kTrendHits, "a value's trend is read from its latest hits");

namespace {

// One bound of Wilson's score interval: the upper for z above zero, the lower below.
double Wilson(int successes, int trials, double z) {
    if (trials <= 0)
        return z < 0 ? 0.0 : 1.0;
    const double n = trials;
    const double p = successes / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = std::abs(z) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return std::clamp(centre + (z < 0 ? -half : half), 0.0, 1.0);
}

// A run of attempts: how many, how many hit, and the median of the timed hits (-1 without any).
struct Tally {
    int attempts = 0;
    int hits = 0;
    std::int32_t medianMs = -1;
};

// The tally of the attempts from `first` to `last`; `times` is left holding their timed hits.
template <typename It>
Tally TallyOf(It first, It last, std::vector<std::int32_t>& times) {
    Tally tally;
    times.clear();
    for (; first != last; ++first) {
        ++tally.attempts;
        tally.hits += first->hit;
        if (first->hit && first->readingMs >= 0)
            times.push_back(first->readingMs);
    }
    tally.medianMs = MedianOf(times);
    return tally;
}

}  // namespace

double LowerBound(int successes, int trials, double z) {
    return Wilson(successes, trials, -z);
}

double UpperBound(int successes, int trials, double z) {
    return Wilson(successes, trials, z);
}

double ChanceOfAtLeast(int count, int trials, double rate) {
    if (count <= 0)
        return 1.0;
    if (count > trials || rate <= 0)
        return 0.0;
    if (rate >= 1)
        return 1.0;
    // One minus the chance of fewer, each term from the one before.
    double term = std::pow(1 - rate, trials);
    double fewer = 0;
    for (int i = 0; i < count; ++i) {
        fewer += term;
        term *= static_cast<double>(trials - i) / (i + 1) * rate / (1 - rate);
    }
    return std::max(0.0, 1.0 - fewer);
}

namespace {

// The timed hits since a value's mastery was reached, as evidence that it is read within the
// time target.
struct Evidence {
    int timed = 0;
    int withinTime = 0;

    void Add(const Attempt& attempt, const MasteryTarget& target) {
        if (attempt.hit && attempt.readingMs >= 0) {
            ++timed;
            withinTime += attempt.readingMs <= target.medianMs;
        }
    }
    // The median within the time target beyond chance: the lower bound at kConfirmConfidenceZ of
    // the share of timed hits within it is over one half.
    bool BeyondChance() const { return LowerBound(withinTime, timed, kConfirmConfidenceZ) > 0.5; }
};

}  // namespace

MasteryVerdict JudgeMastery(const std::vector<Attempt>& oldestFirst, const MasteryTarget& target) {
    const auto window = static_cast<std::size_t>(std::max(target.attempts, 1));
    const int enough = std::max(target.attempts, kMinSamples);
    bool mastered = false;
    bool confirmed = false;
    Evidence sinceReached;
    // The first of the days that have all ended mastered, up to the latest; -1 when the last
    // day ended otherwise.
    std::int64_t runFrom = -1;
    std::size_t reachedFrom = 0;  // the first of the attempts that reached it
    std::vector<std::int32_t> times;
    times.reserve(window);
    const auto at = [&oldestFirst](std::size_t i) {
        return oldestFirst.begin() + static_cast<std::ptrdiff_t>(i);
    };
    for (std::size_t end = 1; end <= oldestFirst.size(); ++end) {
        const std::size_t begin = end > window ? end - window : 0;
        const Tally latest = TallyOf(at(begin), at(end), times);
        const std::int32_t median = latest.medianMs;
        if (!mastered) {
            mastered = latest.attempts >= enough && median >= 0 && median <= target.medianMs &&
                       static_cast<double>(latest.hits) / latest.attempts >= target.accuracy;
            reachedFrom = begin;
            sinceReached = {};
            if (mastered)
                for (auto it = at(begin); it != at(end); ++it) sinceReached.Add(*it, target);
        } else {
            // Accuracy is judged over twice as many attempts once reached (those since the ones
            // that reached it): a few misses close together are no clear evidence.
            const std::size_t from = std::max(end > 2 * window ? end - 2 * window : 0, reachedFrom);
            const int longer = static_cast<int>(end - from);
            const int longerHits = static_cast<int>(std::count_if(
                at(from), at(end), [](const Attempt& attempt) { return attempt.hit; }));
            if (median > target.medianMs * (1 + kLeaveSlowerBy) ||
                UpperBound(longerHits, longer, kLeaveConfidenceZ) < target.accuracy)
                mastered = false;
            sinceReached.Add(oldestFirst[end - 1], target);
        }
        confirmed = mastered && (confirmed || sinceReached.BeyondChance());
        // The state at the end of each day decides whether the run of mastered days goes on.
        const std::int64_t day = oldestFirst[end - 1].day;
        if (end == oldestFirst.size() || oldestFirst[end].day != day) {
            if (!mastered)
                runFrom = -1;
            else if (runFrom < 0)
                runFrom = day;
        }
    }
    return {mastered, confirmed, mastered ? runFrom : -1};
}

namespace {

// A value's latest attempts, latest first: its latest hits and latest misses, merged.
std::vector<Attempt> Merged(const std::vector<Attempt>& hits, const std::vector<Attempt>& misses) {
    std::vector<Attempt> attempts(hits.size() + misses.size());
    std::merge(hits.begin(), hits.end(), misses.begin(), misses.end(), attempts.begin(),
               std::greater<>());
    if (attempts.size() > static_cast<std::size_t>(kConfusionAttempts))
        attempts.resize(kConfusionAttempts);
    return attempts;
}

}  // namespace

ValueFigures FiguresOf(game::Value value, const std::vector<Attempt>& hits,
                       const std::vector<Attempt>& misses, const MasteryTarget& target,
                       std::vector<Confusion>& confusions, std::vector<Confusion>* contrasted) {
    const std::vector<Attempt> attempts = Merged(hits, misses);

    ValueFigures figures;
    std::vector<std::int32_t> times;
    // The latest `count` attempts.
    auto latest = [&](int count) {
        const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), attempts.size());
        return TallyOf(attempts.begin(), attempts.begin() + static_cast<std::ptrdiff_t>(n), times);
    };
    const Tally forMastery = latest(target.attempts);
    const std::vector<Attempt> oldestFirst(attempts.rbegin(), attempts.rend());
    const MasteryVerdict verdict = JudgeMastery(oldestFirst, target);
    figures.mastery = verdict.mastered ? Mastery::Mastered
                                       : MasteryOf(forMastery.attempts, forMastery.hits,
                                                   forMastery.medianMs, target);
    figures.masteredSince = verdict.since;
    figures.masteryConfirmed = verdict.confirmed;
    const Tally shown = latest(kRecentAttempts);
    figures.medianMs = shown.medianMs;
    figures.samples = static_cast<std::int32_t>(times.size());
    figures.attempts = shown.attempts;
    figures.hits = shown.hits;

    // Over the recent attempts only: a confusion fades as the value is practised, and one seen
    // long ago says little of how often it happens now.
    std::array<std::int32_t, game::Value::kCount> typed{};
    const std::size_t recent = std::min(attempts.size(), static_cast<std::size_t>(kRecentAttempts));
    for (std::size_t i = 0; i < recent; ++i) {
        // Only a hexadecimal digit typed is a confusion.
        if (!attempts[i].hit && attempts[i].typed)
            ++typed[static_cast<std::size_t>(attempts[i].typed->Number())];
    }
    const auto all = static_cast<std::int32_t>(recent);
    for (int t = 0; t < game::Value::kCount; ++t) {
        const std::int32_t count = typed[static_cast<std::size_t>(t)];
        if (count < kMinConfusionMisses)
            continue;
        const Confusion confusion{value, game::ValueAt(t), count, all};
        if (ChanceOfAtLeast(count, all, kSlipRate) < kMixUpFalseAlarm / kMixUpPairs)
            confusions.push_back(confusion);
        if (contrasted && LowerBound(count, all, kContrastConfidenceZ) > kSlipRate)
            contrasted->push_back(confusion);
    }

    times.clear();
    for (const Attempt& hit : hits) {
        if (hit.readingMs >= 0)
            times.push_back(hit.readingMs);
    }
    JudgeTrend(times, figures.trend, figures.trendMs);
    return figures;
}

std::vector<ValueDay> DaysOf(const std::vector<Attempt>& hits, const std::vector<Attempt>& misses) {
    const std::vector<Attempt> attempts = Merged(hits, misses);
    std::vector<ValueDay> days;
    std::vector<std::int32_t> times;
    // Latest first: each run of one day's attempts makes one day.
    for (auto first = attempts.begin(); first != attempts.end();) {
        const std::int64_t day = first->day;
        const auto last = std::find_if(
            first, attempts.end(), [day](const Attempt& attempt) { return attempt.day != day; });
        const Tally tally = TallyOf(first, last, times);
        days.push_back({day, tally.attempts, tally.hits, tally.medianMs});
        first = last;
    }
    std::reverse(days.begin(), days.end());
    return days;
}

bool AllMastered(const std::array<ValueFigures, game::Value::kCount>& values,
                 std::int64_t latestDay) {
    return std::ranges::all_of(values, [latestDay](const ValueFigures& figures) {
        return figures.mastery == Mastery::Mastered && figures.masteryConfirmed &&
               figures.masteredSince >= 0 && figures.masteredSince < latestDay;
    });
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
        if (figures.mastery == Mastery::Unknown || figures.mastery == Mastery::Mastered)
            continue;
        const double weakness = Weakness(figures, target);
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
