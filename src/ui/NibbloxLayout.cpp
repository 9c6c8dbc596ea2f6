// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design: every control's place, size, colours, fonts, captions and tab order,
// in pixels at 96 dpi, and the menus.
#include <QtGlobal>

#include "MenuMnemonics.h"
#include "NibbloxUnit.h"
#include "platform/Translate.h"

namespace {

// Sets up the window's look once, while the form is being constructed and before handlers are
// attached. BuildLayout gives each control a parent, bounds and font, with positions counted from
// the parent's corner, then fills the menu tree, sets the shortcuts and the first focus, and ends
// by calling NameForScreenReaders. Gothic and PlaceLabel shorten the repeated steps. Texts that
// are passed on in variables are marked with QT_TRANSLATE_NOOP where they are written and
// translated by nbx::Tr where they are used, both under the context "NibbloxForm".
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
constexpr const char* kTerminal = "Terminal";

// The colour falls back to the window text colour, so a caller names one only where it differs, as
// START does with blue.
nbx::FontSpec Gothic(int height, bool bold, nbx::TColor color = nbx::clWindowText) {
    return {kGothic, height, bold, color};
}

// Tr sees only a variable here, so a caption that needs translating must be marked at the call.
// The "0" captions are unmarked: they are numbers that ShowGame overwrites.
void PlaceLabel(nbx::Label& label, nbx::Control& parent, int left, int top, int width, int height,
                const char* caption) {
    label.SetParent(&parent);
    label.SetBounds(left, top, width, height);
    label.SetCaption(nbx::Tr("NibbloxForm", caption));
}

}  // namespace

