// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Colors.h"
#include "StringList.h"
#include "TimerService.h"

// Headless components: they hold the properties the game reads and writes and raise its events.
// A binding (the Qt window, or a test) watches OnPropertyChanged to mirror them on screen.
namespace nbx {

enum class MouseButton { Left, Right, Middle };
enum class Alignment { Left, Right, Center };

struct FontSpec {
    std::string Name;
    int Height = 12;  // character height in pixels at 96 dpi
    bool Bold = false;
    TColor Color = clWindowText;
    bool operator==(const FontSpec&) const = default;
};

class Component {
  public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const std::string& Name() const { return name_; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Raised after any property changes value; for bindings only.
    std::function<void()> OnPropertyChanged;

  protected:
    // Stores `value` in `field` and reports the change; writing the current value changes nothing.
    template <typename T>
    void Assign(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void Changed() const {
        if (OnPropertyChanged)
            OnPropertyChanged();
    }

  private:
    std::string name_;
    int tag_ = 0;
};

using NotifyEvent = std::function<void(Component& sender)>;
using KeyPressEvent = std::function<void(Component& sender, char& key)>;
using MouseEvent = std::function<void(Component& sender, MouseButton button, int x, int y)>;

class Control : public Component {
  public:
    using Component::Component;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    TColor Color() const { return color_; }
    void SetColor(TColor color) { Assign(color_, color); }
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font) { Assign(font_, font); }
    void SetFontColor(TColor color);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Assign(visible_, visible); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { Assign(enabled_, enabled); }
    // Place among the parent's controls when Tab moves the focus; -1 for none.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // Whether Tab stops at this control; only such controls ever take the keyboard focus.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on) { tabStop_ = on; }
    // Takes the focus only with a tab stop, while it and every parent are enabled and visible.
    bool CanFocus() const;
    // What a screen reader calls the control; empty for its caption (or nothing).
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name) { Assign(accessibleName_, name); }

    Control* Parent() const { return parent_; }
    // Makes this control a child of `parent`, above the children it already has. Children live
    // as long as their parent.
    void SetParent(Control* parent);
    // The direct children in creation order: a later one lies above an earlier one.
    const std::vector<Control*>& Controls() const { return controls_; }

    // Raised for each typed character while this control holds the keyboard focus.
    KeyPressEvent OnKeyPress;
    void KeyPress(char& key);

  private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TColor color_ = clSilver;
    FontSpec font_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    std::string accessibleName_;
    Control* parent_ = nullptr;
    std::vector<Control*> controls_;
};

class Label : public Control {
  public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }
    Alignment TextAlignment() const { return alignment_; }
    void SetTextAlignment(Alignment a) { Assign(alignment_, a); }
    bool CenteredVertically() const { return centeredVertically_; }
    void SetCenteredVertically(bool on) { Assign(centeredVertically_, on); }
    // Sized to its text: the label grows to show its whole caption in its own font.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { Assign(autoSize_, on); }

  private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool centeredVertically_ = false;
    bool autoSize_ = false;
};

class Panel : public Control {
  public:
    using Control::Control;
};

class Edit : public Control {
  public:
    using Control::Control;
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { Assign(text_, text); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { Assign(readOnly_, on); }

  private:
    std::string text_;
    bool readOnly_ = false;
};

// A push button with a caption; the game's START button.
class Button : public Control {
  public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }
    NotifyEvent OnClick;
    void Click();

  private:
    std::string caption_;
};

// A keypad button: never takes the focus; reports press and release for any mouse button and a
// click for the left one, the release before the click.
class SpeedButton : public Control {
  public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }
    NotifyEvent OnClick;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    void Click();
    void MouseDown(MouseButton button, int x = 0, int y = 0);
    void MouseUp(MouseButton button, int x = 0, int y = 0);

  private:
    std::string caption_;
};

class ListBox;
using DrawItemEvent = std::function<void(ListBox& control, int index, Rect rect)>;

// An owner-drawn list box: every item is ItemHeight pixels high and painted by OnDrawItem on the
// canvas the binding lends for the duration of the paint.
class ListBox : public Control {
  public:
    explicit ListBox(std::string name);
    StringList Items;
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int h) { Assign(itemHeight_, h); }
    DrawItemEvent OnDrawItem;

    // Paints item `index` in `rect` on `canvas` through OnDrawItem.
    void DrawItem(int index, const Rect& rect, Canvas& canvas);
    // The canvas of the paint in progress; only valid inside OnDrawItem.
    Canvas& GetCanvas() const;
    // Raised when the items change, so that the binding repaints.
    std::function<void()> OnItemsChanged;
    // How a screen reader reads the item at an index: the item's text when unset.
    std::function<std::string(int index)> ItemReading;
    // Every item as a screen reader reads it, top (oldest) first.
    std::vector<std::string> ItemReadings() const;

  private:
    int itemHeight_ = 13;
    Canvas* canvas_ = nullptr;
};

class StatusBar : public Control {
  public:
    using Control::Control;
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text) { Assign(simpleText_, text); }

  private:
    std::string simpleText_;
};

class MenuItem : public Component {
  public:
    using Component::Component;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { Assign(caption_, caption); }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { Assign(checked_, checked); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Assign(visible_, visible); }
    // An item that switches something on and off: a check item even while unchecked (a screen
    // reader says so, and the menu keeps a place for its mark).
    bool Toggles() const { return toggles_; }
    void SetToggles(bool toggles) { Assign(toggles_, toggles); }
    // The key that runs the item from anywhere in its window, as portable text ("F1"), or
    // several separated by "; " ("Ctrl+P; Pause"); none when empty. The menu shows the first
    // beside the caption. A shortcut's key press reaches no OnKeyPress.
    const std::string& ShortCut() const { return shortCut_; }
    void SetShortCut(const std::string& keys) { Assign(shortCut_, keys); }

    // Sub-items, in menu order; the menu bar is a MenuItem whose items are the menus.
    const std::vector<MenuItem*>& Items() const { return items_; }
    void Add(MenuItem& item);

    NotifyEvent OnClick;
    // Runs OnClick with this item as sender, exactly as a click in the menu does.
    void Click();

  private:
    std::string caption_;
    bool checked_ = false;
    bool visible_ = true;
    bool toggles_ = false;
    std::string shortCut_;
    std::vector<MenuItem*> items_;
};

// The game's timer. Writing Interval or Enabled with the current value changes nothing; a new
// interval while enabled restarts the countdown.
class Timer : public Component {
  public:
    Timer(std::string name, TimerService& service);
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int intervalMs);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    NotifyEvent OnTimer;
    // Called by the timer service when the countdown runs out.
    void Fire();

  private:
    TimerService& service_;
    int interval_ = 1000;
    bool enabled_ = false;
};

}  // namespace nbx
