// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

#include "platform/TextEdition.h"

namespace nbx::qt {

// The catalogues of one text edition, installed on the application while this object lives.
// The English edition loads the game's English catalogue and Qt's own for the desktop's
// language, `desktop` (the standard buttons of the dialogs); the original edition loads none, so
// every text stays as written. Create it after the application object and before any window.
class Translations {
  public:
    explicit Translations(TextEdition edition = DesktopEdition(),
                          const QLocale& desktop = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the game's own catalogue is installed.
    bool GameCatalogueLoaded() const { return gameLoaded_; }

  private:
    QTranslator game_;
    QTranslator qt_;
    bool gameLoaded_ = false;
    bool qtLoaded_ = false;
};

// Where the game's catalogue of an edition lives (inside the program).
inline constexpr const char* kEnglishCatalogue = ":/i18n/nibblox_en.qm";

}  // namespace nbx::qt
