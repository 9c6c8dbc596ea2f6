// SPDX-License-Identifier: GPL-3.0-or-later
// Every edition's texts, from its catalogue and its help, find real glyphs in the fonts the
// window draws them with: no empty boxes, and the Chinese and Japanese characters come from a
// face the package brings, one face for a whole word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "Catalogues.h"
#include "platform/TextEdition.h"
#include "platform/qt/FontSubstitutes.h"

namespace {

// The glyph runs `font` (with its fallbacks) draws `text` in.
QList<QGlyphRun> GlyphRuns(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

int MissingGlyphs(const QList<QGlyphRun>& runs) {
    int missing = 0;
    for (const QGlyphRun& run : runs) {
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}

// The texts of an edition: its catalogue's (the Japanese catalogue's sources and translations
// for the original) and its help, line by line.
QStringList EditionTexts(nbx::TextEdition edition) {
    QStringList texts;
    const bool original = edition == nbx::TextEdition::Original;
    const QString code =
        original ? QStringLiteral("ja") : QString::fromStdString(nbx::EditionCode(edition));
    for (const CatalogueText& text : ReadCatalogue(code)) {
        if (original)
            texts << text.source;
        texts << text.forms;
    }
    QFile help(kSourceFolder + "data/" +
               QString::fromStdString(nbx::EditionFileName("Nibblox.hlp", edition)));
    EXPECT_TRUE(help.open(QIODevice::ReadOnly)) << help.fileName().toStdString();
    texts << QString::fromUtf8(help.readAll()).split('\n', Qt::SkipEmptyParts);
    return texts;
}

struct EditionFontCase {
    nbx::TextEdition edition;
    // The faces of the packages the game depends on that may draw the edition's Chinese or
    // Japanese characters.
    QStringList ideographFaces;
};

const EditionFontCase kEditionFonts[] = {
    {nbx::TextEdition::Original, {"IPAPGothic", "IPAGothic"}},
    {nbx::TextEdition::English, {}},
    {nbx::TextEdition::German, {}},
    {nbx::TextEdition::French, {}},
    {nbx::TextEdition::Spanish, {}},
    {nbx::TextEdition::BrazilianPortuguese, {}},
    {nbx::TextEdition::SimplifiedChinese, {"WenQuanYi Micro Hei", "Noto Sans CJK SC"}},
};

TEST(EditionFonts, EveryTextHasGlyphsAndEveryWordOneFace) {
    static const QRegularExpression kIdeographs(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]+"));
    for (const EditionFontCase& c : kEditionFonts) {
        SCOPED_TRACE(nbx::EditionCode(c.edition));
        nbx::qt::UseFontsOf(c.edition);
        const QFont fonts[] = {
            nbx::qt::ResolveFont({"ＭＳ Ｐゴシック", 12, true, nbx::clBlack}),  // window
            nbx::qt::ResolveFont({"", 12, false, nbx::clBlack}),                // status line
            QApplication::font(),                                               // menus, help
        };
        const QStringList texts = EditionTexts(c.edition);
        EXPECT_GT(texts.size(), 100);
        int ideographs = 0;
        for (const QFont& font : fonts) {
            for (const QString& text : texts) {
                ASSERT_EQ(MissingGlyphs(GlyphRuns(text, font)), 0)
                    << text.toStdString() << " in " << font.families().join(",").toStdString();
                for (const auto& word : kIdeographs.globalMatch(text)) {
                    ++ideographs;
                    QStringList faces;
                    for (const QGlyphRun& run : GlyphRuns(word.captured(), font))
                        faces << run.rawFont().familyName();
                    faces.removeDuplicates();
                    ASSERT_EQ(faces.size(), 1)
                        << word.captured().toStdString() << " in " << faces.join(",").toStdString();
                    EXPECT_TRUE(c.ideographFaces.contains(faces.front()))
                        << word.captured().toStdString() << " in " << faces.front().toStdString();
                }
            }
        }
        EXPECT_EQ(ideographs > 0, !c.ideographFaces.isEmpty());
    }
    nbx::qt::UseFontsOf(nbx::TextEdition::Original);
}

}  // namespace
