// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace nbx::qt {

Translations::Translations(TextEdition edition, const QLocale& desktop) {
    if (edition != TextEdition::English)
        return;
    gameLoaded_ = game_.load(QString::fromLatin1(kEnglishCatalogue)) &&
                  QCoreApplication::installTranslator(&game_);
    qtLoaded_ = qt_.load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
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
