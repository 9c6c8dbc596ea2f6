// SPDX-License-Identifier: GPL-3.0-or-later
// The options the player chose are kept in the configuration file, never in the score file, and
// read back when the next window is created.
#include <memory>
#include <string>

#include "platform/Settings.h"
#include "support/Files.h"
#include "support/FormFixture.h"
#include "support/ScopedEnvironment.h"

namespace {

// Clicks option items in one window and checks that the next one opens with the same choice, by
// way of a settings object that outlives both. The fixture hands settings_ to the application
// before a test creates a window. The tests compare the stored strings with each item's Checked
// state.
class KeptOptions : public FormFixture {
  protected:
    KeptOptions() { app_->SetSettings(settings_); }
    // settings_ is destroyed before the members of FormFixture, so the window has to go while the
    // settings still exist.
    ~KeptOptions() override { DestroyForm(); }

    // Declared before settings_, so the variable already points into the test's folder when the
    // ConfigFile is constructed.
    ScopedEnvironment configHome_{"XDG_CONFIG_HOME", (dir_ / "config").string()};
    nbx::ConfigFile settings_;
};

struct OptionCase {
    const char* key;
    // A pointer to member rather than to an item, so one case applies to each window in turn.
    nbx::MenuItem TNibbloxForm::*item;
};

const OptionCase kOptions[] = {
    {"Options/NoColor", &TNibbloxForm::mnNoColor},
    {"Options/HighContrast", &TNibbloxForm::mnHighContrast},
    {"Options/Practice", &TNibbloxForm::mnPractice},
};

TEST_F(KeptOptions, AnOptionChosenBetweenGamesIsChosenInTheNextWindow) {
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.key);
        CreateForm();
        nbx::MenuItem& item = Form().*c.item;
        ASSERT_FALSE(item.Checked());
        item.Click();
        EXPECT_EQ(settings_.Value(c.key), "true");
        CreateForm();
        EXPECT_TRUE((Form().*c.item).Checked());
        (Form().*c.item).Click();
        EXPECT_EQ(settings_.Value(c.key), "false");
        CreateForm();
        EXPECT_FALSE((Form().*c.item).Checked());
    }
    EXPECT_EQ(settings_.Path(), (dir_ / "config/nibblox/nibblox.conf").string());
    EXPECT_NE(ReadBytes(settings_.Path()).find("HighContrast=false"), std::string::npos);
    DestroyForm();
    EXPECT_EQ(ReadBytes(ScoreFilePath()).find("Color"), std::string::npos);
}

TEST_F(KeptOptions, ChoosingDuringAGameKeepsNothingNew) {
    settings_.SetValue("Options/NoColor", "true");
    CreateForm();
    Form().mnStart.Click();
    // NoColor starts on and the others off, so a click that counted would show in either
    // direction.
    for (const OptionCase& c : kOptions) (Form().*c.item).Click();
    EXPECT_EQ(settings_.Value("Options/NoColor"), "true");
    EXPECT_NE(settings_.Value("Options/HighContrast"), "true");
    EXPECT_NE(settings_.Value("Options/Practice"), "true");
    CreateForm();
    EXPECT_TRUE(Form().mnNoColor.Checked());
    EXPECT_FALSE(Form().mnHighContrast.Checked());
    EXPECT_FALSE(Form().mnPractice.Checked());
}

TEST_F(KeptOptions, AValueOtherThanTrueOrFalseLeavesTheOptionOff) {
    for (const char* value : {"1", "yes", "TRUE", ""}) {
        SCOPED_TRACE(value);
        settings_.SetValue("Options/NoColor", value);
        CreateForm();
        EXPECT_FALSE(Form().mnNoColor.Checked());
    }
}

}  // namespace
