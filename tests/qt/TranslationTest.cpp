// SPDX-License-Identifier: GPL-3.0-or-later
// Each edition's catalogue reaches every text of the window, its menus, dialogs and messages,
// and of the statistics window, and leaves none in another language; with no catalogue (the C
// locale the tests run in) every text is the original.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

#include "Catalogues.h"
#include "WindowFixture.h"
#include "learning/Store.h"
#include "learning/qt/StatisticsWindow.h"
#include "learning/qt/ValueGrid.h"
#include "platform/VirtualClock.h"
#include "platform/qt/FontSubstitutes.h"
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

// Kana only: Chinese shares the kanji and the full-width punctuation.
bool HasKana(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F))
            return true;
    }
    return false;
}

// Every English text of the game, line by line: the English catalogue's translations and
// English sources.
QSet<QString> EnglishForms() {
    QSet<QString> forms;
    for (const CatalogueText& text : ReadCatalogue("en")) {
        const QStringList english = QStringList(text.forms) << text.source;
        for (const QString& form : english) {
            for (const QString& line : form.split('\n')) {
                if (!HasJapanese(line) && !line.trimmed().isEmpty())
                    forms << line.trimmed();
            }
        }
    }
    return forms;
}

// Whether a line says something in words, apart from names every language keeps.
bool HasWords(QString line) {
    static const QRegularExpression kNames(
        QStringLiteral("\\b(Nibblox|OK|HEX|BIN|CSV|ms|Qt|Widgets)\\b"));
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    return line.remove(kNames).contains(kWord);
}

template <nbx::TextEdition edition>
class TranslatedWindow : public WindowFixture {
  protected:
    virtual nbx::TextEdition Edition() const { return edition; }
    virtual QLocale Desktop() const {
        return QLocale(QString::fromStdString(nbx::DesktopLanguage()));
    }

    void SetUp() override {
        translations_ = std::make_unique<nbx::qt::Translations>(Edition(), Desktop());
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
        nbx::qt::QtHelpViewer viewer(folder.toStdString(), Edition());
        EXPECT_TRUE(viewer.ShowContents("Nibblox.hlp"));
        texts << viewer.Window()->windowTitle();
        return texts;
    }

    // Three games that answered every value and misread 1101 as B.
    static void SaveThreeGames(learning::Store& store) {
        for (int i = 0; i < 3; ++i) {
            learning::GameRecord game;
            game.startedAt = 1'800'000'000 + i * 1000;
            game.endedAt = game.startedAt + 100;
            game.score = 10 * i;
            game.playTimeMs = 100'000;
            for (int value = 0; value < 16; ++value) {
                for (int j = 0; j < 5; ++j)
                    game.hits.push_back({game::ValueAt(value), 1, 400 + 100 * value});
            }
            for (int j = 0; j < 4; ++j)
                game.misses.push_back(
                    {game::Answer::FromNumber(11), {game::ValueAt(13)}, game::ValueAt(13)});
            EXPECT_TRUE(store.Save(game));
        }
    }

