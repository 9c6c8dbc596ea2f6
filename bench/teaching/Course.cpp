// SPDX-License-Identifier: GPL-3.0-or-later
#include "Course.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "game/Rules.h"
#include "learning/PracticePlan.h"
#include "learning/Recorder.h"
#include "learning/Store.h"
#include "testing/GamePlayer.h"

namespace teaching {

const char* NameOf(Mode mode) {
    switch (mode) {
        case Mode::Ordinary:
            return "ordinary";
        case Mode::Practice:
            return "practice";
        case Mode::Mixed:
            return "mixed";
        case Mode::Oracle:
            return "oracle";
    }
    return "?";
}

namespace {

// The first day begins here (calendar seconds, a midnight in UTC); each day's play begins at
// 18:00 of its day.
constexpr long long kFirstDay = 1'800'057'600;
constexpr long long kEveningOffsetS = 18 * 3600;
// The pause between two games, which counts as no play.
constexpr long long kBetweenGamesMs = 2000;
// A game still running after this long is closed: the learner has had enough.
constexpr long long kLongestGameMs = 30 * 60'000;

class Course : private nbx::Reader {
  public:
    Course(SimulatedLearner learner, Mode mode, const CoursePlan& plan, const std::string& path,
           std::uint64_t seed)
        : learner_(std::move(learner)),
          mode_(mode),
          plan_(plan),
          player_(kFirstDay, seed),
          store_(path, player_.GetClock()) {
        player_.GetRecorder().OnGameRecorded = [this](learning::GameRecord&& game) {
            store_.Save(game);
        };
    }

