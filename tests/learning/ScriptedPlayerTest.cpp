// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted player with known habits plays whole games through the rules on the virtual clock,
// watched by the recorder and written to the store: what the statistics say is compared with
// what the player did. Values 0-7 are read in about 300 ms and 8-15 in about 1200 ms; 1101 is
// typed as B 30% of the time and 0110 as 9 10% of the time, each slip retried at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "game/Rules.h"
#include "learning/PracticePlan.h"
#include "learning/Recorder.h"
#include "learning/Shorthand.h"
#include "learning/Store.h"
#include "platform/VirtualClock.h"
#include "testing/FormRig.h"
#include "testing/GamePlayer.h"

namespace {

using namespace learning;
using namespace shorthand;

struct Slip {
    int value;
    int typed;
    double chance;
};

struct Habits {
    std::array<double, game::Value::kCount> readMs{};
    std::vector<Slip> slips;
};

Habits Learner() {
    Habits habits;
    for (int v = 0; v < game::Value::kCount; ++v)
        habits.readMs[static_cast<std::size_t>(v)] = v < 8 ? 300 : 1200;
    habits.slips = {{13, 11, 0.30}, {6, 9, 0.10}};
    return habits;
}

// What the player did: every attempt at each value, in order (true for a hit), and each slip.
struct Truth {
    std::array<std::vector<bool>, game::Value::kCount> attempts;
    std::map<std::pair<int, int>, int> slips;
    // Share of hits among the value's last `window` attempts.
    double Accuracy(int value, int window) const {
        const auto& all = attempts[static_cast<std::size_t>(value)];
        const auto from =
            all.size() > static_cast<std::size_t>(window) ? all.end() - window : all.begin();
        return static_cast<double>(std::count(from, all.end(), true)) /
               static_cast<double>(all.end() - from);
    }
};

class ScriptedPlayer : private nbx::Reader {
  public:
    explicit ScriptedPlayer(Store& store) : store_(store) {
        player_.GetRecorder().OnGameRecorded = [this](GameRecord&& game) {
            ASSERT_TRUE(store_.Save(game));
        };
    }

    // Plays one game to its end, reading `speed` times as long as its habits say; the next
    // game is played a day later. With a drill, a practice game.
    void PlayGame(const Habits& habits, double speed, std::optional<game::Drill> practice = {}) {
        habits_ = &habits;
        speed_ = speed;
        player_.Play(*this, std::move(practice));
        player_.GetClock().Advance(86'400'000);
    }

    Truth truth;
    std::vector<int> drawn;  // every value added, in order
    int besidePartner = 0;   // values added to a board that then held a value and its partner

  private:
    bool PartnersOnBoard(const game::Drill& drill) const {
        std::array<bool, game::Value::kCount> on{};
        for (const game::Column& column : player_.GetGame().Columns) {
            for (int i = 0; i < column.Size(); ++i)
                on[static_cast<std::size_t>(column[i].value.Number())] = true;
        }
        for (int v = 0; v < game::Value::kCount; ++v) {
            const auto partner = drill.PartnerOf(game::ValueAt(v));
            if (on[static_cast<std::size_t>(v)] && partner &&
                on[static_cast<std::size_t>(partner->Number())])
                return true;
        }
        return false;
    }

    long long ReadMs(int value) override {
        std::uniform_real_distribution<double> jitter(0.9, 1.1);
        return std::llround(habits_->readMs[static_cast<std::size_t>(value)] * speed_ *
                            jitter(habitRandom_));
    }

    int Type(int value) override {
        int typed = value;
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        for (const Slip& slip : habits_->slips) {
            if (slip.value == value && chance(habitRandom_) < slip.chance)
                typed = slip.typed;
        }
        return typed;
    }

    void Judged(int value, int typed, bool /*again*/, const game::Judged& /*judged*/) override {
        truth.attempts[static_cast<std::size_t>(value)].push_back(typed == value);
        if (typed != value)
            ++truth.slips[{value, typed}];
    }

    void Added(const game::Placed& placed) override {
        drawn.push_back(placed.entry.value.Number());
        const std::optional<game::Drill>& practice = player_.GetGame().Practice;
        besidePartner += practice && PartnersOnBoard(*practice);
    }

    Store& store_;
    nbx::GamePlayer player_{1'800'000'000, 20261217};
    std::mt19937 habitRandom_{7};
    const Habits* habits_ = nullptr;
    double speed_ = 1.0;
};

class ScriptedPlayerTest : public ::testing::Test {
  protected:
    // The days' reading figures, oldest first.
    std::vector<std::int32_t> DayFigures(const Summary& summary) {
        std::vector<std::int32_t> figures;
        for (const DayPoint& day : summary.days) {
            EXPECT_GE(day.valueMeanMs, 0) << "day " << day.day;
            figures.push_back(day.valueMeanMs);
        }
        return figures;
    }

