// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "NibbloxUnit.h"

// Brings the window to life and connects it: the constructor sets the timer from State, builds the
// layout, attaches the handlers, wraps those of the kept options, and only then raises OnCreate.
// That event leads to FormCreate, which loads the score file and the options, shows the game and
// seeds the random source. The steps rely on this order, since FormCreate works by clicking a menu
// item that must already have its handler. The destructor raises OnDestroy in the same way.
TNibbloxForm::TNibbloxForm(nbx::Application& app)
    : nbx::Form("NibbloxForm"), Timer1("Timer1", app.Timers()), app_(app) {
    // Idle at the base interval until Start.
    Timer1.SetEnabled(State.Running);
    Timer1.SetInterval(State.Interval);
    BuildLayout();
    WireEvents();
    // Must follow WireEvents: it moves each kept option's OnClick into a wrapper that calls it and
    // then writes the setting. In the other order WireEvents would overwrite the wrappers, and
    // choices would no longer be saved.
    KeepOptionsWhenChosen();
    App().HelpInsertTexts[kColourLegendInsert] = ColourLegendHtml();
    App().Guard([this] {
        if (OnCreate)
            OnCreate(*this);
    });
}

// The handler runs in the destructor's body, while State, RankList and the controls still exist;
// members are destroyed only after it.
TNibbloxForm::~TNibbloxForm() {
    App().Guard([this] {
        if (OnDestroy)
            OnDestroy(*this);
    });
}

// The index is the value: BuildLayout takes tag, caption and place from it, so changing the order
// here would change what each button answers.
std::array<nbx::SpeedButton*, 16> TNibbloxForm::KeypadButtons() {
    return {&SpdBtn0, &SpdBtn1, &SpdBtn2,  &SpdBtn3,  &SpdBtn4,  &SpdBtn5,  &SpdBtn6,  &SpdBtn7,
            &SpdBtn8, &SpdBtn9, &SpdBtn10, &SpdBtn11, &SpdBtn12, &SpdBtn13, &SpdBtn14, &SpdBtn15};
}

void TNibbloxForm::WireEvents() {
    OnCreate = [this](nbx::Component& s) { FormCreate(s); };
    OnDestroy = [this](nbx::Component& s) { FormDestroy(s); };
    Timer1.OnTimer = [this](nbx::Component& s) { Timer1Timer(s); };

    // One handler for the form and the controls that may have the focus, so a key counts as an
    // answer wherever it lands.
    auto keyPress = [this](nbx::Component& s, char& key) { FormKeyPress(s, key); };
    OnKeyPress = keyPress;
    EdScore.OnKeyPress = keyPress;
    BitBtnStart.OnKeyPress = keyPress;
    for (nbx::ListBox* column : Columns()) column->OnKeyPress = keyPress;

    LBox1.OnDrawItem = [this](nbx::ListBox& c, int i, nbx::Rect r) { LBox1DrawItem(c, i, r); };
    LBox2.OnDrawItem = [this](nbx::ListBox& c, int i, nbx::Rect r) { LBox2DrawItem(c, i, r); };
    LBox3.OnDrawItem = [this](nbx::ListBox& c, int i, nbx::Rect r) { LBox3DrawItem(c, i, r); };

    // Click and press or release are both attached, and GameRunning() decides between them: a
    // click answers during a game, while a press and its release act only between games.
    for (nbx::SpeedButton* button : KeypadButtons()) {
        button->OnClick = [this](nbx::Component& s) { SpdBtn0Click(s); };
        button->OnMouseDown = [this](nbx::Component& s, nbx::MouseButton b, int x, int y) {
            SpdBtn0MouseDown(s, b, x, y);
        };
        button->OnMouseUp = [this](nbx::Component& s, nbx::MouseButton b, int x, int y) {
            SpdBtn0MouseUp(s, b, x, y);
        };
    }

    auto start = [this](nbx::Component& s) { mnStartClick(s); };
    BitBtnStart.OnClick = start;
    mnStart.OnClick = start;
    mnPause.OnClick = [this](nbx::Component& s) { mnPauseClick(s); };
    mnRankDisp.OnClick = [this](nbx::Component& s) { mnRankDispClick(s); };
    mnLoadIni.OnClick = [this](nbx::Component& s) { mnLoadIniClick(s); };
    mnSaveIni.OnClick = [this](nbx::Component& s) { mnSaveIniClick(s); };
    mnQuit.OnClick = [this](nbx::Component& s) { mnQuitClick(s); };
    mnNoColor.OnClick = [this](nbx::Component& s) { mnNoColorClick(s); };
    mnHighContrast.OnClick = [this](nbx::Component& s) { mnHighContrastClick(s); };
    mnPractice.OnClick = [this](nbx::Component& s) { mnPracticeClick(s); };
    mnSound.OnClick = [this](nbx::Component& s) { mnSoundClick(s); };
    mnStanding.OnClick = [this](nbx::Component& s) { mnStandingClick(s); };
    mnRensa.OnClick = [this](nbx::Component& s) { mnRensaClick(s); };
    mnAbout.OnClick = [this](nbx::Component& s) { mnAboutClick(s); };
    mnUsage.OnClick = [this](nbx::Component& s) { mnUsageClick(s); };
    mnStats.OnClick = [this](nbx::Component& s) { mnStatsClick(s); };
    // The window's size is the window's own affair: each item only asks for it.
    for (auto [item, command] : {std::pair{&mnZoomIn, nbx::WindowCommand::ZoomIn},
                                 std::pair{&mnZoomOut, nbx::WindowCommand::ZoomOut},
                                 std::pair{&mnZoomReset, nbx::WindowCommand::ResetZoom},
                                 std::pair{&mnFullScreen, nbx::WindowCommand::FullScreen}}) {
        // The command is captured by value, because the loop's pair is gone by the time the item
        // is clicked.
        item->OnClick = [this, command](nbx::Component& /*Sender*/) { RequestWindow(command); };
    }
}

void TNibbloxForm::FormCreate(nbx::Component& /*Sender*/) {
    mnLoadIni.Click();
    // Sets the check marks without running the click handlers, so the sound check that
    // mnSoundClick would make is made separately afterwards.
    LoadOptions();
    if (mnSound.Checked())
        ShowSoundOption();
    // Empties the columns of the design's samples and colours them for level 1.
    ShowGame();
    // SeedRandomWith, called after construction, replaces this seed when a repeatable run is
    // wanted.
    SeedRandom();
}
