// SPDX-License-Identifier: GPL-3.0-or-later
// An installed program keeps the player's scores in the player's data folder, made on the first
// save, and finds them at the next start; nothing is written beside the program.
#include <filesystem>
#include <memory>
#include <string>

#include "support/Files.h"
#include "support/FormFixture.h"
#include "support/ScopedEnvironment.h"

namespace {

class InstalledScoreFile : public FormFixture {
  protected:
    InstalledScoreFile() {
        const std::string exe = MakePath(scratch_.Path(), "usr/bin/nibblox");
        MakePath(scratch_.Path(), "usr/share/nibblox/");
        app_ = std::make_unique<nbx::Application>(
            nbx::ApplicationServices{dialogs_, help_, clock_, clock_, exe});
        app_->Title = "Nibblox";
    }
    // The window saves when it goes: it goes while the scratch folder and the data home stand.
    ~InstalledScoreFile() override { DestroyForm(); }

    std::filesystem::path Beside() const { return scratch_.Path() / "usr/bin/Nibblox.ini"; }
    std::filesystem::path Players() const { return scratch_.Path() / "data/nibblox/Nibblox.ini"; }

    PrivateFolder scratch_;
    ScopedEnvironment dataHome_{"XDG_DATA_HOME", (scratch_.Path() / "data").string()};
};

TEST_F(InstalledScoreFile, ScoresGoToThePlayersFolderAndComeBack) {
    CreateForm();
    Form().State.HighScore = 412;
    SetRanking(EntriesScoring({398, 120, 90, 80, 70, 60, 50, 40, 30, 20}));
    Form().mnSaveIni.Click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(Beside()));
    ASSERT_TRUE(std::filesystem::exists(Players()));

    CreateForm();
    EXPECT_EQ(Form().LabelHscore.Caption(), "412");
    EXPECT_EQ(Places()[1], "0120  P2");
    EXPECT_EQ(Form().ScoreFile().Folder(), Players().parent_path().string() + "/");
}

}  // namespace