    PrivateFolder folder_;
    nbx::VirtualClock clock_{1'800'000'000};
    Store store_{(folder_.Path() / kDatabaseFileName).string(), clock_};
};

TEST_F(ScriptedPlayerTest, ConfusionsAccuracyAndASteadyLineAreWhatThePlayerDid) {
    ScriptedPlayer player(store_);
    const Habits habits = Learner();
    constexpr int kGames = 12;
    for (int game = 0; game < kGames; ++game) player.PlayGame(habits, 1.0);

    Summary summary;
    ASSERT_TRUE(store_.Load(summary)) << store_.LastError().reason;
    ASSERT_EQ(summary.totals.games, kGames);
    ASSERT_GE(summary.totals.answers, 1500);

    // The frequent slip, and no pair never made: 0110 read as 9 a tenth of the time came too
    // few times among its latest attempts to stand out from slips among so many pairs.
    ASSERT_EQ(summary.confusions.size(), 1u);
    EXPECT_EQ(summary.confusions[0].intended, V(13));
    EXPECT_EQ(summary.confusions[0].typed, V(11));
    for (const Confusion& confusion : summary.confusions)
        EXPECT_TRUE(
            player.truth.slips.contains({confusion.intended.Number(), confusion.typed.Number()}));

    for (int value = 0; value < game::Value::kCount; ++value) {
        SCOPED_TRACE(value);
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(value)];
        // Every miss is charged to the value read, or to none when a game ended before the retry.
        const auto& attempts = player.truth.attempts[static_cast<std::size_t>(value)];
        const auto slips = std::count(attempts.begin(), attempts.end(), false);
        EXPECT_LE(figures.allMisses, slips);
        EXPECT_GE(figures.allMisses, slips - kGames);
        EXPECT_EQ(figures.attempts, kRecentAttempts);
        EXPECT_NEAR(figures.Accuracy(), player.truth.Accuracy(value, kRecentAttempts), 0.05);
        const double readMs = habits.readMs[static_cast<std::size_t>(value)];
        EXPECT_NEAR(figures.medianMs, readMs, readMs * 0.05);
    }