    CourseResult Run() {
        nbx::VirtualClock& clock = player_.GetClock();
        for (day_ = 0; day_ < plan_.days; ++day_) {
            clock.Advance((day_ * 86'400 + kEveningOffsetS) * 1000 - clock.NowMs());
            const long long dayStart = clock.NowMs();
            bool practiceTurn = false;
            while (clock.NowMs() - dayStart < plan_.minutesPerDay * 60'000) {
                const bool practice = mode_ == Mode::Practice || mode_ == Mode::Oracle ||
                                      (mode_ == Mode::Mixed && practiceTurn);
                practiceTurn = !practiceTurn;
                gameStartMs_ = clock.NowMs();
                player_.Play(*this, DrillFor(practice), kLongestGameMs);
                result_.minutes += static_cast<double>(clock.NowMs() - gameStartMs_) / 60'000.0;
                AfterGame();
                clock.Advance(kBetweenGamesMs);
            }
            ++result_.daysPlayed;
            Evening();
            learner_.Night();
        }
        if (!result_.mastered) {
            result_.answersToMastery = result_.answers;
            result_.minutesToMastery = result_.minutes;
        }
        return result_;
    }

  private:
    std::optional<game::Drill> DrillFor(bool practice) {
        if (!practice)
            return std::nullopt;
        if (mode_ == Mode::Oracle) {
            game::Drill::Weights weights{};
            for (int v = 0; v < kValues; ++v)
                weights[static_cast<std::size_t>(v)] =
                    learner_.TrulyMastered(v, plan_.target) ? 1 : 100;
            return game::Drill(weights);
        }
        // As the game draws it: from the statistics, with the values they find due for review.
        learning::Summary summary;
        store_.Load(summary, plan_.target);
        return learning::PracticeDrill(summary, plan_.target);
    }

    long long ReadMs(int value) override { return std::llround(learner_.ReadMs(value)); }

    int Type(int value) override {
        typed_ = learner_.Type(value);
        learner_.Practised(value, day_);
        hitsBefore_ = player_.GetRecorder().Current().hits.size();
        return typed_.value;
    }

    void Judged(int /*value*/, int /*typed*/, bool again, const game::Judged& judged) override {
        const learning::Recorder& recorder = player_.GetRecorder();
        // A misread that took a value off the board counts as recorded as a hit when the
        // statistics still hold it as one once the right answer has followed.
        if (again && watchedHits_) {
            result_.confusionsTakenAsHits += recorder.Current().hits.size() != *watchedHits_ + 1;
            watchedHits_.reset();
        }
        ++result_.answers;
        if (again)
            return;
        if (typed_.confusion) {
            ++result_.trueConfusions;
            if (judged.hits > 0)
                watchedHits_ = hitsBefore_;
        }
        if (!result_.mastered && learner_.AllTrulyMastered(plan_.target)) {
            result_.mastered = true;
            result_.answersToMastery = result_.answers;
            result_.minutesToMastery =
                result_.minutes +
                static_cast<double>(player_.GetClock().NowMs() - gameStartMs_) / 60'000.0;
        }
    }

    // The window shows the statistics again as each game ends: a claim of all 16 mastered is
    // seen then.
    void AfterGame() {
        const bool lagOpen = result_.mastered && result_.claimLagMinutes < 0;
        if (claimDay_ >= 0 && !lagOpen)
            return;
        learning::Summary summary;
        if (!store_.Load(summary, plan_.target) || !summary.allMastered)
            return;
        if (claimDay_ < 0) {
            claimDay_ = day_;
            result_.earlyClaim = !learner_.AllTrulyMastered(plan_.target);
            for (int v = 0; v < kValues; ++v) {
                result_.claimWorstAccuracy =
                    std::min(result_.claimWorstAccuracy, learner_.TrueAccuracy(v));
                result_.claimWorstMedianMs =
                    std::max(result_.claimWorstMedianMs, learner_.TrueMedianMs(v));
            }
        }
        if (lagOpen)
            result_.claimLagMinutes = result_.minutes - result_.minutesToMastery;
    }

    void Evening() {
        learning::Summary summary;
        if (!store_.Load(summary, plan_.target))
            return;
        // The grid shows each value's verdict; "all mastered" is the window's own claim.
        int shown = 0;
        for (const learning::ValueFigures& figures : summary.values)
            shown += figures.mastery == learning::Mastery::Mastered;
        const bool truly = learner_.AllTrulyMastered(plan_.target);
        if (result_.mastered) {
            ++result_.eveningsAfterMastery;
            result_.eveningsShowingAll += shown == kValues;
            result_.eveningsClaimingAll += summary.allMastered;
            if (summary.allMastered && result_.eveningClaimLagMinutes < 0)
                result_.eveningClaimLagMinutes = result_.minutes - result_.minutesToMastery;
        }
        if (claimDay_ >= 0 && day_ > claimDay_) {
            ++result_.eveningsAfterClaim;
            result_.claimsAfterDip += summary.allMastered && !truly;
        }
        for (const learning::Confusion& confusion : summary.confusions) {
            ++result_.listedMixUps;
            result_.listedMixUpsUnderOnePercent +=
                learner_.TrueRate(confusion.intended.Number(), confusion.typed.Number()) < 0.01;
        }
        if (summary.next) {
            ++result_.eveningsWithNext;
            result_.nextTrulyShort += !learner_.TrulyMastered(summary.next->Number(), plan_.target);
        }
    }

    SimulatedLearner learner_;
    Mode mode_;
    CoursePlan plan_;
    nbx::GamePlayer player_;
    learning::Store store_;
    long long day_ = 0;
    long long gameStartMs_ = 0;
    CourseResult result_;
    long long claimDay_ = -1;     // the day of the first claim of all 16 mastered; -1 before it
    Typed typed_{0, false};       // what was typed at the latest first reading
    std::size_t hitsBefore_ = 0;  // the record's hits before that answer
    std::optional<std::size_t> watchedHits_;  // the record's hits before a misread took a value
};

}  // namespace

CourseResult RunCourse(SimulatedLearner learner, Mode mode, const CoursePlan& plan,
                       const std::string& databasePath, std::uint64_t seed) {
    std::filesystem::remove(databasePath);
    CourseResult result;
    {
        Course course(std::move(learner), mode, plan, databasePath, seed);
        result = course.Run();
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(databasePath + suffix);
    return result;
}

}  // namespace teaching
