// SPDX-License-Identifier: GPL-3.0-or-later
// Every Japanese text of the game finds real glyphs in the fonts that show it: no empty boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>

#include "game/Rules.h"
#include "platform/qt/FontSubstitutes.h"
#include "platform/qt/QtText.h"
#include "ui/GameTexts.h"

namespace {

// The characters of `text` that `font` (with its fallbacks) can only show as a missing glyph.
int MissingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}

TEST(JapaneseText, EveryTextFindsItsGlyphs) {
    QStringList texts{"Nibblox について", "ヘルプ", "(^O^ )", "What's your name??"};
    for (int level = 1; level <= 3; ++level) {
        for (int ticks = 0; ticks < 80; ticks += 20)
            texts << nbx::qt::ToQString(EndMessageText(game::EndMessageFor(level, ticks)));
    }
    nbx::qt::UseFontsOf(nbx::TextEdition::Original);
    const QFont fonts[] = {
        nbx::qt::ResolveFont({"ＭＳ Ｐゴシック", 12, true, nbx::clBlack}),  // labels, buttons
        nbx::qt::ResolveFont({"", 12, false, nbx::clBlack}),                // status line
        QApplication::font(),                                               // menus, dialogs
    };
    for (const QFont& font : fonts) {
        for (const QString& text : texts)
            EXPECT_EQ(MissingGlyphs(text, font), 0)
                << text.toStdString() << " in " << font.families().join(",").toStdString();
    }
}

}  // namespace
