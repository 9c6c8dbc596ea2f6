// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nbx {

// An unsorted list of texts, index 0 first, with the operations the game and its records use.
class StringList {
  public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const {
        return lines_.at(static_cast<std::size_t>(index));
    }
    const std::string& operator[](int index) const { return Strings(index); }

    void Add(std::string text);
    // Inserts at `index` (0 to Count()); the texts from there on move down one place.
    void Insert(int index, std::string text);
    void Delete(int index);
    void Clear();

    // Index of the first text equal to `text` as a whole, without regard to case; -1 if none.
    int IndexOf(std::string_view text) const;

    // The value of the first line "key=value" whose key matches without regard to case; the key
    // is everything before the first "=" and nothing is trimmed. Empty when no line matches.
    std::string Values(std::string_view key) const;

    const std::vector<std::string>& Lines() const { return lines_; }

    // Replaces the lines by those of `text`: a line ends at CR LF, a lone LF or a lone CR; a last
    // line without an ending still counts, and an empty text has no lines.
    void SetText(std::string_view text);
    // Every line followed by CR LF.
    std::string Text() const;

    // Raised after every change; a list box repaints through it.
    std::function<void()> OnChange;

  private:
    void Changed() const;

    std::vector<std::string> lines_;
};

}  // namespace nbx