// Must run only once per window: the sample items and the menu entries are added, not replaced, so
// a second call would add them again.
void TNibbloxForm::BuildLayout() {
    SetCaption(nbx::Tr("NibbloxForm", "Nibblox"));
    SetBounds(0, 0, 265, 264);  // client area
    SetColor(kWindowColor);
    SetFont(Gothic(12, false));

    // The face.
    LabelChar.SetParent(this);
    // Same left edge and width as START (168 and 81), so the centred face stands in line under the
    // button.
    LabelChar.SetBounds(168, 200, 81, 33);
    LabelChar.SetCaption("(^^ )");
    LabelChar.SetColor(kWindowColor);
    LabelChar.SetFont(Gothic(27, true, nbx::clGreen));
    LabelChar.SetTextAlignment(nbx::Alignment::Center);
    LabelChar.SetCenteredVertically(true);

    // The hidden edit that holds the keyboard focus, under the keypad.
    EdScore.SetParent(this);
    // Spans 176 to 241 across and 64 to 84 down, inside the keypad's 160 to 257 and 56 to 153. If
    // the keypad is moved or made smaller, this edit must move with it to stay covered.
    EdScore.SetBounds(176, 64, 65, 20);
    EdScore.SetText("0");
    // Typed characters are answers, handled by FormKeyPress; being read-only keeps them from
    // changing the edit's own text.
    EdScore.SetReadOnly(true);
    EdScore.SetFont(Font());
    EdScore.SetColor(nbx::clWhite);
    EdScore.SetTabOrder(4);
    EdScore.SetTabStop(true);

    // The columns: disabled and without a tab stop, so they never take the focus.
    int order = 0;
    for (nbx::ListBox* column : Columns()) {
        column->SetParent(this);
        // The lefts come out as 8, 56 and 104. Each column is 49 wide but the step is 48, so
        // neighbours overlap by one pixel, and the third ends at 153, short of the keypad at 160.
        column->SetBounds(8 + 48 * order, 56, 49, 185);
        column->SetColor(nbx::clSilver);
        column->SetFont({kTerminal, 19, true, nbx::clWindowText});
        // Ten rows of 18 take 180 of the 185 pixels, so a column fits the ten values at which a
        // game ends.
        column->SetItemHeight(18);
        column->SetEnabled(false);
        // The increment has to stay in the last use of order, because the bounds above are worked
        // out from the same number.
        column->SetTabOrder(order++);
    }
    // The design's sample items, so that the window as built is the window as designed;
    // FormCreate empties every column before the window is shown, so no player sees them.
    for (const char* sample : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1000"}) {
        LBox1.Items.Add(sample);
    }

    // The keypad.
    PanelKey.SetParent(this);
    PanelKey.SetBounds(160, 56, 97, 97);
    PanelKey.SetColor(nbx::clGreen);
    PanelKey.SetFont(Font());
    PanelKey.SetTabOrder(3);
    for (int v = 0; v < 16; ++v) {
        nbx::SpeedButton& button = *KeypadButtons()[static_cast<std::size_t>(v)];
        button.SetParent(&PanelKey);
        // The tag is the button's value. All sixteen buttons share the same handlers, which read
        // Sender.Tag() to learn which value was pressed, so a wrong tag would give a wrong answer
        // or preview.
        button.SetTag(v);
        button.SetCaption(std::string(1, game::ValueAt(v).HexDigit()));
        // Four buttons to a row, values rising from left to right and then downwards: 13 goes to
        // column 1, row 3, at left 24 and top 72. The size of 23 in a step of 24 leaves a
        // one-pixel gap between buttons.
        button.SetBounds(24 * (v % 4), 24 * (v / 4), 23, 23);
        button.SetFont(Gothic(16, true));
    }

    // The header.
    PanelHead.SetParent(this);
    PanelHead.SetBounds(0, 0, 265, 49);
    PanelHead.SetColor(kWindowColor);
    PanelHead.SetFont(Font());
    PanelHead.SetTabOrder(5);
    // The label numbers do not follow the places: Label3 heads the left group, Label1 the middle
    // and Label2 the right.
    PlaceLabel(Label3, PanelHead, 8, 5, 80, 12, QT_TRANSLATE_NOOP("NibbloxForm", "HIGH SCORE"));
    PlaceLabel(LabelHscore, PanelHead, 16, 22, 65, 19, "0");
    PlaceLabel(Label1, PanelHead, 112, 5, 44, 12, QT_TRANSLATE_NOOP("NibbloxForm", "SCORE"));
    PlaceLabel(LabelScore, PanelHead, 112, 22, 65, 19, "0");
    PlaceLabel(Label2, PanelHead, 184, 5, 68, 12, QT_TRANSLATE_NOOP("NibbloxForm", "PLAY TIME"));
    PlaceLabel(LabelPtime, PanelHead, 184, 22, 65, 19, "0");
    for (nbx::Label* caption : {&Label1, &Label2, &Label3}) {
        caption->SetColor(kWindowColor);
        caption->SetFont(Gothic(12, true));
        caption->SetAutoSize(true);
    }
    LabelHscore.SetColor(8421440);
    LabelHscore.SetFont(Gothic(19, true, nbx::clYellow));
    for (nbx::Label* value : {&LabelScore, &LabelPtime}) {
        value->SetColor(nbx::clWhite);
        value->SetFont(Gothic(19, true, nbx::clNavy));
    }
    // Aligned right in a fixed width of 65, the numbers grow to the left and their last digit
    // stays in place.
    for (nbx::Label* value : {&LabelHscore, &LabelScore, &LabelPtime}) {
        value->SetTextAlignment(nbx::Alignment::Right);
    }

    // The status line.
    StsBar.SetParent(this);
    // 245 + 19 = 264, the full client height, so a change to the window's height must move this
    // line too.
    StsBar.SetBounds(0, 245, 265, 19);
    StsBar.SetColor(kWindowColor);

    BitBtnStart.SetParent(this);
    BitBtnStart.SetBounds(168, 160, 81, 25);
    BitBtnStart.SetCaption(nbx::Tr("NibbloxForm", "START"));
    BitBtnStart.SetFont(Gothic(16, true, nbx::clBlue));
    // The columns take 0 to 2, the keypad 3, the edit 4 and the header 5, so START comes last
    // among the orders set here.
    BitBtnStart.SetTabOrder(7);
    BitBtnStart.SetTabStop(true);

    // Menus. The menus of the bar have access keys (Alt and a letter); their items have none.
    struct MenuSpec {
        // A reference, so that the copy of the MenuSpec made by the loop below still sets the
        // caption of the form's own item.
        nbx::MenuItem& item;
        const char* caption;
    };
    for (auto [item, caption] :
         {MenuSpec{mnGame, QT_TRANSLATE_NOOP("NibbloxForm", "Game")},
          MenuSpec{mnStart, QT_TRANSLATE_NOOP("NibbloxForm", "Start")},
          MenuSpec{mnPause, QT_TRANSLATE_NOOP("NibbloxForm", "Pause")},
          MenuSpec{mnRankDisp, QT_TRANSLATE_NOOP("NibbloxForm", "Ranking")},
          MenuSpec{mnStanding, QT_TRANSLATE_NOOP("NibbloxForm", "Score and Columns")},
          MenuSpec{mnQuit, QT_TRANSLATE_NOOP("NibbloxForm", "Quit")},
          MenuSpec{mnDo, QT_TRANSLATE_NOOP("NibbloxForm", "Do")},
          MenuSpec{mnLoadIni, QT_TRANSLATE_NOOP("NibbloxForm", "LoadIni")},
          MenuSpec{mnSaveIni, QT_TRANSLATE_NOOP("NibbloxForm", "SaveIni")},
          MenuSpec{mnOption, QT_TRANSLATE_NOOP("NibbloxForm", "Option")},
          MenuSpec{mnNoColor, QT_TRANSLATE_NOOP("NibbloxForm", "No Color")},
          MenuSpec{mnHighContrast, QT_TRANSLATE_NOOP("NibbloxForm", "High Contrast")},
          MenuSpec{mnPractice, QT_TRANSLATE_NOOP("NibbloxForm", "Practice")},
          MenuSpec{mnSound, QT_TRANSLATE_NOOP("NibbloxForm", "Sound")},
          MenuSpec{mnRensa, QT_TRANSLATE_NOOP("NibbloxForm", "Rensa")},
          MenuSpec{mnView, QT_TRANSLATE_NOOP("NibbloxForm", "&View")},
          MenuSpec{mnZoomIn, QT_TRANSLATE_NOOP("NibbloxForm", "Zoom &In")},
          MenuSpec{mnZoomOut, QT_TRANSLATE_NOOP("NibbloxForm", "Zoom &Out")},
          MenuSpec{mnZoomReset, QT_TRANSLATE_NOOP("NibbloxForm", "&Reset Zoom")},
          MenuSpec{mnFullScreen, QT_TRANSLATE_NOOP("NibbloxForm", "&Full Screen")},
          MenuSpec{mnHelp, QT_TRANSLATE_NOOP("NibbloxForm", "Help")},
          MenuSpec{mnAbout, QT_TRANSLATE_NOOP("NibbloxForm", "Nibblox について")},
          MenuSpec{mnUsage, QT_TRANSLATE_NOOP("NibbloxForm", "ヘルプ")}}) {
        item.SetCaption(nbx::Tr("NibbloxForm", caption));
    }
    mnStats.SetCaption(nbx::Tr("NibbloxForm", "Statistics"));
    MainMenu.Add(mnGame);
    mnGame.Add(mnStart);
    mnGame.Add(mnPause);
    mnGame.Add(mnRankDisp);
    mnGame.Add(mnStats);
    mnGame.Add(mnStanding);
    mnGame.Add(mnQuit);
    MainMenu.Add(mnDo);
    mnDo.Add(mnLoadIni);
    mnDo.Add(mnSaveIni);
    // Hidden, yet still needed: FormCreate loads the score file by calling mnLoadIni.Click(), so
    // the item and its handler must stay.
    mnDo.SetVisible(false);
    MainMenu.Add(mnOption);
    mnOption.Add(mnNoColor);
    mnOption.Add(mnHighContrast);
    mnOption.Add(mnPractice);
    mnOption.Add(mnSound);
    mnOption.Add(mnRensa);
    mnRensa.SetVisible(false);
    // The same four items that KeptOptions saves and restores. Their check marks are flipped by
    // their click handlers, which refuse while a game runs, except for mnSound.
    for (nbx::MenuItem* option : {&mnNoColor, &mnHighContrast, &mnPractice, &mnSound})
        option->SetToggles(true);
    MainMenu.Add(mnView);
    mnView.Add(mnZoomIn);
    mnView.Add(mnZoomOut);
    mnView.Add(mnZoomReset);
    mnView.Add(mnFullScreen);
    MainMenu.Add(mnHelp);
    mnHelp.Add(mnAbout);
    mnHelp.Add(mnUsage);
    // The shortcuts act from anywhere in the window, and no shortcut is ever judged as an answer.
    mnStart.SetShortCut("Ctrl+N");
    // A semicolon separates alternatives: either Ctrl+P or the Pause key pauses.
    mnPause.SetShortCut("Ctrl+P; Pause");
    mnRankDisp.SetShortCut("Ctrl+H");
    mnStats.SetShortCut("Ctrl+T");
    mnQuit.SetShortCut("Ctrl+Q");
    mnUsage.SetShortCut("F1");
    // The keys every desktop program zooms with; "=" is "+" without Shift on many keyboards.
    mnZoomIn.SetShortCut("Ctrl++; Ctrl+=");
    mnZoomOut.SetShortCut("Ctrl+-");
    mnZoomReset.SetShortCut("Ctrl+0");
    mnFullScreen.SetShortCut("F11; Ctrl+Shift+F");
    // A key that types no character, so never an answer.
    mnStanding.SetShortCut("F2");
    // Comes after the captions are translated and the menus added, because MainMenu is all it is
    // given to work from.
    MarkMenuBarMnemonics(MainMenu);
    SetMenu(&MainMenu);

    // With the focus here, typed characters reach EdScore's OnKeyPress, which WireEvents ties to
    // FormKeyPress.
    SetActiveControl(&EdScore);
    NameForScreenReaders();
}

