// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace nbx {

// Which texts the game shows: the original ones (Japanese included) on a Japanese desktop and
// in the C/POSIX locale, English on a desktop in any other language.
enum class TextEdition { Original, English };

// The edition for a desktop whose first user-interface language is `language`: a BCP 47 or
// POSIX name such as "en-US", "ja_JP.UTF-8", "C" or "POSIX".
TextEdition EditionForLanguage(const std::string& language);
// The edition for this desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
TextEdition DesktopEdition();

// The file that holds `edition` of a document: the file itself for the original, and for
// English the same name with ".en" before its extension ("Nibblox.hlp" -> "Nibblox.en.hlp").
std::string EditionFileName(const std::string& fileName, TextEdition edition);

}  // namespace nbx
