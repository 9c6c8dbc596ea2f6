// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Components.h"

namespace nbx {

// What the player asks of the window's size: the whole window in larger or smaller steps, back
// to its design size, or the whole screen (and back).
enum class WindowCommand { ZoomIn, ZoomOut, ResetZoom, FullScreen };

// A top-level window: its client area, caption, menu bar, focus and the creation and
// destruction events.
class Form : public Control {
  public:
    using Control::Control;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }

    // The menu bar: a MenuItem whose items are the menus; none by default.
    MenuItem* Menu() const { return menu_; }
    void SetMenu(MenuItem* menu) { menu_ = menu; }

    // The control holding the keyboard focus, or none (then the form itself has it).
    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* control) { Assign(activeControl_, control); }

    // The controls that can take the focus, in the order Tab visits them: each parent's
    // children by TabOrder, a child's own children right after it.
    std::vector<Control*> TabOrderList() const;
    // Moves the focus to the next (or previous) control of the tab order, wrapping around;
    // what Tab and Shift+Tab do.
    void SelectNext(bool forward = true);

    // A typed character goes to the control with the focus, or to the form's own OnKeyPress
    // when no control has it.
    void DeliverKey(char key);

    // Asks the window to close; the binding ends the message loop (headless: just records it).
    void Close();
    bool CloseRequested() const { return closeRequested_; }
    std::function<void()> OnCloseRequested;

    // Says `text` to whoever follows the window without looking at it (a screen reader): what
    // the controls show, the focus and the game stay as they are. The binding delivers it;
    // headless, it goes to OnAnnounce when set (tests record it there) and nowhere otherwise.
    void Announce(const std::string& text) const {
        if (OnAnnounce)
            OnAnnounce(text);
    }
    std::function<void(const std::string& text)> OnAnnounce;

    // Asks the window to change its size; the binding carries it out (headless: only
    // OnWindowCommand hears of it). The controls keep their design places and sizes.
    void RequestWindow(WindowCommand command) const {
        if (OnWindowCommand)
            OnWindowCommand(command);
    }
    std::function<void(WindowCommand)> OnWindowCommand;

    NotifyEvent OnCreate;
    NotifyEvent OnDestroy;

  private:
    std::string caption_;
    MenuItem* menu_ = nullptr;
    Control* activeControl_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace nbx
