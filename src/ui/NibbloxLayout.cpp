// The window's design: every control's place, size, colours, fonts, captions and tab order,
// in pixels at 96 dpi, and the menus.
#include "NibbloxUnit.h"

namespace {

constexpr const char* kGothic = "ＭＳ Ｐゴシック";
constexpr const char* kTerminal = "Terminal";

nbx::FontSpec Gothic(int height, bool bold, nbx::TColor color = nbx::clWindowText) {
    return {kGothic, height, bold, color};
}

void PlaceLabel(nbx::Label& label, nbx::Control& parent, int left, int top, int width, int height,
                const char* caption) {
    label.SetParent(&parent);
    label.SetBounds(left, top, width, height);
    label.SetCaption(caption);
}

const char* HexDigitCaption(int value) {
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                          "8", "9", "A", "B", "C", "D", "E", "F"};
    return kDigits[value];
}

}  // namespace

void TNibbloxForm::BuildLayout() {
    SetCaption("Nibblox");
    SetBounds(0, 0, 265, 264);  // client area
    SetColor(kWindowColor);
    SetFont(Gothic(12, false));

    // The face.
    LabelChar.SetParent(this);
    LabelChar.SetBounds(168, 200, 81, 33);
    LabelChar.SetCaption("(^^ )");
    LabelChar.SetColor(kWindowColor);
    LabelChar.SetFont(Gothic(27, true, nbx::clGreen));
    LabelChar.SetTextAlignment(nbx::Alignment::Center);
    LabelChar.SetCenteredVertically(true);

    // The hidden edit that holds the keyboard focus, under the keypad.
    EdScore.SetParent(this);
    EdScore.SetBounds(176, 64, 65, 20);
    EdScore.SetText("0");
    EdScore.SetReadOnly(true);
    EdScore.SetFont(Font());
    EdScore.SetColor(nbx::clWhite);
    EdScore.SetTabOrder(4);
    EdScore.SetTabStop(true);

    // The columns: disabled and without a tab stop, so they never take the focus.
    int order = 0;
    for (nbx::ListBox* column : Columns()) {
        column->SetParent(this);
        column->SetBounds(8 + 48 * order, 56, 49, 185);
        column->SetColor(nbx::clSilver);
        column->SetFont({kTerminal, 19, true, nbx::clWindowText});
        column->SetItemHeight(18);
        column->SetEnabled(false);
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
        button.SetTag(v);
        button.SetCaption(HexDigitCaption(v));
        button.SetBounds(24 * (v % 4), 24 * (v / 4), 23, 23);
        button.SetFont(Gothic(16, true));
    }

    // The header.
    PanelHead.SetParent(this);
    PanelHead.SetBounds(0, 0, 265, 49);
    PanelHead.SetColor(kWindowColor);
    PanelHead.SetFont(Font());
    PanelHead.SetTabOrder(5);
    PlaceLabel(Label3, PanelHead, 8, 5, 80, 12, "HIGH SCORE");
    PlaceLabel(LabelHscore, PanelHead, 16, 22, 65, 19, "0");
    PlaceLabel(Label1, PanelHead, 112, 5, 44, 12, "SCORE");
    PlaceLabel(LabelScore, PanelHead, 112, 22, 65, 19, "0");
    PlaceLabel(Label2, PanelHead, 184, 5, 68, 12, "PLAY TIME");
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
    for (nbx::Label* value : {&LabelHscore, &LabelScore, &LabelPtime}) {
        value->SetTextAlignment(nbx::Alignment::Right);
    }

    // The status line.
    StsBar.SetParent(this);
    StsBar.SetBounds(0, 245, 265, 19);
    StsBar.SetColor(kWindowColor);

    BitBtnStart.SetParent(this);
    BitBtnStart.SetBounds(168, 160, 81, 25);
    BitBtnStart.SetCaption("START");
    BitBtnStart.SetFont(Gothic(16, true, nbx::clBlue));
    BitBtnStart.SetTabOrder(7);
    BitBtnStart.SetTabStop(true);

    // Menus. No shortcuts or accelerators.
    struct MenuSpec {
        nbx::MenuItem& item;
        const char* caption;
    };
    for (auto [item, caption] :
         {MenuSpec{mnGame, "Game"}, MenuSpec{mnStart, "Start"}, MenuSpec{mnRankDisp, "Ranking"},
          MenuSpec{mnQuit, "Quit"}, MenuSpec{mnDo, "Do"}, MenuSpec{mnLoadIni, "LoadIni"},
          MenuSpec{mnSaveIni, "SaveIni"}, MenuSpec{mnOption, "Option"},
          MenuSpec{mnNoColor, "No Color"}, MenuSpec{mnRensa, "Rensa"}, MenuSpec{mnHelp, "Help"},
          MenuSpec{mnAbout, "Nibblox について"}, MenuSpec{mnUsage, "ヘルプ"}}) {
        item.SetCaption(caption);
    }
    MainMenu.Add(mnGame);
    mnGame.Add(mnStart);
    mnGame.Add(mnRankDisp);
    mnGame.Add(mnQuit);
    MainMenu.Add(mnDo);
    mnDo.Add(mnLoadIni);
    mnDo.Add(mnSaveIni);
    mnDo.SetVisible(false);
    MainMenu.Add(mnOption);
    mnOption.Add(mnNoColor);
    mnOption.Add(mnRensa);
    mnRensa.SetVisible(false);
    MainMenu.Add(mnHelp);
    mnHelp.Add(mnAbout);
    mnHelp.Add(mnUsage);
    SetMenu(&MainMenu);

    SetActiveControl(&EdScore);
}
