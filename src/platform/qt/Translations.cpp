// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <memory>

namespace nbx::qt {

// Picks a catalogue code from the edition and the desktop's language, then loads the matching
// texts. Translations installs them on the application and takes them out again when destroyed;
// TranslateBeforeStart asks a catalogue of its own directly, without installing it. An empty code
// leaves the texts as written, except that Translations then installs the English forms of counted
// texts.
QString CatalogueCode(TextEdition edition, const QLocale& desktop) {
    if (edition == TextEdition::Original)
        return desktop.language() == QLocale::Japanese ? QStringLiteral("ja") : QString();
    return QString::fromStdString(EditionCode(edition));
}

QString GameCatalogue(const QString& code) {
    return QStringLiteral(":/i18n/nibblox_") + code + QStringLiteral(".qm");
}

namespace {

// Loads the game's catalogue `code` of `edition` into `translator`: an edition whose catalogue
// is not built yet reads English rather than the originals.
bool LoadGameCatalogue(QTranslator& translator, TextEdition edition, const QString& code) {
    return translator.load(GameCatalogue(code)) ||
           (edition != TextEdition::Original && translator.load(GameCatalogue("en")));
}

}  // namespace

QString Translations::CountedTexts::translate(const char* context, const char* sourceText,
                                              const char* disambiguation, int n) const {
    // Qt passes a negative n for a text without a count. The null answer makes it go on to the
    // other translators and in the end to the source text.
    return n < 0 ? QString() : QTranslator::translate(context, sourceText, disambiguation, n);
}

QString TranslateBeforeStart(const char* context, const char* sourceText) {
    // Built on the first call and kept, so later calls read neither the edition nor the language
    // again; null when there is no catalogue to use.
    static const std::unique_ptr<QTranslator> catalogue = [] {
        const TextEdition edition = DesktopEdition();
        const QString code =
            CatalogueCode(edition, QLocale(QString::fromStdString(DesktopLanguage())));
        auto translator = std::make_unique<QTranslator>();
        if (code.isEmpty() || !LoadGameCatalogue(*translator, edition, code))
            translator.reset();
        return translator;
    }();
    const QString translated = catalogue ? catalogue->translate(context, sourceText) : QString();
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

Translations::Translations(TextEdition edition, const QLocale& desktop) {
    // previousLocale_ was constructed before this body runs, so it holds the old default locale
    // for the destructor to give back.
    QLocale::setDefault(desktop);
    const QString code = CatalogueCode(edition, desktop);
    if (code.isEmpty()) {
        countedLoaded_ = counted_.load(GameCatalogue(QStringLiteral("en"))) &&
                         QCoreApplication::installTranslator(&counted_);
        return;
    }
    gameLoaded_ =
        LoadGameCatalogue(game_, edition, code) && QCoreApplication::installTranslator(&game_);
    // Looked up under the edition's own code, as qtbase_de for "de", even when the game's texts
    // fell back to English.
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
    if (gameLoaded_)
        QCoreApplication::removeTranslator(&game_);
    if (countedLoaded_)
        QCoreApplication::removeTranslator(&counted_);
    QLocale::setDefault(previousLocale_);
}

}  // namespace nbx::qt
