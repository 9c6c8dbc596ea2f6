// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Clock.h"
#include "Dialogs.h"
#include "Settings.h"
#include "Sounds.h"
#include "TimerService.h"

namespace nbx {

class Form;

// Help command that opens a help file on its contents.
constexpr int HELP_CONTENTS = 3;

// What the application reaches outside itself: dialogs, help, time, and where it runs from.
struct ApplicationServices {
    Dialogs& dialogs;
    HelpViewer& help;
    TimerService& timers;
    Clock& clock;
    // Full path of the running executable (ParamStr(0)); the score file lives beside it.
    std::string exeName;
};

// The application object: its title, its help file and the services every window uses.
class Application {
  public:
    explicit Application(ApplicationServices services) : services_(std::move(services)) {}

    std::string Title;
    std::string HelpFile;
    // What the help viewer puts into the help file's marked lines (see HelpInserts).
    HelpInserts HelpInsertTexts;

    Dialogs& GetDialogs() const { return services_.dialogs; }
    TimerService& Timers() const { return services_.timers; }
    const Clock& GetClock() const { return services_.clock; }
    const std::string& ExeName() const { return services_.exeName; }
    // What the player chose in earlier runs: settings of the run only unless a kept store (the
    // configuration file) is set, which must outlive the application's windows.
    Settings& GetSettings() const { return *settings_; }
    void SetSettings(Settings& settings) { settings_ = &settings; }
    // Where the sounds are heard: nowhere unless an output is set, which must outlive the
    // application's windows.
    SoundOutput& Sounds() const { return *sounds_; }
    void SetSounds(SoundOutput& sounds) { sounds_ = &sounds; }

    // Shows a message box titled with the application title, with `text`.
    void ShowMessage(const std::string& text) const;
    // Shows an exception's message in an error box titled with the application title; a full
    // stop is added when the message does not end in one.
    void ShowException(const std::exception& e) const;
    // Passes a help command to the help viewer for HelpFile. Only HELP_CONTENTS is known.
    bool HelpCommand(int command, long data) const;

    // Runs `handler`; an exception that escapes it is shown with ShowException (one of no
    // standard type as "Unknown exception.") and the rest of the handler is skipped. Nothing
    // escapes the guard, so no exception ever crosses the window system's event loop.
    void Guard(const std::function<void()>& handler) const;

    // Creates a window of class F in `variable`; the first window so created becomes the main
    // window.
    template <typename F>
    void CreateForm(std::unique_ptr<F>& variable) {
        variable = std::make_unique<F>(*this);
        if (mainForm_ == nullptr)
            mainForm_ = variable.get();
    }
    Form* MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until it is closed. The loop belongs to
    // the window system's binding, which installs it here; without one Run returns at once.
    void Run() const;
    std::function<void(Form& mainForm)> MessageLoop;

  private:
    ApplicationServices services_;
    Form* mainForm_ = nullptr;
    std::unique_ptr<MemorySettings> runSettings_ = std::make_unique<MemorySettings>();
    Settings* settings_ = runSettings_.get();
    std::unique_ptr<NoSoundOutput> noSounds_ = std::make_unique<NoSoundOutput>();
    SoundOutput* sounds_ = noSounds_.get();
};

// Full path of the running executable.
std::string ParamStr0();

// The path up to and including its last "/", the folder separator; empty if it has none. A ":"
// is an ordinary character in a Linux file name, not a drive separator.
std::string ExtractFilePath(const std::string& path);

}  // namespace nbx
