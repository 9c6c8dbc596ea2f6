#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace nbx::qt {

Translations::Translations(TextEdition edition) {
    if (edition != TextEdition::English)
        return;
    gameLoaded_ = game_.load(QString::fromLatin1(kEnglishCatalogue)) &&
                  QCoreApplication::installTranslator(&game_);
    qtLoaded_ = qt_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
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
