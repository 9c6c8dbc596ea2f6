// SPDX-License-Identifier: GPL-3.0-or-later
// How the help reads: every edition's help, shown in the narrowest help window the placement
// gives (beside the game on a 1024 px screen), wraps the words of its tables only between words;
// Chinese and Japanese lines wrapped in the file read without a blank.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "Catalogues.h"
#include "WindowFixture.h"
#include "platform/TextEdition.h"
#include "platform/qt/FontSubstitutes.h"
#include "platform/qt/QtHelpViewer.h"

namespace {

using HelpLayout = WindowFixture;

// Whether a line that starts at `position` of `text` starts at a place where a line may break:
// after a blank, or beside a Chinese or Japanese character (written without blanks).
bool BreaksBetweenWords(const QString& text, int position) {
    const auto ideograph = [](QChar c) {
        return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
               c.script() == QChar::Script_Katakana;
    };
    const QChar before = text.at(position - 1), after = text.at(position);
    return before.isSpace() || ideograph(before) || ideograph(after);
}

struct TableWrapping {
    int cells = 0;
    // The texts of the cells that the layout broke inside a word, as "text @ break".
    QStringList broken;
};

TableWrapping WrappingInTables(QTextDocument& document) {
    document.documentLayout()->documentSize();  // lays the whole document out
    TableWrapping wrapping;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextCursor(block).currentTable() == nullptr)
            continue;
        ++wrapping.cells;
        const QTextLayout* layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            if (!BreaksBetweenWords(block.text(), start))
                wrapping.broken << block.text() + " @ " + QString::number(start);
        }
    }
    return wrapping;
}

TEST_F(HelpLayout, TableTextsBreakOnlyBetweenWordsInTheNarrowestHelpWindow) {
    // The narrowest help window the placement opens, the width of its inside.
    constexpr int kNarrowestHelp = 320;
    for (const nbx::TextEdition edition : nbx::kTextEditions) {
        SCOPED_TRACE(nbx::EditionCode(edition));
        nbx::qt::UseFontsOf(edition);
        nbx::qt::QtHelpViewer viewer((kSourceFolder + "data/").toStdString(), edition);
        viewer.SetInserts(app_->HelpInsertTexts);
        ASSERT_TRUE(viewer.ShowContents("Nibblox.hlp"));
        viewer.Window()->resize(kNarrowestHelp, 600);
        QCoreApplication::processEvents();
        QTextDocument& document = *viewer.Window()->document();
        ASSERT_LE(document.textWidth(), kNarrowestHelp);
        const TableWrapping wrapping = WrappingInTables(document);
        EXPECT_GE(wrapping.cells, 4 * 9) << "the table of keys";
        EXPECT_TRUE(wrapping.broken.isEmpty()) << wrapping.broken.join(" | ").toStdString();
    }
    nbx::qt::UseFontsOf(nbx::TextEdition::Original);
}

// Markdown makes a blank of a line break inside a paragraph; Chinese and Japanese put none
// between their words, so a line wrapped between two of their characters reads joined.
TEST_F(HelpLayout, LinesWrappedInsideChineseOrJapaneseWordsReadWithoutABlank) {
    const QString folder = QString::fromStdString(dir_.string()) + "/";
    QFile file(folder + "Nibblox.hlp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "# 遊び方\n"
        "列が空にな\n"
        "り、値が来ます。\n"
        "\n"
        "1. 値を 16 進数で\n"
        "   答えます。\n"
        "2. Latin words wrapped\n"
        "   keep their blank.\n"
        "\n"
        "| 2 進数 | キー |\n"
        "|---|---|\n"
        "| 0000 | 0 |\n");
    file.close();
    nbx::qt::QtHelpViewer viewer(folder.toStdString(), nbx::TextEdition::Original);
    ASSERT_TRUE(viewer.ShowContents("Nibblox.hlp"));
    const QString shown = viewer.Window()->toPlainText();
    for (const char* expected :
         {"遊び方\n", "列が空になり、値が来ます。", "値を 16 進数で答えます。",
          "Latin words wrapped keep their blank.", "2 進数"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected)))
            << expected << " in " << shown.toStdString();
    }
}

}  // namespace