    // A player who does not change draws a level line.
    const std::vector<std::int32_t> days = DayFigures(summary);
    ASSERT_EQ(days.size(), static_cast<std::size_t>(kGames));
    const auto [low, high] = std::minmax_element(days.begin(), days.end());
    EXPECT_LE(*high, *low * 1.10) << "from " << *low << " to " << *high << " ms";
    EXPECT_NEAR(days.front(), 750, 750 * 0.05) << "the mean of 300 and 1200 ms";
}

TEST_F(ScriptedPlayerTest, APlayerWhoGetsFasterDrawsAFallingLine) {
    ScriptedPlayer player(store_);
    constexpr int kGames = 8;
    for (int game = 0; game < kGames; ++game)
        player.PlayGame(Learner(), 1.0 - 0.3 * game / (kGames - 1));

    Summary summary;
    ASSERT_TRUE(store_.Load(summary));
    const std::vector<std::int32_t> days = DayFigures(summary);
    ASSERT_EQ(days.size(), static_cast<std::size_t>(kGames));
    for (std::size_t i = 1; i < days.size(); ++i) EXPECT_LT(days[i], days[i - 1]) << "day " << i;
    EXPECT_NEAR(days.back(), days.front() * 0.7, days.front() * 0.05);
}

// A player slow on 1101 and often reading it as B plays ranked games; then practice games drawn
// from those statistics bring 1101 at least twice as often as the average value, and B, but
// never beside it on the board, where it would take the answers that read 1101 as B: the
// confusion keeps its true rate in the statistics.
TEST_F(ScriptedPlayerTest, PracticeBringsTheWeakValueTwiceAsOftenAsAnAverageOne) {
    Habits habits;
    habits.readMs.fill(500);
    habits.readMs[13] = 1400;
    habits.slips = {{13, 11, 0.30}};
    ScriptedPlayer player(store_);
    for (int game = 0; game < 3; ++game) player.PlayGame(habits, 1.0);
    Summary summary;
    ASSERT_TRUE(store_.Load(summary)) << store_.LastError().reason;
    const game::Drill drill = PracticeDrill(summary);
    EXPECT_EQ(drill.PartnerOf(V(13)), V(11));

    player.drawn.clear();
    int practiceGames = 0;
    while (player.drawn.size() < 200) {
        player.PlayGame(habits, 1.0, drill);
        ++practiceGames;
    }
    const std::vector<int> first(player.drawn.begin(), player.drawn.begin() + 200);
    const auto weak = std::count(first.begin(), first.end(), 13);
    EXPECT_GE(weak, 2 * 200 / game::Value::kCount) << "1101 came " << weak << " times in 200";
    EXPECT_EQ(player.besidePartner, 0);
    EXPECT_GT(std::count(player.drawn.begin(), player.drawn.end(), 11), 0);

    ASSERT_TRUE(store_.Load(summary));
    ASSERT_FALSE(summary.confusions.empty());
    const Confusion& listed = summary.confusions.front();
    EXPECT_EQ(std::pair(listed.intended, listed.typed), std::pair(V(13), V(11)));
    const auto& attempts = player.truth.attempts[13];
    const auto misses = std::count(attempts.end() - listed.attempts, attempts.end(), false);
    EXPECT_NEAR(listed.Rate(), static_cast<double>(misses) / listed.attempts, 0.03);
    ASSERT_TRUE(store_.Load(summary));
    EXPECT_EQ(summary.totals.games, 3 + practiceGames);
    EXPECT_EQ(summary.totals.practiceGames, practiceGames);
}

TEST_F(ScriptedPlayerTest, AValueReadFasterShowsAFallingTrendAndTheOthersASteadyOne) {
    ScriptedPlayer player(store_);
    constexpr int kGames = 20;
    constexpr int kFaster = 9;  // from 1200 ms to 600 ms over the games
    for (int game = 0; game < kGames; ++game) {
        Habits habits = Learner();
        habits.readMs[kFaster] = 1200.0 - 600.0 * game / (kGames - 1);
        player.PlayGame(habits, 1.0);
    }

    Summary summary;
    ASSERT_TRUE(store_.Load(summary)) << store_.LastError().reason;
    for (int value = 0; value < game::Value::kCount; ++value) {
        SCOPED_TRACE(value);
        const ValueFigures& figures = summary.values[static_cast<std::size_t>(value)];
        if (value == kFaster) {
            EXPECT_EQ(figures.trend, Trend::Faster);
            EXPECT_LT(figures.trendMs, -50);
        } else {
            EXPECT_EQ(figures.trend, Trend::Steady) << figures.trendMs << " ms";
        }
    }
}

TEST_F(ScriptedPlayerTest, AConfusionWithItsPartnerOnTheBoardIsListedAtItsRate) {
    // 1101 is read as B a fifth of the time, and practice brings B right after 1101, so a B on
    // the board often takes the answer; the player then reads 1101 again and types it right.
    Habits habits;
    habits.readMs.fill(1200);
    habits.slips = {{13, 11, 0.20}};
    game::Drill::Weights weights{};
    weights.fill(10);
    weights[13] = 60;
    game::Drill drill(weights);
    drill.SetPartner(V(13), V(11));
    ScriptedPlayer player(store_);
    for (int game = 0; game < 6; ++game) player.PlayGame(habits, 1.0, drill);

    Summary summary;
    ASSERT_TRUE(store_.Load(summary));
    const auto listed = std::find_if(summary.confusions.begin(), summary.confusions.end(),
                                     [](const Confusion& c) { return c.intended == V(13); });
    ASSERT_NE(listed, summary.confusions.end());
    EXPECT_EQ(listed->typed, V(11));
    EXPECT_EQ(listed->attempts, kRecentAttempts);
    const double truth = 1 - player.truth.Accuracy(13, kRecentAttempts);
    EXPECT_NEAR(listed->Rate(), truth, 0.021) << "what the player did over the same attempts";
    EXPECT_NEAR(listed->Rate(), 0.20, 0.08);
}

TEST_F(ScriptedPlayerTest, AQuickAccuratePlayerIsShownAllMasteredOnEveryLaterEvening) {
    // Every value read in 600 ms and 97% right: a slip to the value one bit away 3% of the time.
    // Two games a day, each on a day of its own.
    Habits habits;
    habits.readMs.fill(600);
    for (int v = 0; v < game::Value::kCount; ++v) habits.slips.push_back({v, v ^ 1, 0.03});
    ScriptedPlayer player(store_);
    std::vector<bool> evenings;
    for (int day = 0; day < 12; ++day) {
        player.PlayGame(habits, 1.0);
        player.PlayGame(habits, 1.0);
        Summary summary;
        ASSERT_TRUE(store_.Load(summary));
        evenings.push_back(summary.allMastered);
    }
    const auto first = std::find(evenings.begin(), evenings.end(), true);
    ASSERT_NE(first, evenings.end()) << "never shown all mastered";
    EXPECT_LE(first - evenings.begin(), 5) << "shown all mastered too late";
    EXPECT_TRUE(std::all_of(first, evenings.end(), [](bool all) { return all; }))
        << ::testing::PrintToString(evenings);
}

}  // namespace