    // Every text the statistics window shows or says: empty, then with games, its captions,
    // labels, accessible names and descriptions, cells, summaries, and each store failure and
    // backlog (one game and several) worded for the player.
    QStringList StatisticsTexts() {
        using learning::qt::StatisticsWindow;
        nbx::VirtualClock clock{1'800'000'000};
        learning::Store store((dir_ / learning::kDatabaseFileName).string(), clock);
        StatisticsWindow window(store);
        window.show();
        QStringList texts;
        const auto collect = [&] {
            window.Refresh();
            texts << window.windowTitle();
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                texts << widget->accessibleName() << widget->accessibleDescription();
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    texts << button->text();
                if (auto* box = qobject_cast<QGroupBox*>(widget))
                    texts << box->title();
                if (auto* label = qobject_cast<QLabel*>(widget))
                    texts << label->text();
            }
            for (int value = 0; value < 16; ++value) texts << window.Grid()->CellText(value);
            texts << window.Reading()->Summary();
        };
        collect();
        SaveThreeGames(store);
        collect();
        using Step = learning::StoreError::Step;
        for (const Step step : {Step::Open, Step::Read, Step::Prepare, Step::Upgrade,
                                Step::NewerLayout, Step::MoveAside, Step::Save, Step::Load,
                                Step::Reset, Step::Export, Step::WriteExport}) {
            const learning::StoreError error{step, "/x/Nibblox.sqlite", "", 9};
            texts << StatisticsWindow::Describe(error);
            for (std::size_t queued : {1, 2})
                texts << StatisticsWindow::Describe(learning::WriteBacklog{queued, error});
        }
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

// A count reads as a count in English and German, and in the original's English texts too: one
// game, several games, never "game(s)".
TEST(Plurals, ACountChoosesTheFormOfItsWords) {
    struct Case {
        nbx::TextEdition edition;
        std::size_t games;
        const char* chart;
        const char* backlog;
    };
    const Case cases[] = {
        {nbx::TextEdition::English, 1, "Scores of the last game", "1 finished game not saved yet"},
        {nbx::TextEdition::English, 3, "Scores of the last 3 games",
         "3 finished games not saved yet"},
        {nbx::TextEdition::German, 1, "Punkte des letzten Spiels",
         "1 beendetes Spiel noch nicht gespeichert"},
        {nbx::TextEdition::German, 3, "Punkte der letzten 3 Spiele",
         "3 beendete Spiele noch nicht gespeichert"},
        {nbx::TextEdition::Original, 1, "Scores of the last game", "1 finished game not saved yet"},
        {nbx::TextEdition::Original, 3, "Scores of the last 3 games",
         "3 finished games not saved yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        nbx::qt::Translations translations(c.edition, QLocale::c());
        learning::qt::ProgressChart chart;
        chart.SetGames(std::vector<learning::GamePoint>(c.games));
        EXPECT_EQ(chart.accessibleName(), c.chart);
        const learning::StoreError error{learning::StoreError::Step::Save, "", "full", 0};
        EXPECT_TRUE(learning::qt::StatisticsWindow::Describe(learning::WriteBacklog{c.games, error})
                        .startsWith(c.backlog));
    }
}

// One edition of the texts, as a desktop in `desktop`'s language gets it.
struct EditionCase {
    const char* name;
    nbx::TextEdition edition;
    const char* desktop;
    const char* cancel;  // Qt's own Cancel button
    // Whether the whole game is translated; the original on a Japanese desktop translates only
    // the statistics window's English texts.
    bool wholeGame;
    QStringList sameAsEnglish;  // words the language shares with English
};

void PrintTo(const EditionCase& edition, std::ostream* os) {
    *os << edition.name;
}

const EditionCase kEditions[] = {
    {"English", nbx::TextEdition::English, "en_US", "Cancel", true, {}},
    {"German", nbx::TextEdition::German, "de_DE", "Abbrechen", true, {"Pause"}},
    {"French",
     nbx::TextEdition::French,
     "fr_FR",
     "Annuler",
     true,
     {"Pause", "Confusions", "Score", "Scores", "SCORE"}},
    {"Spanish", nbx::TextEdition::Spanish, "es_ES", "Cancelar", true, {"No"}},
    {"BrazilianPortuguese",
     nbx::TextEdition::BrazilianPortuguese,
     "pt_BR",
     "Cancelar",
     true,
     {"Ranking", "<< RANKING >>", "Status"}},
    {"SimplifiedChinese", nbx::TextEdition::SimplifiedChinese, "zh_CN", "取消", true, {}},
    {"JapaneseDesktop", nbx::TextEdition::Original, "ja_JP", "キャンセル", false, {}},
};

class EditionWindow : public TranslatedWindow<nbx::TextEdition::Original>,
                      public ::testing::WithParamInterface<EditionCase> {
  protected:
    nbx::TextEdition Edition() const override { return GetParam().edition; }
    QLocale Desktop() const override { return QLocale(GetParam().desktop); }
    QString Code() const { return nbx::qt::CatalogueCode(Edition(), Desktop()); }
};

TEST_P(EditionWindow, NoTextIsLeftInAnotherLanguage) {
    const EditionCase& c = GetParam();
    if (!QFile::exists(nbx::qt::GameCatalogue(Code())))
        GTEST_SKIP() << "no catalogue for " << Code().toStdString();
    ASSERT_TRUE(translations_->GameCatalogueLoaded());
    // Qt's texts are English already: its English catalogue is empty.
    ASSERT_EQ(translations_->QtCatalogueLoaded(), c.edition != nbx::TextEdition::English);
    QStringList texts = StatisticsTexts();
    if (c.wholeGame)
        texts << EveryText();
    EXPECT_GT(texts.size(), c.wholeGame ? 150 : 80);
    const QSet<QString> english = EnglishForms();
    for (const QString& text : texts) {
        for (QString line : text.split('\n')) {
            line = line.trimmed();
            const bool chinese = c.edition == nbx::TextEdition::SimplifiedChinese;
            const bool european = !chinese && c.edition != nbx::TextEdition::Original;
            EXPECT_FALSE(chinese && HasKana(line)) << line.toStdString();
            EXPECT_FALSE(european && HasJapanese(line)) << line.toStdString();
            EXPECT_FALSE(c.edition != nbx::TextEdition::English && english.contains(line) &&
                         HasWords(line) && !c.sameAsEnglish.contains(line))
                << "still English: " << line.toStdString();
        }
    }

    QMessageBox box(QMessageBox::Question, "", "",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), c.cancel);
    if (c.edition != nbx::TextEdition::English) {
        for (const auto& [button, english] :
             {std::pair{QMessageBox::Yes, "Yes"}, std::pair{QMessageBox::No, "No"}}) {
            const QString text = box.button(button)->text().remove('&');
            EXPECT_TRUE(text != english || c.sameAsEnglish.contains(text)) << english;
        }
    }
}

// The words of the grid's cells fit a cell's width in every edition: a cell's text breaks only
// between words.
TEST_P(EditionWindow, GridWordsFitTheirCells) {
    learning::qt::ValueGrid grid;
    QFont small = grid.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    const QFontMetrics metrics(small);
    const int cellText = grid.minimumWidth() / 4 - 4 - 4;
    for (const char* text : {"not enough data", "weak", "learning", "mastered", "%1 ms"}) {
        const QString shown = learning::qt::ValueGrid::tr(text).arg(9999);
        for (const QString& word : shown.split(' '))
            EXPECT_LE(metrics.horizontalAdvance(word), cellText) << shown.toStdString();
        EXPECT_LE(metrics
                      .boundingRect(QRect(0, 0, cellText, 1000), Qt::AlignCenter | Qt::TextWordWrap,
                                    shown)
                      .height(),
                  3 * metrics.lineSpacing())
            << shown.toStdString();
    }
}

// The statistics window, opened before any game at the width it asks for (the placement never
// gives it less while the screen is wide enough), shows everything without scrolling sideways,
// in the edition's fonts, and still does once games have filled its texts.
TEST_P(EditionWindow, StatisticsNeverScrollSidewaysAtTheWidthTheyOpenAt) {
    nbx::qt::UseFontsOf(Edition());
    nbx::VirtualClock clock{1'800'000'000};
    learning::Store store((dir_ / learning::kDatabaseFileName).string(), clock);
    learning::qt::StatisticsWindow window(store);
    window.adjustSize();
    window.resize(window.WholeSize().width(), 600);
    window.show();
    const QScrollBar* sideways = window.findChild<QScrollArea*>()->horizontalScrollBar();
    QCoreApplication::processEvents();
    EXPECT_EQ(sideways->maximum(), 0) << "without games";
    SaveThreeGames(store);
    window.Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(sideways->maximum(), 0) << "after three games";
    nbx::qt::UseFontsOf(nbx::TextEdition::Original);
}

// Every shown menu of the bar opens with Alt and a letter of its own.
TEST_P(EditionWindow, EveryMenuOfTheBarHasItsOwnAccessKey) {
    QSet<QString> keys;
    int menus = 0;
    for (QAction* menu : Window().menuBar()->actions()) {
        if (!menu->isVisible())
            continue;
        ++menus;
        const QString key = QKeySequence::mnemonic(menu->text()).toString();
        EXPECT_TRUE(key.startsWith("Alt+")) << menu->text().toStdString();
        EXPECT_FALSE(keys.contains(key)) << menu->text().toStdString();
        keys << key;
    }
    EXPECT_GE(menus, 3);
}

// The statistics write a decimal number with the desktop's decimal point, and a percentage with
// or without a space before the sign as the edition writes it, in the totals and in Today alike.
TEST_P(EditionWindow, NumbersTakeTheDesktopsDecimalPoint) {
    static const QRegularExpression kPercent(
        QStringLiteral("\\d([.,])\\d([ \\x{00A0}\\x{202F}]?)%"));
    const QChar point = Desktop().decimalPoint().front();
    int numbers = 0;
    std::optional<bool> spaced;
    for (const QString& text : StatisticsTexts()) {
        for (const auto& number : kPercent.globalMatch(text)) {
            ++numbers;
            EXPECT_EQ(number.captured(1), point) << text.toStdString();
            const bool space = !number.captured(2).isEmpty();
            EXPECT_EQ(space, spaced.value_or(space)) << text.toStdString();
            spaced = space;
        }
    }
    EXPECT_GE(numbers, 2);
}

// Every text of the catalogue has its translation, every count all its forms: texts drawn
// rather than shown in a widget are covered too.
TEST_P(EditionWindow, CatalogueTranslatesEveryText) {
    if (!GetParam().wholeGame)
        GTEST_SKIP() << "the Japanese catalogue leaves the original texts as they are";
    if (!QFile::exists(kSourceFolder + "translations/nibblox_" + Code() + ".ts"))
        GTEST_SKIP() << "no catalogue for " << Code().toStdString();
    const std::vector<CatalogueText> texts = ReadCatalogue(Code());
    EXPECT_GT(texts.size(), 100u);
    for (const CatalogueText& text : texts) {
        SCOPED_TRACE(text.source.toStdString());
        EXPECT_TRUE(text.type.isEmpty()) << text.type.toStdString();
        EXPECT_FALSE(text.forms.isEmpty());
        for (const QString& form : text.forms) EXPECT_FALSE(form.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWindow, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpEditions, EachSpeaksItsLanguageAndCarriesTheColourLegend) {
    const QStringList files =
        QDir(kSourceFolder + "data").entryList({"Nibblox*.hlp"}, QDir::Files, QDir::Name);
    for (const char* needed : {"Nibblox.hlp", "Nibblox.en.hlp", "Nibblox.de.hlp"})
        EXPECT_TRUE(files.contains(needed)) << needed;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(kSourceFolder + "data/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        const QString code = name.section('.', 1, -2);
        const bool known = std::ranges::any_of(nbx::kTextEditions, [&](nbx::TextEdition e) {
            return QString::fromStdString(nbx::EditionCode(e)) == code;
        });
        EXPECT_TRUE(known) << "no edition has the code " << code.toStdString();
        // The original is partly Japanese; Chinese shares only the kanji with it.
        EXPECT_EQ(code == "zh_CN" ? HasKana(help) : HasJapanese(help), code.isEmpty());
        EXPECT_TRUE(help.contains("\n<!-- colour legend -->\n"));
        for (const char* mentioned : {"F1", "F2", "(^O^ )", "10", "Nibblox.ini", "Rensa"})
            EXPECT_TRUE(help.contains(mentioned)) << mentioned;
    }
}

// A catalogue loads only for an edition: every catalogue has its row (Japanese is the original's).
TEST(GameCatalogue, EveryCatalogueHasItsEdition) {
    const QStringList catalogues =
        QDir(kSourceFolder + "translations").entryList({"nibblox_*.ts"}, QDir::Files, QDir::Name);
    EXPECT_EQ(catalogues.size(), static_cast<qsizetype>(std::size(nbx::kEditionRows)));
    for (const QString& name : catalogues) {
        const QString code = name.section('_', 1).section('.', 0, 0);
        const bool known =
            code == "ja" || std::ranges::any_of(nbx::kEditionRows, [&](const auto& row) {
                return QString::fromStdString(std::string(row.code)) == code;
            });
        EXPECT_TRUE(known) << "no edition has the code " << code.toStdString();
    }
}

// Until a language's catalogue is built its edition reads English, never the originals.
TEST(GameCatalogue, EveryTranslatedEditionHasOneOrTheEnglish) {
    for (const nbx::TextEdition edition : nbx::kTextEditions) {
        if (edition == nbx::TextEdition::Original)
            continue;
        SCOPED_TRACE(nbx::EditionCode(edition));
        nbx::qt::Translations translations(edition, QLocale::c());
        EXPECT_TRUE(translations.GameCatalogueLoaded());
        EXPECT_NE(QCoreApplication::translate("NibbloxForm", "Nibblox について"),
                  QStringLiteral("Nibblox について"));
    }
}

TEST(QtCatalogue, OriginalTextsGetJapaneseButtonsOnAJapaneseDesktopAndNoneInTheCLocale) {
    struct Case {
        nbx::TextEdition edition;
        const char* desktop;
        bool loaded;
        const char* cancel;
    };
    const Case cases[] = {
        {nbx::TextEdition::Original, "ja_JP", true, "キャンセル"},
        {nbx::TextEdition::Original, "C", false, "Cancel"},
        {nbx::TextEdition::English, "it_IT", false, "Cancel"},
        {nbx::TextEdition::German, "C", true, "Abbrechen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        nbx::qt::Translations translations(c.edition, QLocale(c.desktop));
        EXPECT_EQ(translations.QtCatalogueLoaded(), c.loaded);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), c.cancel);
    }
}

}  // namespace
