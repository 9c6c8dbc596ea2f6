// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nbx {

// Which texts the game shows: the original ones (Japanese included) on a Japanese desktop and
// in the C/POSIX locale, a translated edition for a desktop in one of its languages, and
// English on a desktop in any other language.
enum class TextEdition {
    Original,
    English,
    German,
    French,
    Spanish,
    BrazilianPortuguese,
    SimplifiedChinese
};

// One edition: the language code that names its files and catalogues ("de" names
// Nibblox.de.hlp and translations/nibblox_de.ts; empty for the original) and the languages it
// is made for, by their first subtag ("pt" is Portuguese of every country; Chinese written in
// traditional characters has no edition).
struct EditionRow {
    TextEdition edition;
    std::string_view code;
    std::string_view languages;  // separated by blanks
};

// Every edition, the original first. A new language is its catalogue, its help and one row
// here (with its name above).
inline constexpr EditionRow kEditionRows[] = {
    {TextEdition::Original, "", "c posix ja"},
    {TextEdition::English, "en", "en"},
    {TextEdition::German, "de", "de"},
    {TextEdition::French, "fr", "fr"},
    {TextEdition::Spanish, "es", "es"},
    {TextEdition::BrazilianPortuguese, "pt_BR", "pt"},
    {TextEdition::SimplifiedChinese, "zh_CN", "zh"},
};

// Every edition, in the order of the rows.
inline constexpr auto kTextEditions = [] {
    std::array<TextEdition, std::size(kEditionRows)> editions{};
    for (std::size_t i = 0; i < editions.size(); ++i) editions[i] = kEditionRows[i].edition;
    return editions;
}();

// The language code that names an edition's files and catalogues ("en", "de", "fr", "es",
// "pt_BR", "zh_CN"); empty for the original.
std::string EditionCode(TextEdition edition);

// The edition for a desktop whose user-interface language is `language`: a BCP 47 or POSIX
// name such as "en-US", "ja_JP.UTF-8", "zh-Hant-TW", "C" or "POSIX".
TextEdition EditionForLanguage(const std::string& language);

// The desktop's language that chooses its edition. LC_ALL, else LC_MESSAGES, else LANG names
// the locale; in the C/POSIX locale (or with none) it is "C". Otherwise LANGUAGE, a colon list
// of preferences ("fr_CA:de:en"), gives its first entry with an edition of its own (not the
// English that stands in for every other language), or its first entry when none has one;
// without LANGUAGE, the locale's language.
std::string DesktopLanguage();
// The edition for this desktop's language: EditionForLanguage(DesktopLanguage()).
TextEdition DesktopEdition();

// The file that holds `edition` of a document: the file itself for the original, and for the
// others the same name with the edition's code before its extension ("Nibblox.hlp" ->
// "Nibblox.de.hlp").
std::string EditionFileName(const std::string& fileName, TextEdition edition);

}  // namespace nbx
