// SPDX-License-Identifier: GPL-3.0-or-later
// How well the game teaches: simulated learners (bench/teaching/SimulatedLearner.h; the model
// and its sources are in bench/README.md) play daily sessions of ordinary games, practice games
// or both in turn, through the game's rules, the recorder, the store and the practice drill, and
// the figures compare what the statistics said with what was true. Prints figures only.
//
//   nibblox_teaching_bench [--quick] [--learners N] [--days N] [--threads N] [--oracle]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "teaching/Course.h"

namespace {

using namespace teaching;

struct Options {
    int learners = 30;
    int days = 30;
    int threads = 2;
    bool oracle = false;
};

// Arguments apply from left to right and a later one wins: "--quick --days 5" gives 8 learners and
// 5 days, while "--days 5 --quick" goes back to 30 days. An unknown argument ends the program with
// status 2.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // A missing or non-numeric one gives 0, which the callers raise to 1: a closing "--days"
        // means one day.
        auto number = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (arg == "--quick") {
            options.learners = 8;
            options.days = 30;
        } else if (arg == "--learners") {
            options.learners = std::max(1, number());
        } else if (arg == "--days") {
            options.days = std::max(1, number());
        } else if (arg == "--threads") {
            options.threads = std::max(1, number());
        } else if (arg == "--oracle") {
            options.oracle = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--quick] [--learners N] [--days N] [--threads N] [--oracle]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return options;
}

