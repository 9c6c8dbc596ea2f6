// SPDX-License-Identifier: GPL-3.0-or-later
// How a column item is drawn: the value table and the calls DrawBinItem makes on its canvas.
#include <string>
#include <vector>

#include "support/Columns.h"
#include "support/FormFixture.h"
#include "ui/ColourContrast.h"
#include "ui/ValueLook.h"

namespace {

// Records every drawing call as text.
class RecordingCanvas : public nbx::Canvas {
  public:
    // Each call becomes one string in the order it was made, so comparing the whole vector also
    // catches an extra, missing or misplaced call.
    void SetBrushColor(nbx::TColor color) override { Log("brush", color); }
    void SetFontColor(nbx::TColor color) override { Log("font", color); }
    void FillRect(const nbx::Rect& rect) override { calls.push_back("fill " + Text(rect)); }
    void TextRect(const nbx::Rect& rect, int x, int y, const std::string& text) override {
        calls.push_back("text " + Text(rect) + " at " + std::to_string(x) + "," +
                        std::to_string(y) + " " + text);
    }
    std::vector<std::string> calls;

  private:
    // The colour is written as six hex digits in TColor's order, blue first: 0x0000FF, which is
    // red, logs as "0000FF", and blue logs as "FF0000".
    void Log(const char* what, nbx::TColor color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
        calls.push_back(std::string(what) + " " + hex);
    }
    // Written as left,top-right,bottom, so {0, 18, 45, 36} gives "0,18-45,36".
    static std::string Text(const nbx::Rect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }
};

// The look expected of one value. `text` holds for colour mode only; the high contrast tests share
// the digits and background but expect their own text colour.
struct LookRow {
    int value;
    const char* digits;
    nbx::TColor background;  // 0xBBGGRR
    nbx::TColor text;
};

// Backgrounds follow the resistor colour code for 0 to 9; 10 to 15 repeat 0 to 5.
const LookRow kValueTable[] = {
    {0, "0000", 0x000000, 0xFFFFFF},  {1, "0001", 0x004080, 0x000000},
    {2, "0010", 0x0000FF, 0x000000},  {3, "0011", 0x0080FF, 0x000000},
    {4, "0100", 0x00FFFF, 0x000000},  {5, "0101", 0x008000, 0x000000},
    {6, "0110", 0xFF0000, 0x000000},  {7, "0111", 0x800080, 0x000000},
    {8, "1000", 0x808080, 0x000000},  {9, "1001", 0xFFFFFF, 0x000000},
    {10, "1010", 0x000000, 0xFFFFFF}, {11, "1011", 0x004080, 0x000000},
    {12, "1100", 0x0000FF, 0x000000}, {13, "1101", 0x0080FF, 0x000000},
    {14, "1110", 0x00FFFF, 0x000000}, {15, "1111", 0x008000, 0x000000},
};

// The digits are checked twice, in the look and in the value's own Binary(), so the two cannot
// drift apart.
TEST(ValueLook, EveryValueHasItsDigitsBackgroundAndTextColour) {
    for (const LookRow& row : kValueTable) {
        SCOPED_TRACE(row.value);
        const ValueLook& look = ColourLookOf(game::ValueAt(row.value));
        EXPECT_EQ(look.digits, row.digits);
        EXPECT_EQ(look.background, row.background);
        EXPECT_EQ(look.text, row.text);
        EXPECT_EQ(game::ValueAt(row.value).Binary(), row.digits);
    }
}

using ColumnDrawing = FormFixture;

// Items 1 and 0 of the same column are drawn, the values 10 and 6, so both text colours occur:
// white on black, then black on blue. The brush has to be set before the fill that uses it, and
// the font before the text.
TEST_F(ColumnDrawing, ColourModeFillsTheItemThenWritesItsDigitsAtTheTopLeft) {
    CreateForm();
    SetColumn(Form(), 1, {6, 10});
    RecordingCanvas canvas;
    Form().LBox2.DrawItem(1, {0, 18, 45, 36}, canvas);
    const std::vector<std::string> expected{"brush 000000", "fill 0,18-45,36", "font FFFFFF",
                                            "text 0,18-45,36 at 0,18 1010"};
    EXPECT_EQ(canvas.calls, expected);

    // The canvas only appends, so the calls of the first item must go before the next one is
    // compared.
    canvas.calls.clear();
    Form().LBox2.DrawItem(0, {0, 0, 45, 18}, canvas);
    const std::vector<std::string> blue{"brush FF0000", "fill 0,0-45,18", "font 000000",
                                        "text 0,0-45,18 at 0,0 0110"};
    EXPECT_EQ(canvas.calls, blue);
}

// The value 0 is white on black in colour mode, so both colours have to change here. The exact
// list also proves that no fill is made.
TEST_F(ColumnDrawing, NoColorWritesBlackOnSilverWithoutASeparateFill) {
    CreateForm();
    Form().mnNoColor.Click();
    ASSERT_TRUE(Form().mnNoColor.Checked());
    SetColumn(Form(), 2, {0});
    RecordingCanvas canvas;
    Form().LBox3.DrawItem(0, {0, 0, 45, 18}, canvas);
    const std::vector<std::string> expected{"brush C0C0C0", "font 000000",
                                            "text 0,0-45,18 at 0,0 0000"};
    EXPECT_EQ(canvas.calls, expected);
}

// Black with white is given both ways round because the order of the two colours must not matter,
// and a colour with itself gives 1, the lowest ratio. The expected numbers are rounded to two
// decimals, hence the tolerance of 0.01. Black with blue, for example, is (0.0722 + 0.05) / 0.05 =
// 2.44.
TEST(ColourContrast, RatiosOfKnownPairs) {
    struct Pair {
        nbx::TColor a, b;
        double ratio;
    };
    const Pair pairs[] = {
        {nbx::clBlack, nbx::clWhite, 21.0},  {nbx::clWhite, nbx::clBlack, 21.0},
        {nbx::clGreen, nbx::clGreen, 1.0},   {nbx::clBlack, nbx::clBlue, 2.44},
        {nbx::clBlack, nbx::clPurple, 2.23}, {nbx::clBlack, 0x004080, 2.65},
        {nbx::clWhite, nbx::clGray, 3.95},   {nbx::clBlack, nbx::clRed, 5.25},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.ratio);
        EXPECT_NEAR(ContrastRatio(p.a, p.b), p.ratio, 0.01);
    }
}

