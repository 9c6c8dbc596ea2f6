// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "platform/TextEdition.h"

namespace nbx::qt {

// The catalogues of one text edition, installed on the application while this object lives:
// the game's catalogue of the edition and Qt's own in the same language (the standard buttons
// of the dialogs); an edition without a catalogue of its own gets the English one. The original
// edition on a Japanese desktop (`desktop`) gets Qt's Japanese catalogue and the game's
// Japanese one, which holds the texts written in English only; in the C locale it loads none,
// so every text stays as written, but for the texts with a count, which take the English
// catalogue's forms ("1 game", not "1 game(s)"). While it lives, numbers and dates take the
// desktop's format (QLocale()). Create it after the application object and before any window.
class Translations {
  public:
    explicit Translations(
        TextEdition edition = DesktopEdition(),
        const QLocale& desktop = QLocale(QString::fromStdString(DesktopLanguage())));
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the game's own catalogue is installed.
    bool GameCatalogueLoaded() const { return gameLoaded_; }
    // Whether Qt's catalogue is installed.
    bool QtCatalogueLoaded() const { return qtLoaded_; }

  private:
    // Only the texts with a count (%n) of its catalogue.
    class CountedTexts : public QTranslator {
      public:
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int n) const override;
    };

    QLocale previousLocale_;
    CountedTexts counted_;
    bool countedLoaded_ = false;
    QTranslator game_;
    QTranslator qt_;
    bool gameLoaded_ = false;
    bool qtLoaded_ = false;
};

// The language code of the catalogues for `edition` on a desktop in `desktop`'s language:
// the edition's code, "ja" for the original on a Japanese desktop, empty for none.
QString CatalogueCode(TextEdition edition, const QLocale& desktop);

// A text of the game's catalogue in this desktop's edition, for what is said before the
// application object exists (the command line): the text as written where the catalogue has
// none, and in the C locale.
QString TranslateBeforeStart(const char* context, const char* sourceText);

// Where the game's catalogue of a language lives (inside the program): ":/i18n/nibblox_de.qm".
QString GameCatalogue(const QString& code);

}  // namespace nbx::qt
