// SPDX-License-Identifier: GPL-3.0-or-later
// Column items: each value shows as its four binary digits on its own colour, or black on
// silver when No Color is on; High Contrast picks readable digits and underlines 10 to 15.
#include "NibbloxUnit.h"
#include "ValueLook.h"

namespace {

// The high-contrast mark of 10 to 15: a bar under the digits, clear of the item's sides.
constexpr int kUnderlineHeight = 2;
constexpr int kUnderlineInset = 2;

}  // namespace

void TNibbloxForm::LBox1DrawItem(nbx::ListBox& /*Control*/, int Index, nbx::Rect Rect) {
    DrawBinItem(0, Index, mnNoColor.Checked(), Rect);
}
void TNibbloxForm::LBox2DrawItem(nbx::ListBox& /*Control*/, int Index, nbx::Rect Rect) {
    DrawBinItem(1, Index, mnNoColor.Checked(), Rect);
}
void TNibbloxForm::LBox3DrawItem(nbx::ListBox& /*Control*/, int Index, nbx::Rect Rect) {
    DrawBinItem(2, Index, mnNoColor.Checked(), Rect);
}

void TNibbloxForm::DrawBinItem(int column, int index, bool noColor, nbx::Rect rect) {
    nbx::ListBox& listBox = *Columns()[static_cast<std::size_t>(column)];
    nbx::Canvas& canvas = listBox.GetCanvas();
    const std::optional<game::Value> value = State.At(column, index);
    // Every item stands for a value of the game; one that does not (the design's samples before
    // the window is created) shows its own text on silver.
    if (noColor || !value) {
        canvas.SetBrushColor(nbx::clSilver);
        canvas.SetFontColor(nbx::clBlack);
        canvas.TextRect(rect, rect.Left, rect.Top, value ? value->Binary() : listBox.Items[index]);
        return;
    }
    const ValueLook& look =
        mnHighContrast.Checked() ? HighContrastLookOf(*value) : ColourLookOf(*value);
    canvas.SetBrushColor(look.background);
    // TextRect fills the same rectangle again with the same brush, so nothing shows twice; the
    // fill keeps the item in its colour whatever a canvas's TextRect paints itself.
    canvas.FillRect(rect);
    canvas.SetFontColor(look.text);
    canvas.TextRect(rect, rect.Left, rect.Top, look.digits);
    if (look.underlined) {
        canvas.SetBrushColor(look.text);
        canvas.FillRect({rect.Left + kUnderlineInset, rect.Bottom - kUnderlineHeight,
                         rect.Right - kUnderlineInset, rect.Bottom});
    }
}
