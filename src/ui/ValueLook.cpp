// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueLook.h"

#include <array>

#include "ColourContrast.h"

namespace {

// 0 to 9 follow the resistor colour code; 10 to 15 repeat the colours of 0 to 5.
constexpr std::array<nbx::TColor, 10> kResistorColours{
    nbx::clBlack, 0x004080,    nbx::clRed,    0x0080FF,    nbx::clYellow,
    nbx::clGreen, nbx::clBlue, nbx::clPurple, nbx::clGray, nbx::clWhite};

// One look per value, 0 first, made by `lookOf` from the value.
template <typename LookOf>
std::array<ValueLook, game::Value::kCount> EveryLook(LookOf lookOf) {
    std::array<ValueLook, game::Value::kCount> looks;
    // Index and value number have to agree, because both lookups index the finished table by
    // `value.Number()`.
    for (int v = 0; v < game::Value::kCount; ++v)
        looks[static_cast<std::size_t>(v)] = lookOf(game::ValueAt(v));
    return looks;
}

}  // namespace

const ValueLook& ColourLookOf(game::Value value) {
    // Built once, on the first call; the static table lets callers keep the returned reference.
    static const auto kLooks = EveryLook([](game::Value v) {
        const int n = v.Number();
        // The remainder keeps the index within the ten colours: 13 takes entry 3, the same as
        // value 3.
        const nbx::TColor background = kResistorColours[static_cast<std::size_t>(n % 10)];
        return ValueLook{v.Binary(), background,
                         background == nbx::clBlack ? nbx::clWhite : nbx::clBlack};
    });
    return kLooks[static_cast<std::size_t>(value.Number())];
}

const ValueLook& HighContrastLookOf(game::Value value) {
    static const auto kLooks = EveryLook([](game::Value v) {
        // Starts from a copy, so the colour mode's table keeps its own text colours and stays
        // without underlines.
        ValueLook look = ColourLookOf(v);
        look.text = ReadableTextOn(look.background);
        // Tells apart values that share a background: 13 is underlined, 3 is not.
        look.underlined = v.Number() >= 10;
        return look;
    });
    return kLooks[static_cast<std::size_t>(value.Number())];
}