// Sorts its own copy, so the caller's order stays. An empty list gives NaN, which minutesText
// prints as "-". Infinity is allowed and sorts last: 4, 9 and infinity give 9, but 4 and two
// infinities give infinity. A NaN among the values would break the sort's ordering.
double Median(std::vector<double> values) {
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "-" keeps "nothing to count" apart from a true zero: 3 of 8 gives "37.5%", 0 of 8 "0.0%", 0 of 0
// "-".
std::string Percent(long long part, long long whole) {
    if (whole <= 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * static_cast<double>(part) / whole);
    return text;
}

// One learner's course in one mode. The first three fields are set before the threads start; the
// worker that takes the job fills in the result.
struct Job {
    std::size_t variant;
    int learner;
    Mode mode;
    CourseResult result;
};

// "94.6% 790": the medians of the worst true figures at early claims; "-" without any.
std::string EarlyWorst(const std::vector<double>& accuracies, const std::vector<double>& medians) {
    if (accuracies.empty())
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%% %.0f", Median(accuracies), Median(medians));
    return text;
}

// How far short a claim may be of the sharp target before it counts as far from the truth: the
// statistics cannot tell a value read in 808 ms from one read in 795 ms, or 94.6% right from
// 95.2%, in the attempts a learner makes in a day.
constexpr double kFarAccuracyPoints = 0.01;
// A share of the target, where the accuracy allowance is subtracted as it stands: targets of 800
// ms and 95% would put the limits at 816 ms and 94%.
constexpr double kFarMedianShare = 0.02;

// False without an early claim, whatever the worst figures hold. With one, either figure beyond
// its allowance is enough; a figure exactly on the limit is not far.
bool FarFromTheTruth(const CourseResult& result, const learning::MasteryTarget& target) {
    return result.earlyClaim &&
           (result.claimWorstAccuracy < target.accuracy - kFarAccuracyPoints ||
            result.claimWorstMedianMs > target.medianMs * (1 + kFarMedianShare));
}

// Prints one variant's table, a row per mode, once all courses have finished. `modes` must include
// Ordinary, because every row is compared with the same learner's ordinary course.
void PrintVariant(const Variant& variant, const std::vector<Mode>& modes,
                  const std::vector<Job>& jobs, std::size_t v, int learners,
                  const learning::MasteryTarget& target) {
    // Looks a course up by its key, so the table does not depend on the order of the jobs. A
    // missing one aborts, as there would be nothing to return a reference to.
    auto resultOf = [&](Mode mode, int learner) -> const CourseResult& {
        for (const Job& job : jobs) {
            if (job.variant == v && job.mode == mode && job.learner == learner)
                return job.result;
        }
        std::abort();
    };
    std::printf("\n%s learners (%d each)\n", variant.name.c_str(), learners);
    std::printf(
        "%-9s %7s %8s %7s %6s %6s %6s %5s %8s %6s %6s %6s %7s %11s %8s %8s %8s %13s %8s %8s\n",
        "mode", "reached", "answers", "minutes", "ans/o", "min/o", "faster", "day", "claimlag",
        "evelag", "lag>1d", "early", "farearly", "earlyworst", "dipclaim", "eve16", "eveall",
        "mix<1%", "confhit", "nextshort");
    for (Mode mode : modes) {
        int reached = 0, faster = 0, early = 0, farEarly = 0, overADay = 0;
        std::vector<double> answers, minutes, answerRatios, minuteRatios, lags, eveningLags,
            earlyAccuracies, earlyMedians;
        long long evenings = 0, eveningsAll = 0, eveningsClaim = 0, listed = 0, under = 0,
                  confusions = 0, asHits = 0, nexts = 0, nextShort = 0, afterClaim = 0, dipped = 0,
                  days = 0;
        double played = 0;
        // A negative lag means the window never said so. As infinity it sorts behind every real
        // lag, so the median becomes "never" once more than half are such, instead of being pulled
        // down by negative numbers.
        auto lagOf = [](double minutes) {
            return minutes >= 0 ? minutes : std::numeric_limits<double>::infinity();
        };
        for (int l = 0; l < learners; ++l) {
            const CourseResult& r = resultOf(mode, l);
            // The same learner's ordinary course, the base of the ratios. In the Ordinary row it
            // is r itself, so that row shows ratios of 1 and nobody faster.
            const CourseResult& o = resultOf(Mode::Ordinary, l);
            reached += r.mastered;
            answers.push_back(static_cast<double>(r.answersToMastery));
            minutes.push_back(r.minutesToMastery);
            answerRatios.push_back(static_cast<double>(r.answersToMastery) / o.answersToMastery);
            minuteRatios.push_back(r.minutesToMastery / o.minutesToMastery);
            // Adds 1 for true; a tie does not count as faster.
            faster += r.minutesToMastery < o.minutesToMastery;
            early += r.earlyClaim;
            farEarly += FarFromTheTruth(r, target);
            // Only early claims enter these lists, so earlyworst is a median over those runs and
            // not over all learners.
            if (r.earlyClaim) {
                earlyAccuracies.push_back(r.claimWorstAccuracy * 100);
                earlyMedians.push_back(r.claimWorstMedianMs);
            }
            played += r.minutes;
            days += r.daysPlayed;
            // A lag runs from true mastery, so learners who never got there have none. This is why
            // lag>1d is printed out of `reached` and not out of all learners.
            if (r.mastered) {
                lags.push_back(lagOf(r.claimLagMinutes));
                eveningLags.push_back(lagOf(r.eveningClaimLagMinutes));
                // Longer than this learner's own average day of play, or never.
                overADay += lags.back() > r.minutes / std::max(r.daysPlayed, 1);
            }
            // The evening counts are pooled over the learners before any percentage is taken: 1 of
            // 2 evenings and 9 of 18 make 10 of 20. A learner with more evenings thus weighs more.
            evenings += r.eveningsAfterMastery;
            eveningsAll += r.eveningsShowingAll;
            eveningsClaim += r.eveningsClaimingAll;
            afterClaim += r.eveningsAfterClaim;
            dipped += r.claimsAfterDip;
            listed += r.listedMixUps;
            under += r.listedMixUpsUnderOnePercent;
            confusions += r.trueConfusions;
            asHits += r.confusionsTakenAsHits;
            nexts += r.eveningsWithNext;
            nextShort += r.nextTrulyShort;
        }
        // NaN comes from an empty list, when no learner reached mastery, and infinity from lagOf;
        // both need words, as the number format would print "nan" or "inf".
        auto minutesText = [](double medianMinutes) -> std::string {
            char text[24];
            if (std::isnan(medianMinutes))
                return "-";
            if (std::isinf(medianMinutes))
                return "never";
            std::snprintf(text, sizeof text, "%.0f", medianMinutes);
            return text;
        };
        // The strings made in the arguments live until printf returns, so their c_str() pointers
        // hold. The widths must match the header's: "%4d/%-2d" fills the 7 places of "reached".
        std::printf(
            "%-9s %4d/%-2d %8.0f %7.1f %6.2f %6.2f %3d/%-2d %5.1f %8s %6s %3d/%-2d %3d/%-2d "
            "%4d/%-2d %11s %8s %8s %8s %13s %8s %8s\n",
            NameOf(mode), reached, learners, Median(answers), Median(minutes), Median(answerRatios),
            Median(minuteRatios), faster, learners, days > 0 ? played / days : 0.0,
            minutesText(Median(lags)).c_str(), minutesText(Median(eveningLags)).c_str(), overADay,
            reached, early, learners, farEarly, learners,
            EarlyWorst(earlyAccuracies, earlyMedians).c_str(), Percent(dipped, afterClaim).c_str(),
            Percent(eveningsAll, evenings).c_str(), Percent(eveningsClaim, evenings).c_str(),
            (Percent(under, listed) + " of " + std::to_string(listed)).c_str(),
            Percent(asHits, confusions).c_str(), Percent(nextShort, nexts).c_str());
    }
}

}  // namespace

