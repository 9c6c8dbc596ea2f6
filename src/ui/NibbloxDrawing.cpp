// Column items: each value shows as its four binary digits on its own colour, or black on
// silver when No Color is on.
#include "NibbloxUnit.h"
#include "ValueLook.h"
#include "platform/Conversions.h"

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
    const std::int32_t value = nbx::StrToIntDef(itemText, -1);
    // Only the tick writes items, always 0 to 15; anything else shows its own text on silver.
    const bool known = value >= 0 && value <= 15;
    const std::string text = known ? BinaryDigits(value) : itemText;
    if (noColor || !known) {
        canvas.SetBrushColor(nbx::clSilver);
        canvas.SetFontColor(nbx::clBlack);
    } else {
        const ValueLook& look = ColourLookOf(value);
        canvas.SetBrushColor(look.background);
        // TextRect fills the same rectangle again with the same brush, so nothing shows twice;
        // the fill keeps the item in its colour whatever a canvas's TextRect paints itself.
        canvas.FillRect(rect);
        canvas.SetFontColor(look.text);
    }
    canvas.TextRect(rect, rect.Left, rect.Top, text);
}
