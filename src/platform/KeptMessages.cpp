// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptMessages.h"

#include <algorithm>

#include "Conversions.h"

namespace nbx {

namespace {

constexpr const char* kCountKey = "KeptMessages/Count";

// Counts from 1 in the file: index 0 with "Title" gives "KeptMessages/1/Title".
std::string Key(int index, const char* part) {
    return "KeptMessages/" + std::to_string(index + 1) + "/" + part;
}

// A missing count reads as 0, and the clamp bounds the loops and indexes built on it whatever
// number the file holds.
int KeptCount(const Settings& settings) {
    const int count = StrToIntDef(settings.Value(kCountKey).value_or("0"), 0);
    return std::clamp(count, 0, kMostKeptMessages);
}

// `text` cut to at most `limit` bytes without splitting a UTF-8 sequence.
std::string CutAtCharacter(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // text[end] is the first byte dropped. While it is a continuation byte the cut moves back:
    // with limit 4, "abc" and a two-byte character give end 4, then 3, leaving "abc".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

void KeepForNextStart(Settings& settings, const KeptMessage& message) {
    // Another copy may have kept messages since this one read the file: this one joins them.
    settings.Update([&] {
        const int count = KeptCount(settings);
        // With 8 kept already, the index stays at 7, so the newest is overwritten and the count
        // written below is 8 again.
        const int index = std::min(count, kMostKeptMessages - 1);
        settings.SetValue(Key(index, "Title"), CutAtCharacter(message.title, kLongestKeptText));
        settings.SetValue(Key(index, "Text"), CutAtCharacter(message.text, kLongestKeptText));
        settings.SetValue(kCountKey, std::to_string(index + 1));
    });
}

std::vector<KeptMessage> TakeKeptMessages(Settings& settings) {
    std::vector<KeptMessage> messages;
    settings.Update([&] {
        // Update may run this more than once; without the clear, messages from an earlier run
        // would be returned twice.
        messages.clear();
        const int count = KeptCount(settings);
        for (int i = 0; i < count; ++i) {
            messages.push_back({settings.Value(Key(i, "Title")).value_or(""),
                                settings.Value(Key(i, "Text")).value_or("")});
        }
        // Setting nothing when none wait lets ConfigFile::Update skip its lock and write. Only the
        // count is reset: old texts stay in the settings until overwritten.
        if (count > 0)
            settings.SetValue(kCountKey, "0");
    });
    return messages;
}

}  // namespace nbx
