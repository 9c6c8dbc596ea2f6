#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Components.h"
#include "records/RecordsForm.h"

// The main window: header, three columns, keypad, START button, face, status line and menus.
// Constructing it runs FormCreate; destroying it runs FormDestroy, each under the application's
// guard.
class TNibbloxForm : public RecordsForm {
  public:
    explicit TNibbloxForm(nbx::Application& app);
    ~TNibbloxForm() override;

    // Menus (the game's own items live in the base classes).
    nbx::MenuItem MainMenu{"MainMenu"};
    nbx::MenuItem mnGame{"mnGame"};
    nbx::MenuItem mnStart{"mnStart"};
    nbx::MenuItem mnStats{"mnStats"};
    nbx::MenuItem mnQuit{"mnQuit"};
    nbx::MenuItem mnOption{"mnOption"};
    nbx::MenuItem mnNoColor{"mnNoColor"};
    nbx::MenuItem mnHelp{"mnHelp"};
    nbx::MenuItem mnAbout{"mnAbout"};
    nbx::MenuItem mnUsage{"mnUsage"};
    // Option > High Contrast: black or white digits, whichever reads better, and 10 to 15
    // underlined; off at start, switched only between games, not saved.
    nbx::MenuItem mnHighContrast{"mnHighContrast"};

    nbx::Panel PanelHead{"PanelHead"};
    nbx::Label Label1{"Label1"};
    nbx::Label Label2{"Label2"};
    nbx::Label Label3{"Label3"};
    nbx::Panel PanelKey{"PanelKey"};
    nbx::SpeedButton SpdBtn0{"SpdBtn0"}, SpdBtn1{"SpdBtn1"}, SpdBtn2{"SpdBtn2"}, SpdBtn3{"SpdBtn3"},
        SpdBtn4{"SpdBtn4"}, SpdBtn5{"SpdBtn5"}, SpdBtn6{"SpdBtn6"}, SpdBtn7{"SpdBtn7"},
        SpdBtn8{"SpdBtn8"}, SpdBtn9{"SpdBtn9"}, SpdBtn10{"SpdBtn10"}, SpdBtn11{"SpdBtn11"},
        SpdBtn12{"SpdBtn12"}, SpdBtn13{"SpdBtn13"}, SpdBtn14{"SpdBtn14"}, SpdBtn15{"SpdBtn15"};
    nbx::Edit EdScore{"EdScore"};
    nbx::Button BitBtnStart{"BitBtnStart"};

    // The keypad buttons in value order.
    std::array<nbx::SpeedButton*, 16> KeypadButtons();

    // Creation and destruction.
    void FormCreate(nbx::Component& Sender);
    void FormDestroy(nbx::Component& Sender);

    // Input.
    void FormKeyPress(nbx::Component& Sender, char& Key);
    void SpdBtn0Click(nbx::Component& Sender);
    void SpdBtn0MouseDown(nbx::Component& Sender, nbx::MouseButton Button, int X, int Y);
    void SpdBtn0MouseUp(nbx::Component& Sender, nbx::MouseButton Button, int X, int Y);
    void mnNoColorClick(nbx::Component& Sender);
    void mnRensaClick(nbx::Component& Sender);
    void mnHighContrastClick(nbx::Component& Sender);

    // Drawing.
    void LBox1DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void LBox2DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void LBox3DrawItem(nbx::ListBox& Control, int Index, nbx::Rect Rect);
    void DrawBinItem(nbx::ListBox& listBox, int index, bool noColor, nbx::Rect rect);

    // Commands.
    void mnQuitClick(nbx::Component& Sender);
    void mnAboutClick(nbx::Component& Sender);
    void mnUsageClick(nbx::Component& Sender);
    void mnStatsClick(nbx::Component& Sender);

    // Opens the statistics window; set by whoever keeps the statistics (none in a bare window).
    std::function<void()> ShowStatistics;

  private:
    void BuildLayout();
    void NameForScreenReaders();
    void WireEvents();
};

// The window's own colour (light green) and the help file the Help command opens.
constexpr nbx::TColor kWindowColor = 8454016;
inline constexpr const char* kHelpFileName = "Nibblox.hlp";

// The About box text.
std::string AboutText();

// The help file's line "<!-- colour legend -->" becomes this table of every value on its colour.
inline constexpr const char* kColourLegendInsert = "colour legend";
std::string ColourLegendHtml();
