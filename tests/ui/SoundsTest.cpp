// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds: the moments that sound, each with its own tone, only with Option > Sound
// on, and a game that plays the same whether sounds are on, off or cannot be heard.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "support/Columns.h"
#include "support/FormFixture.h"
#include "testing/RecordingSounds.h"

namespace {

// A value arriving in `column`: it sounds the value that came.
struct ArrivedIn {
    int column;
};
using Heard = std::variant<Cue, ArrivedIn>;

class Sounds : public FormFixture {
  protected:
    void SetUp() override {
        app_->SetSounds(sounds_);
        CreateForm();
    }
    // The tones of `heard`, an arrival's with the value that came last to its column.
    std::vector<nbx::Tone> Tones(const std::vector<Heard>& heard) {
        std::vector<nbx::Tone> tones;
        for (const Heard& h : heard) {
            if (const Cue* cue = std::get_if<Cue>(&h)) {
                tones.push_back(CueTone(*cue));
            } else {
                const int column = std::get<ArrivedIn>(h).column;
                const auto& entries =
                    Form().State.Columns[static_cast<std::size_t>(column)].Entries();
                tones.push_back(ArrivalTone(column, entries.back().value));
            }
        }
        return tones;
    }

    nbx::RecordingSounds sounds_;
};

struct SoundCase {
    const char* what;
    std::function<void(TNibbloxForm&)> setUp;
    std::function<void()> act;
    std::vector<Heard> heard;
};

TEST_F(Sounds, EachMomentOfAGameSoundsItsOwnTone) {
    const SoundCase cases[] = {
        {"a hit",
         [](TNibbloxForm& f) { SetColumn(f, 0, {5}); },
         [this] { Form().DeliverKey('5'); },
         {Cue::Hit}},
        {"a miss",
         [](TNibbloxForm& f) { SetColumn(f, 0, {5}); },
         [this] { Form().DeliverKey('x'); },
         {Cue::Miss}},
        {"a chain",
         [](TNibbloxForm& f) {
             f.State.Rensa = true;
             f.State.Level = 2;
             SetColumn(f, 0, {5, 5});
             SetColumn(f, 1, {5, 5});
         },
         [this] { Form().DeliverKey('5'); },
         {Cue::Chain}},
        {"a value arriving in column 1",
         [](TNibbloxForm&) {},
         [this] { Ticks(1); },
         {ArrivedIn{0}}},
        // This seed sends the value to column 2, which the level just opened.
        {"the level rising, then a value",
         [](TNibbloxForm& f) { f.State.TickCount = 79; },
         [this] { Ticks(1); },
         {Cue::Level, ArrivedIn{1}}},
        {"a column coming to eight",
         [](TNibbloxForm& f) {
             SetColumn(f, 0, {1, 2, 3, 4, 5, 6, 7});
         },
         [this] { Ticks(1); },
         {ArrivedIn{0}, Cue::Filling}},
        {"the end",
         [](TNibbloxForm& f) {
             SetColumn(f, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
         },
         [this] { Ticks(1); },
         {ArrivedIn{0}, Cue::GameOver}},
        {"pause and resume",
         [](TNibbloxForm&) {},
         [this] {
             Form().mnPause.Click();
             Form().mnPause.Click();
         },
         {Cue::Paused, Cue::Resumed}},
    };
    Form().mnSound.Click();
    ASSERT_TRUE(Form().mnSound.Checked());
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.QueueInput("Ann");
        Form().SeedRandomWith(1);
        Form().mnStart.Click();
        c.setUp(Form());
        sounds_.Played();
        c.act();
        EXPECT_EQ(sounds_.Played(), Tones(c.heard));
    }
}

// A value heard in its sound is not also spoken: four digits take longer to say than values take
// to come. With no device to hear it, it is spoken as before.
TEST_F(Sounds, AValueHeardIsNotAlsoSpoken) {
    std::vector<std::string> said;
    auto arrive = [&] {
        Form().OnAnnounce = [&said](const std::string& text) { said.push_back(text); };
        said.clear();
        Form().SeedRandomWith(1);
        Form().mnStart.Click();
        Ticks(1);
        EXPECT_EQ(Form().State.TickCount, 1);
    };
    Form().mnSound.Click();
    arrive();
    EXPECT_EQ(sounds_.Played(), Tones({ArrivedIn{0}}));
    EXPECT_TRUE(said.empty()) << said.front();

    sounds_.available = false;
    CreateForm();
    arrive();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_FALSE(said.front().empty());
}

// Off by default: nothing sounds until the player turns it on.
TEST_F(Sounds, NothingSoundsWithTheOptionOff) {
    ASSERT_FALSE(Form().mnSound.Checked());
    EXPECT_EQ(Form().mnSound.Caption(), "Sound");
    Form().SeedRandomWith(1);
    Form().mnStart.Click();
    Ticks(3);
    Form().DeliverKey('x');
    Form().mnPause.Click();
    EXPECT_TRUE(sounds_.Played().empty());
}

// The same seed and the same keys give the same game: with sounds off, on, or on without a
// device to hear them (which the option then says).
TEST_F(Sounds, AGamePlaysTheSameWithOrWithoutSound) {
    struct Outcome {
        std::int32_t score;
        std::int32_t ticks;
        int level;
        bool operator==(const Outcome&) const = default;
    };
    auto play = [this] {
        dialogs_.QueueInput("Ann");
        Form().SeedRandomWith(11);
        Form().mnStart.Click();
        int typed = 0;
        while (Form().GameRunning()) {
            Ticks(1);
            // Answers the oldest value of column 1 on every other tick, and misses now and then.
            if (++typed % 2 == 0 && !Form().State.Columns[0].Empty())
                Form().DeliverKey(Form().State.Columns[0].Entries().front().value.HexDigit());
            if (typed % 7 == 0)
                Form().DeliverKey('z');
        }
        return Outcome{Form().State.Score, Form().State.TickCount, Form().State.Level};
    };
    const Outcome silent = play();
    EXPECT_TRUE(sounds_.Played().empty());

    Form().mnSound.Click();
    const Outcome heard = play();
    EXPECT_EQ(heard, silent);
    EXPECT_FALSE(sounds_.Played().empty());

    sounds_.available = false;
    CreateForm();
    EXPECT_EQ(Form().mnSound.Caption(), "Sound (unavailable)");
    ASSERT_TRUE(Form().mnSound.Checked()) << "the option is kept";
    EXPECT_EQ(play(), silent);
    EXPECT_TRUE(sounds_.Played().empty());
}

}  // namespace
