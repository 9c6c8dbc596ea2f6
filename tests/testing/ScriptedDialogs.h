// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace nbx {

// Headless dialogs: they record what was shown and answer from a script. A real dialog runs a
// nested event loop; WhileOpen runs in its place, so a test can advance the clock behind it.
class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Message, Input, Error };
    struct Shown {
        Kind kind;
        std::string title;  // caption of the box
        std::string text;   // message, or the input box's prompt
    };

    void ShowMessage(const std::string& title, const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& title, const std::string& message) override;

    // Answers for the next input boxes, in order; std::nullopt (or none left) presses Cancel.
    void QueueInput(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

    // Runs while each dialog is open, with the dialog just shown.
    std::function<void(const Shown&)> WhileOpen;

    const std::vector<Shown>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

  private:
    void Open(Shown shown);

    std::deque<std::optional<std::string>> answers_;
    std::vector<Shown> history_;
};

// Headless help viewer: records the files it was asked to open.
class RecordingHelpViewer : public HelpViewer {
  public:
    bool ShowContents(const std::string& helpFile) override {
        opened.push_back(helpFile);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace nbx
