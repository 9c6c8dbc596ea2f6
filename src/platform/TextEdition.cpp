// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEdition.h"

#include <QLocale>
#include <QString>

namespace nbx {

TextEdition EditionForLanguage(const std::string& language) {
    const QString name = QString::fromStdString(language);
    // Without its codeset or modifier; "C" and "POSIX" ("C.UTF-8" too) are no language.
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (base.isEmpty())
        return TextEdition::Original;
    const QLocale::Language spoken = QLocale(base).language();
    return spoken == QLocale::C || spoken == QLocale::Japanese ? TextEdition::Original
                                                               : TextEdition::English;
}

TextEdition DesktopEdition() {
    const QStringList languages = QLocale::system().uiLanguages();
    return EditionForLanguage(languages.isEmpty() ? std::string("C")
                                                  : languages.front().toStdString());
}

std::string EditionFileName(const std::string& fileName, TextEdition edition) {
    if (edition == TextEdition::Original)
        return fileName;
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    const std::size_t cut = hasExtension ? dot : fileName.size();
    return fileName.substr(0, cut) + ".en" + fileName.substr(cut);
}

}  // namespace nbx
