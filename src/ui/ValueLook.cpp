#include "ValueLook.h"

#include <array>

#include "ColourContrast.h"
#include "platform/Conversions.h"

namespace {

// 0 to 9 follow the resistor colour code; 10 to 15 repeat the colours of 0 to 5.
constexpr std::array<nbx::TColor, 10> kResistorColours{
    nbx::clBlack, 0x004080,    nbx::clRed,    0x0080FF,    nbx::clYellow,
    nbx::clGreen, nbx::clBlue, nbx::clPurple, nbx::clGray, nbx::clWhite};

}  // namespace

std::string BinaryDigits(std::int32_t value) {
    std::string digits(4, '0');
    for (int bit = 0; bit < 4; ++bit) {
        if (value & (8 >> bit))
            digits[static_cast<std::size_t>(bit)] = '1';
    }
    return digits;
}

const ValueLook& ColourLookOf(std::int32_t value) {
    static const std::array<ValueLook, 16> kLooks = [] {
        std::array<ValueLook, 16> looks;
        for (int v = 0; v < 16; ++v) {
            const nbx::TColor background =
                kResistorColours[static_cast<std::size_t>(v < 10 ? v : v - 10)];
            looks[static_cast<std::size_t>(v)] = {
                BinaryDigits(v), background,
                background == nbx::clBlack ? nbx::clWhite : nbx::clBlack};
        }
        return looks;
    }();
    return kLooks.at(static_cast<std::size_t>(value));
}

const ValueLook& HighContrastLookOf(std::int32_t value) {
    static const std::array<ValueLook, 16> kLooks = [] {
        std::array<ValueLook, 16> looks;
        for (int v = 0; v < 16; ++v) {
            ValueLook look = ColourLookOf(v);
            look.text = ReadableTextOn(look.background);
            look.underlined = v >= 10;
            looks[static_cast<std::size_t>(v)] = look;
        }
        return looks;
    }();
    return kLooks.at(static_cast<std::size_t>(value));
}

std::int32_t ItemValue(const std::string& itemText) {
    const std::int32_t value = nbx::StrToIntDef(itemText, -1);
    return value >= 0 && value <= 15 ? value : -1;
}

std::string ItemDigits(const std::string& itemText) {
    const std::int32_t value = ItemValue(itemText);
    return value >= 0 ? BinaryDigits(value) : itemText;
}
