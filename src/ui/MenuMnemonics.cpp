// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuMnemonics.h"

#include <cctype>
#include <optional>
#include <string>

namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

// The letter `caption` marks with "&" ("&&" is a plain ampersand).
std::optional<char> MarkedLetter(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return Upper(caption[i + 1]);
        ++i;
    }
    return std::nullopt;
}

// Where in `text` the first letter not in `used` stands, a word's first letter before others.
std::optional<std::size_t> FreeLetter(const std::string& text, const std::string& used) {
    const auto free = [&](std::size_t i) {
        return IsLetter(text[i]) && used.find(Upper(text[i])) == std::string::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (free(i) && (i == 0 || !IsLetter(text[i - 1])))
            return i;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (free(i))
            return i;
    }
    return std::nullopt;
}

std::string WithMnemonic(const std::string& caption, const std::string& name, std::string& used) {
    if (const auto at = FreeLetter(caption, used)) {
        used += Upper(caption[*at]);
        return caption.substr(0, *at) + "&" + caption.substr(*at);
    }
    // A letter of the menu's name without its "mn", else any free one.
    const std::string word = name.rfind("mn", 0) == 0 ? name.substr(2) : name;
    const auto at = FreeLetter(word, used);
    char letter = at ? Upper(word[*at]) : '\0';
    for (char c = 'A'; letter == '\0' && c <= 'Z'; ++c) {
        if (used.find(c) == std::string::npos)
            letter = c;
    }
    if (letter == '\0')
        return caption;
    used += letter;
    return caption + "(&" + letter + ")";
}

}  // namespace

void MarkMenuBarMnemonics(nbx::MenuItem& bar) {
    // A translator's marks first, so that no free letter takes theirs.
    std::string used;
    for (const nbx::MenuItem* menu : bar.Items()) {
        if (const auto marked = MarkedLetter(menu->Caption()); marked && menu->Visible())
            used += *marked;
    }
    for (nbx::MenuItem* menu : bar.Items()) {
        if (menu->Visible() && !MarkedLetter(menu->Caption()))
            menu->SetCaption(WithMnemonic(menu->Caption(), menu->Name(), used));
    }
}
