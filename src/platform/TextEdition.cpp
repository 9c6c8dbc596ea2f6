// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEdition.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace nbx {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The parts of `text` between any of the `separators`, empty ones included: one more than
// there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The subtags of a language name without its codeset or modifier, lower case:
// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}.
std::vector<std::string> Subtags(const std::string& language) {
    std::vector<std::string> tags = Split(language.substr(0, language.find_first_of(".@")), "_-");
    for (std::string& tag : tags) tag = Lower(tag);
    return tags;
}

// Chinese written in traditional characters: its script or region says so.
bool IsTraditionalChinese(const std::vector<std::string>& tags) {
    for (std::size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "hans")
            return false;
        if (tags[i] == "hant")
            return true;
    }
    for (std::size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "tw" || tags[i] == "hk" || tags[i] == "mo")
            return true;
    }
    return false;
}

// The edition made for `language`; none for a language the game has no edition of, which
// gets English.
std::optional<TextEdition> OwnEdition(const std::string& language) {
    const std::vector<std::string> tags = Subtags(language);
    const std::string& spoken = tags.front();
    if (spoken.empty())
        return TextEdition::Original;
    if (spoken == "zh" && IsTraditionalChinese(tags))
        return std::nullopt;
    for (const EditionRow& row : kEditionRows) {
        const std::vector<std::string> languages = Split(row.languages, " ");
        if (std::ranges::find(languages, spoken) != languages.end())
            return row.edition;
    }
    return std::nullopt;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string EditionCode(TextEdition edition) {
    for (const EditionRow& row : kEditionRows) {
        if (row.edition == edition)
            return std::string(row.code);
    }
    return {};
}

TextEdition EditionForLanguage(const std::string& language) {
    return OwnEdition(language).value_or(TextEdition::English);
}

std::string DesktopLanguage() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(name);
        if (!locale.empty())
            break;
    }
    // As gettext does, the C locale ignores LANGUAGE.
    if (OwnEdition(locale) == TextEdition::Original && Subtags(locale).front() != "ja")
        return "C";
    const std::string preferences = Variable("LANGUAGE");
    std::string first;
    for (const std::string& entry : Split(preferences, ":")) {
        if (!entry.empty() && OwnEdition(entry).has_value())
            return entry;
        if (first.empty())
            first = entry;
    }
    // A list of languages without an edition gets English, as their untranslated texts would.
    return first.empty() ? locale : first;
}

TextEdition DesktopEdition() {
    return EditionForLanguage(DesktopLanguage());
}

std::string EditionFileName(const std::string& fileName, TextEdition edition) {
    if (edition == TextEdition::Original)
        return fileName;
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    const std::size_t cut = hasExtension ? dot : fileName.size();
    return fileName.substr(0, cut) + "." + EditionCode(edition) + fileName.substr(cut);
}

}  // namespace nbx