// Works in two parts: fixed, translated names for the controls, then a callback on each column
// that words its items at the moment they are asked for.
void TNibbloxForm::NameForScreenReaders() {
    struct NameSpec {
        nbx::Control& control;
        const char* name;
    };
    for (auto [control, name] : {
             NameSpec{LabelHscore, QT_TRANSLATE_NOOP("NibbloxForm", "High score")},
             NameSpec{LabelScore, QT_TRANSLATE_NOOP("NibbloxForm", "Score")},
             NameSpec{LabelPtime, QT_TRANSLATE_NOOP("NibbloxForm", "Play time in seconds")},
             NameSpec{LabelChar, QT_TRANSLATE_NOOP("NibbloxForm", "Face")},
             NameSpec{StsBar, QT_TRANSLATE_NOOP("NibbloxForm", "Status")},
             NameSpec{EdScore, QT_TRANSLATE_NOOP("NibbloxForm", "Answer: type a hex digit")},
             NameSpec{PanelHead, QT_TRANSLATE_NOOP("NibbloxForm", "Scores")},
             NameSpec{PanelKey, QT_TRANSLATE_NOOP("NibbloxForm", "Keypad")},
             NameSpec{LBox1, QT_TRANSLATE_NOOP("NibbloxForm", "Column 1")},
             NameSpec{LBox2, QT_TRANSLATE_NOOP("NibbloxForm", "Column 2")},
             NameSpec{LBox3, QT_TRANSLATE_NOOP("NibbloxForm", "Column 3")},
         }) {
        control.SetAccessibleName(nbx::Tr("NibbloxForm", name));
    }
    // A column reads as what it shows: each value's four binary digits.
    for (int k = 0; k < game::kColumns; ++k) {
        // The callback outlives the loop, so k is captured by value; a reference would dangle. It
        // looks at State when called, so it needs no update as the game changes.
        Columns()[static_cast<std::size_t>(k)]->ItemReading = [this, k](int index) {
            const std::optional<game::Value> value = State.At(k, index);
            // A row for which State holds no value, such as a design sample before the first
            // ShowGame, reads as its own list text.
            return value ? value->Binary() : Columns()[static_cast<std::size_t>(k)]->Items[index];
        };
    }
}
