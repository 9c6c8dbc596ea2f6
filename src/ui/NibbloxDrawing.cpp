// Column items: each value shows as its four binary digits on its own colour, or black on
// silver when No Color is on.
#include <array>

#include "BinaryDigits.h"
#include "ColourContrast.h"
#include "NibbloxUnit.h"
#include "platform/Conversions.h"

namespace {

// 0 to 9 follow the resistor colour code; 10 to 15 repeat the colours of 0 to 5.
constexpr std::array<nbx::TColor, 10> kResistorColours{
    nbx::clBlack, 0x004080,    nbx::clRed,    0x0080FF,    nbx::clYellow,
    nbx::clGreen, nbx::clBlue, nbx::clPurple, nbx::clGray, nbx::clWhite};

// The high-contrast mark of 10 to 15: a bar under the digits, clear of the item's sides.
constexpr int kUnderlineHeight = 2;
constexpr int kUnderlineInset = 2;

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

void TNibbloxForm::LBox1DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect) {
    DrawBinItem(Control, Index, mnNoColor.Checked(), Rect);
}
void TNibbloxForm::LBox2DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect) {
    DrawBinItem(Control, Index, mnNoColor.Checked(), Rect);
}
void TNibbloxForm::LBox3DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect) {
    DrawBinItem(Control, Index, mnNoColor.Checked(), Rect);
}

void TNibbloxForm::DrawBinItem(nbx::ListBox& listBox, int index, bool noColor, nbx::Rect rect) {
    nbx::Canvas& canvas = listBox.GetCanvas();
    const std::string& itemText = listBox.Items[index];
    const std::int32_t value = ItemValue(itemText);
    // Only the tick writes items, always 0 to 15; anything else shows its own text on silver.
    if (noColor || value < 0) {
        canvas.SetBrushColor(nbx::clSilver);
        canvas.SetFontColor(nbx::clBlack);
        canvas.TextRect(rect, rect.Left, rect.Top, ItemDigits(itemText));
        return;
    }
    const ValueLook& look =
        mnHighContrast.Checked() ? HighContrastLookOf(value) : ColourLookOf(value);
    canvas.SetBrushColor(look.background);
    canvas.FillRect(rect);
    canvas.SetFontColor(look.text);
    canvas.TextRect(rect, rect.Left, rect.Top, look.digits);
    if (look.underlined) {
        canvas.SetBrushColor(look.text);
        canvas.FillRect({rect.Left + kUnderlineInset, rect.Bottom - kUnderlineHeight,
                         rect.Right - kUnderlineInset, rect.Bottom});
    }
}