// Only the text colour and the underline may differ from colour mode. The underline tells apart
// values that share a background, such as 1 and 11, and colour mode must never set it.
TEST(ValueLook, HighContrastKeepsTheBackgroundReadsAtLeastFourAndAHalfAndUnderlinesTenToFifteen) {
    for (const LookRow& row : kValueTable) {
        SCOPED_TRACE(row.value);
        const ValueLook& look = HighContrastLookOf(game::ValueAt(row.value));
        EXPECT_EQ(look.digits, row.digits);
        EXPECT_EQ(look.background, row.background);
        EXPECT_TRUE(look.text == nbx::clBlack || look.text == nbx::clWhite);
        EXPECT_GE(ContrastRatio(look.text, look.background), kReadableContrast);
        EXPECT_EQ(look.underlined, row.value >= 10);
        EXPECT_FALSE(ColourLookOf(game::ValueAt(row.value)).underlined);
    }
    // Where black reads worse than white, the digits turn white.
    for (int value : {1, 5, 6, 7, 11, 15})
        EXPECT_EQ(HighContrastLookOf(game::ValueAt(value)).text, nbx::clWhite);
    // The values 0, 10, 12, 13 and 14 are in neither list; the loop over the table still holds
    // them to the readable contrast.
    for (int value : {2, 3, 4, 8, 9})
        EXPECT_EQ(HighContrastLookOf(game::ValueAt(value)).text, nbx::clBlack);
}

TEST_F(ColumnDrawing, HighContrastWritesReadableDigitsAndUnderlinesTenToFifteen) {
    CreateForm();
    Form().mnHighContrast.Click();
    ASSERT_TRUE(Form().mnHighContrast.Checked());
    SetColumn(Form(), 0, {6, 15});
    RecordingCanvas canvas;
    Form().LBox1.DrawItem(0, {0, 0, 45, 18}, canvas);
    const std::vector<std::string> six{"brush FF0000", "fill 0,0-45,18", "font FFFFFF",
                                       "text 0,0-45,18 at 0,0 0110"};
    EXPECT_EQ(canvas.calls, six);

    canvas.calls.clear();
    Form().LBox1.DrawItem(1, {0, 18, 45, 36}, canvas);
    // The underline is a second fill in the text colour, after the text. It is inset by 2 at the
    // left and right and covers the bottom 2 rows of the item: 0,18-45,36 gives 2,34-43,36.
    const std::vector<std::string> fifteen{"brush 008000", "fill 0,18-45,36",
                                           "font FFFFFF",  "text 0,18-45,36 at 0,18 1111",
                                           "brush FFFFFF", "fill 2,34-43,36"};
    EXPECT_EQ(canvas.calls, fifteen);

    // No Color outranks it: black on silver, no mark.
    Form().mnNoColor.Click();
    // The same item, 15, is drawn again, so any difference comes from the mode alone: the colour
    // fill and the underline must both be gone.
    canvas.calls.clear();
    Form().LBox1.DrawItem(1, {0, 18, 45, 36}, canvas);
    const std::vector<std::string> silver{"brush C0C0C0", "font 000000",
                                          "text 0,18-45,36 at 0,18 1111"};
    EXPECT_EQ(canvas.calls, silver);
}

// One forward search runs through the page, each value being looked for after the digits of the
// one before. A cell out of order is therefore not found, and 10 cannot match the cell of 0, which
// has the same colour.
TEST(ColourLegend, ShowsEveryValueOnItsColumnColourInKeypadOrder) {
    const std::string html = ColourLegendHtml();
    std::size_t at = 0;
    for (const LookRow& row : kValueTable) {
        SCOPED_TRACE(row.value);
        char colour[8];
        // TColor keeps red in its lowest byte while HTML writes red first, so the bytes are taken
        // from the low end: 0x004080 becomes #804000. The buffer fits exactly: the hash sign, six
        // digits and the terminator.
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", row.background & 0xFF,
                      (row.background >> 8) & 0xFF, (row.background >> 16) & 0xFF);
        const std::size_t cell = html.find(std::string("bgcolor=\"") + colour, at);
        ASSERT_NE(cell, std::string::npos);
        const std::size_t digits = html.find(row.digits, cell);
        ASSERT_NE(digits, std::string::npos);
        // The digits must come before the end of the cell just found; otherwise they would belong
        // to a later one.
        EXPECT_LT(digits, html.find("</td>", cell));
        at = digits;
    }
}

}  // namespace
