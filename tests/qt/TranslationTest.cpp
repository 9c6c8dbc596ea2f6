// SPDX-License-Identifier: GPL-3.0-or-later
// The English catalogue reaches every text of the window, its menus, dialogs and messages; with
// no catalogue (a Japanese desktop, or the C locale the tests run in) every text is the original.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <memory>

#include "WindowFixture.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/Translations.h"
#include "ui/GameTexts.h"

namespace {

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

template <nbx::TextEdition edition>
class TranslatedWindow : public WindowFixture {
  protected:
    void SetUp() override {
        translations_ = std::make_unique<nbx::qt::Translations>(edition);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        translations_.reset();
    }

    // Every text the player can meet: the caption, every control's caption and accessible name,
    // every menu item (hidden ones too), the twelve game-over messages, the pause's texts, About,
    // the ranking's prompt and display, and the help viewer's title.
    QStringList EveryText() {
        QStringList texts{Window().windowTitle()};
        for (QWidget* widget : Window().findChildren<QWidget*>()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            texts << widget->accessibleName();
        }
        for (nbx::Label* label : {&Form().Label1, &Form().Label2, &Form().Label3})
            texts << nbx::qt::ToQString(label->Caption());
        for (QAction* action : Window().findChildren<QAction*>()) texts << action->text();
        for (int level = 1; level <= 3; ++level) {
            for (int ticks = 0; ticks < 80; ticks += 20)
                texts << nbx::qt::ToQString(EndMessageText(game::EndMessageFor(level, ticks)));
        }
        texts << nbx::qt::ToQString(AboutText());
        texts << nbx::qt::ToQString(PausedText()) << nbx::qt::ToQString(PausedCaption());

        Form().mnStart.Click();
        Form().State.Score = 50;
        dialogs_.QueueInput("Ann");
        RunUntilGameOver();
        texts << nbx::qt::ToQString(Form().StsBar.SimpleText());
        for (const auto& shown : dialogs_.History())
            texts << nbx::qt::ToQString(shown.title) << nbx::qt::ToQString(shown.text);

        const QString folder = QString::fromStdString(dir_.string()) + "/";
        QFile help(folder + "Nibblox.hlp");
        EXPECT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("# Nibblox\n");
        help.close();
        nbx::qt::QtHelpViewer viewer(folder.toStdString(), edition);
        EXPECT_TRUE(viewer.ShowContents("Nibblox.hlp"));
        texts << viewer.Window()->windowTitle();
        return texts;
    }

    std::unique_ptr<nbx::qt::Translations> translations_;
};

using EnglishWindow = TranslatedWindow<nbx::TextEdition::English>;
using OriginalWindow = TranslatedWindow<nbx::TextEdition::Original>;

TEST_F(EnglishWindow, NoTextIsLeftInJapanese) {
    ASSERT_TRUE(translations_->GameCatalogueLoaded());
    const QStringList texts = EveryText();
    EXPECT_GT(texts.size(), 60);
    for (const QString& text : texts) EXPECT_FALSE(HasJapanese(text)) << text.toStdString();

    EXPECT_EQ(Window().MenuAction(Form().mnAbout)->text(), "About Nibblox");
    EXPECT_EQ(Window().MenuAction(Form().mnUsage)->text(), "Nibblox Help");
    EXPECT_EQ(EndMessageText(game::EndMessageFor(3, 100)),
              "You've mastered it! Congratulations (^O^ )");
    EXPECT_TRUE(texts.contains("Nibblox.hlp - Help"));
    EXPECT_TRUE(texts.contains("Ranking 1"));
    EXPECT_EQ(Window().MenuAction(Form().mnStart)->text(), "Start") << "English stays";
}

TEST_F(OriginalWindow, EveryTextIsTheOriginal) {
    EXPECT_FALSE(translations_->GameCatalogueLoaded());
    const QStringList texts = EveryText();
    EXPECT_EQ(Window().MenuAction(Form().mnAbout)->text(), "Nibblox について");
    EXPECT_EQ(Window().MenuAction(Form().mnUsage)->text(), "ヘルプ");
    EXPECT_EQ(EndMessageText(game::EndMessageFor(1, 0)), "Binary って知ってる？ (-- )");
    EXPECT_EQ(EndMessageText(game::EndMessageFor(3, 0)), "なかなかやるな！ ");
    EXPECT_TRUE(texts.contains("Nibblox.hlp - ヘルプ"));
    EXPECT_TRUE(texts.contains("What's your name??"));
    EXPECT_TRUE(texts.contains("START"));
}

TEST(HelpEditions, EnglishHasNoJapaneseAndBothCarryTheColourLegend) {
    struct Case {
        const char* file;
        bool japanese;
    };
    for (const Case& c : {Case{"Nibblox.en.hlp", false}, Case{"Nibblox.hlp", true}}) {
        SCOPED_TRACE(c.file);
        QFile file(QStringLiteral(NIBBLOX_TEST_DATA_DIR "/../../data/") + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        EXPECT_EQ(HasJapanese(help), c.japanese);
        EXPECT_TRUE(help.contains("\n<!-- colour legend -->\n"));
        for (const char* mentioned : {"F1", "High Contrast", "(^O^ )", "10"})
            EXPECT_TRUE(help.contains(mentioned)) << mentioned;
    }
}

TEST(QtCatalogue, DialogButtonsSpeakTheDesktopsLanguage) {
    struct Case {
        nbx::TextEdition edition;
        const char* desktop;
        const char* cancel;
    };
    const Case cases[] = {
        {nbx::TextEdition::English, "de_DE", "Abbrechen"},
        {nbx::TextEdition::English, "fr_FR", "Annuler"},
        {nbx::TextEdition::Original, "ja_JP", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        nbx::qt::Translations translations(c.edition, QLocale(c.desktop));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), c.cancel);
    }
}

}  // namespace
