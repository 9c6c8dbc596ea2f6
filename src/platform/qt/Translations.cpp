// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace nbx::qt {

QString CatalogueCode(TextEdition edition, const QLocale& desktop) {
    if (edition == TextEdition::Original)
        return desktop.language() == QLocale::Japanese ? QStringLiteral("ja") : QString();
    return QString::fromStdString(EditionCode(edition));
}

QString GameCatalogue(const QString& code) {
    return QStringLiteral(":/i18n/nibblox_") + code + QStringLiteral(".qm");
}

Translations::Translations(TextEdition edition, const QLocale& desktop) {
    const QString code = CatalogueCode(edition, desktop);
    if (code.isEmpty())
        return;
    // An edition whose catalogue is not built yet reads English rather than the originals.
    const bool found = game_.load(GameCatalogue(code)) ||
                       (edition != TextEdition::Original && game_.load(GameCatalogue("en")));
    gameLoaded_ = found && QCoreApplication::installTranslator(&game_);
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
    if (gameLoaded_)
        QCoreApplication::removeTranslator(&game_);
}

}  // namespace nbx::qt
