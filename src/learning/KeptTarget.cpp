// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptTarget.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace learning {

namespace {
// Moves the mastery target between its struct and two text settings. Reading accepts only a
// complete whole number in range, so a bad setting leaves just its own field at the struct's
// default. Writing checks no range: a value outside it is stored and then passed over at the next
// read.
constexpr const char* kMsKey = "Statistics/TargetMs";
constexpr const char* kPercentKey = "Statistics/TargetAccuracy";

// The whole number kept under `key` when it is one within [low, high].
std::optional<int> KeptNumber(const nbx::Settings& settings, const char* key, int low, int high) {
    const std::optional<std::string> text = settings.Value(key);
    if (!text)
        return std::nullopt;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The `stop != end` test turns down trailing text, so "900ms" does not read as 900.
    if (error != std::errc() || stop != end || number < low || number > high)
        return std::nullopt;
    return number;
}
}  // namespace

MasteryTarget ReadMasteryTarget(const nbx::Settings& settings) {
    MasteryTarget target;
    if (const auto ms = KeptNumber(settings, kMsKey, kTargetMsMin, kTargetMsMax))
        target.medianMs = *ms;
    if (const auto percent =
            KeptNumber(settings, kPercentKey, kTargetPercentMin, kTargetPercentMax))
        target.accuracy = *percent / 100.0;
    return target;
}

void KeepMasteryTarget(nbx::Settings& settings, const MasteryTarget& target) {
    settings.SetValue(kMsKey, std::to_string(target.medianMs));
    // Rounds because the product can fall just short: 0.57 * 100 is 56.99999999999999, which must
    // be kept as 57.
    settings.SetValue(kPercentKey, std::to_string(std::lround(target.accuracy * 100)));
}

}  // namespace learning
