// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontSubstitutes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <map>
#include <tuple>

#include "QtText.h"

namespace nbx::qt {

namespace {

const QString kGothicDesignFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kTerminalDesignFace = QStringLiteral("Terminal");

// Terminal is a raster face of narrow cells: at a character height h its bold cells are about
// 11/19 h wide, which is what lets four digits fit a narrow column.
constexpr double kTerminalCellWidthPerHeight = 11.0 / 19.0;

bool Installed(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

// The first of the `preferred` faces that is installed, else the first face that writes
// `system`, else none.
QString FaceFor(const QStringList& preferred, QFontDatabase::WritingSystem system) {
    for (const QString& face : preferred) {
        if (Installed(face))
            return face;
    }
    const QStringList writing = QFontDatabase::families(system);
    return writing.isEmpty() ? QString() : writing.front();
}

// A face for Japanese text: IPAPGothic first.
QString JapaneseFace() {
    static const QString face = FaceFor({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")},
                                        QFontDatabase::Japanese);
    return face;
}

QString FixedWidthFace() {
    static const QString face = [] {
        for (const QString& preferred :
             {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
              QStringLiteral("Noto Sans Mono")}) {
            if (Installed(preferred))
                return preferred;
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return face;
}

// A face for Simplified Chinese text: the package's first.
QString SimplifiedChineseFace() {
    static const QString face =
        FaceFor({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")},
                QFontDatabase::SimplifiedChinese);
    return face;
}

// The edition whose texts the fonts show.
TextEdition fontEdition = TextEdition::Original;

// The face that draws what the first family lacks: Japanese for the original, whose design faces
// are Japanese; Simplified Chinese for the Chinese edition, so that no Chinese word mixes a
// Japanese face's characters with another's; none for the others, whose glyphs fontconfig
// finds by language.
QString EditionFallback() {
    switch (fontEdition) {
        case TextEdition::Original:
            return JapaneseFace();
        case TextEdition::SimplifiedChinese:
            return SimplifiedChineseFace();
        default:
            return {};
    }
}

// The first family draws; the edition's face fills in the glyphs it lacks.
void SetFamiliesWithFallback(QFont& font, const QString& primary) {
    QStringList families{primary};
    const QString fallback = EditionFallback();
    if (!fallback.isEmpty() && fallback != primary)
        families << fallback;
    font.setFamilies(families);
}

// The application's font without the fallback this file gave it.
QString ApplicationFamily() {
    return QApplication::font().families().value(0, QApplication::font().family());
}

QFont TerminalSubstitute(int height, bool bold) {
    QFont font;
    SetFamiliesWithFallback(font, FixedWidthFace());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(bold);
    const double maxCell = height * kTerminalCellWidthPerHeight;
    // Keep the height unless the face's cells are wider than Terminal's; then shrink until
    // they fit.
    for (int pixels = height; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) <= maxCell)
            break;
    }
    return font;
}

QFont Resolve(const FontSpec& design) {
    const QString name = ToQString(design.Name);
    if (name == kTerminalDesignFace)
        return TerminalSubstitute(design.Height, design.Bold);
    QFont font;
    // The Japanese design face is the original's; another edition writes in the desktop's
    // own face.
    if (name == kGothicDesignFace && fontEdition == TextEdition::Original) {
        SetFamiliesWithFallback(font, JapaneseFace());
    } else if (name.isEmpty() || name == kGothicDesignFace) {
        SetFamiliesWithFallback(font, ApplicationFamily());
    } else {
        SetFamiliesWithFallback(font, name);
    }
    font.setPixelSize(design.Height);
    font.setBold(design.Bold);
    return font;
}

}  // namespace

namespace {

// Fonts are resolved often (a label's colour change re-syncs its font): each one is kept until
// the edition changes or the application object goes.
std::map<std::tuple<std::string, int, bool>, QFont>& ResolvedFonts() {
    static std::map<std::tuple<std::string, int, bool>, QFont> cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    (void)clearedAtExit;
    return cache;
}

}  // namespace

QFont ResolveFont(const FontSpec& design) {
    auto& cache = ResolvedFonts();
    const auto key = std::make_tuple(design.Name, design.Height, design.Bold);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Resolve(design)).first;
    return it->second;
}

void UseFontsOf(TextEdition edition) {
    fontEdition = edition;
    ResolvedFonts().clear();
    QFont font = QApplication::font();
    SetFamiliesWithFallback(font, ApplicationFamily());
    QApplication::setFont(font);
}

}  // namespace nbx::qt