// Builds the full list of courses, lets the threads work through it, and prints only when all have
// finished.
int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const auto began = std::chrono::steady_clock::now();
    const std::vector<Variant> variants = Variants();
    // Ordinary has to stay in this list, since PrintVariant looks it up for every row.
    std::vector<Mode> modes = {Mode::Ordinary, Mode::Practice, Mode::Mixed};
    if (options.oracle)
        modes.push_back(Mode::Oracle);

    // The list is complete before the first thread starts and must not grow afterwards: the
    // workers hold references into it. With 30 learners and three modes it has 90 jobs per
    // variant.
    std::vector<Job> jobs;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        for (int l = 0; l < options.learners; ++l) {
            for (Mode mode : modes) jobs.push_back({v, l, mode, {}});
        }
    }
    // Databases on a memory file system where there is one: the figures do not depend on it.
    const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("nibblox-teaching-" + std::to_string(getpid()));
    // The process id in the name keeps two runs at the same time out of each other's databases.
    std::filesystem::create_directories(folder);

    CoursePlan plan;
    plan.days = options.days;
    // Hands out job indices: each increment gives a different one, so no job is run twice, and a
    // thread stops at the first index past the end. A thread with short courses simply takes more
    // of them.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            // No lock is needed: only the thread that drew this index touches the job until the
            // threads are joined.
            Job& job = jobs[i];
            // The same learner, and the same game seed, in every mode: the modes are compared
            // pair by pair.
            const std::uint64_t seed =
                1000003ULL * (job.variant + 1) + static_cast<std::uint64_t>(job.learner);
            // The mode is left out of the seed on purpose of pairing: variant 0, learner 4 gets
            // 1000007 in every mode, and variant 1, learner 0 gets 2000006.
            const SimulatedLearner learner(variants[job.variant], seed);
            // The job's index names the database, so no two courses share a file even when learner
            // and seed are the same.
            job.result =
                RunCourse(learner, job.mode, plan,
                          (folder / ("learner-" + std::to_string(i) + ".sqlite")).string(), seed);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < options.threads; ++t) threads.emplace_back(work);
    // Both the removal of the folder and the reading of the results have to wait for this.
    for (std::thread& thread : threads) thread.join();
    std::filesystem::remove_all(folder);

    std::printf(
        "Teaching: %d learners per variant and mode, %d days of about %.0f minutes; true "
        "mastery: true median <= %d ms and true accuracy >= %.0f%% for all 16 values\n",
        options.learners, plan.days, plan.minutesPerDay, plan.target.medianMs,
        plan.target.accuracy * 100);
    std::printf(
        "answers, minutes: median to true mastery of all 16 (all played when never); "
        "ans/o, min/o: median of each learner's ratio to ordinary play; faster: learners "
        "faster than in ordinary play; day: minutes of play per day; claimlag: median "
        "minutes of play from true mastery to the end of the first game after it at whose "
        "end the window (shown again after every game) says all 16 are mastered; evelag: "
        "the same to the first evening saying so; lag>1d: learners whose claimlag is longer "
        "than their own day of play, or who were never told; early: runs whose window first "
        "said all 16 are mastered while a value was truly short; farearly: those in which a value "
        "was truly more than 1 point under the accuracy target or more than 2%% over the time "
        "target; earlyworst: in those runs, the median of the lowest true accuracy and of the "
        "highest true median of the 16 at that claim; dipclaim: evenings of the days after that "
        "first claim that still said so while a value had truly fallen short again; eve16: "
        "evenings after true mastery showing all 16; eveall: those whose window said all 16 are "
        "mastered; mix<1%%: listed mix-ups with a true rate under 1%%, of all listed on the "
        "evenings; confhit: true confusions that took a copy of the value typed; nextshort: "
        "evenings whose Next names a value truly short\n");
    // Printed in the order of the variants, whichever thread finished first.
    for (std::size_t v = 0; v < variants.size(); ++v)
        PrintVariant(variants[v], modes, jobs, v, options.learners, plan.target);
    // Wall time of the whole run, so it falls with more threads while the number of courses stays
    // the same.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("\n%zu courses in %.0f s on %d threads\n", jobs.size(), seconds, options.threads);
    return 0;
}
