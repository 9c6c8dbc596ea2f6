// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringList.h"

#include <algorithm>
#include <stdexcept>

#include "Conversions.h"

namespace nbx {

void StringList::Add(std::string text) {
    lines_.push_back(std::move(text));
    Changed();
}

void StringList::Insert(int index, std::string text) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        throw std::out_of_range("List index out of bounds");
    lines_.insert(lines_.begin() + index, std::move(text));
    Changed();
}

void StringList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds");
    lines_.erase(lines_.begin() + index);
    Changed();
}

void StringList::Clear() {
    // Clearing an empty list raises no OnChange.
    if (lines_.empty())
        return;
    lines_.clear();
    Changed();
}

int StringList::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(lines_[static_cast<std::size_t>(i)], text))
            return i;
    }
    return -1;
}

std::string StringList::Values(std::string_view key) const {
    for (const std::string& line : lines_) {
        const std::size_t eq = line.find('=');
        // Lines without "=" are passed over. Only the first "=" splits, so "a=b=c" gives "b=c" for
        // "a"; "a=" gives the same empty result as no match.
        if (eq != std::string::npos && SameText(std::string_view(line).substr(0, eq), key)) {
            return line.substr(eq + 1);
        }
    }
    return {};
}

void StringList::SetText(std::string_view text) {
    // The old lines go before `text` is read, so it must not view one of them.
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line ending, end becomes text.size() and the loop stops after this
        // line. "a\r\n\nb" gives "a", "" and "b".
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;  // CR LF ends one line
    }
    // Raised once for the whole replacement, even when the lines come out the same.
    Changed();
}

std::string StringList::Text() const {
    std::string text;
    // The last line gets an ending too; SetText reads the result back as the same lines, provided
    // none contains a CR or LF.
    for (const std::string& line : lines_) text.append(line).append("\r\n");
    return text;
}

void StringList::Changed() const {
    if (OnChange)
        OnChange();
}

}  // namespace nbx
