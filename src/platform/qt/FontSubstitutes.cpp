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

// A face for Japanese text: IPAPGothic first, then the first face that writes Japanese.
QString JapaneseFace() {
    static const QString face = [] {
        for (const QString& preferred :
             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}) {
            if (Installed(preferred))
                return preferred;
        }
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        return japanese.isEmpty() ? QString() : japanese.front();
    }();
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

// The first family draws; the Japanese face fills in the glyphs it lacks.
void SetFamiliesWithJapaneseFallback(QFont& font, const QString& primary) {
    QStringList families{primary};
    if (!JapaneseFace().isEmpty() && JapaneseFace() != primary)
        families << JapaneseFace();
    font.setFamilies(families);
}

QFont TerminalSubstitute(int height, bool bold) {
    QFont font;
    SetFamiliesWithJapaneseFallback(font, FixedWidthFace());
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
    if (name == kGothicDesignFace) {
        SetFamiliesWithJapaneseFallback(font, JapaneseFace());
    } else if (name.isEmpty()) {
        SetFamiliesWithJapaneseFallback(font, QApplication::font().family());
    } else {
        SetFamiliesWithJapaneseFallback(font, name);
    }
    font.setPixelSize(design.Height);
    font.setBold(design.Bold);
    return font;
}

}  // namespace

QFont ResolveFont(const FontSpec& design) {
    // Fonts are resolved often (a label's colour change re-syncs its font): keep each one until
    // the application object goes.
    static std::map<std::tuple<std::string, int, bool>, QFont> cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    (void)clearedAtExit;
    const auto key = std::make_tuple(design.Name, design.Height, design.Bold);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Resolve(design)).first;
    return it->second;
}

void AddJapaneseFallbackToApplicationFont() {
    QFont font = QApplication::font();
    SetFamiliesWithJapaneseFallback(font, font.family());
    QApplication::setFont(font);
}

}  // namespace nbx::qt
