// SPDX-License-Identifier: GPL-3.0-or-later
#include "Components.h"

#include <stdexcept>

namespace nbx {

// Setters store the new state first and then call Changed, so a binding that reads the component
// back sees the final values. Event methods hand over to the matching callback and do nothing when
// it is unset. Timer leaves the counting to its TimerService, which calls Fire when the interval
// has run out.
void Control::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

bool Control::CanFocus() const {
    if (!tabStop_)
        return false;
    // The walk starts at the control itself, so its own flags count as well as those of every
    // ancestor.
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_ || !c->enabled_)
            return false;
    }
    return true;
}

void Control::SetParent(Control* parent) {
    // Leaving the old parent first keeps the control in one child list at a time. Setting the same
    // parent again therefore moves it to the end, above its siblings; null just detaches it.
    if (parent_ != nullptr)
        std::erase(parent_->controls_, this);
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->controls_.push_back(this);
}

void Control::SetFontColor(TColor color) {
    // Changing a copy lets SetFont compare whole fonts, so an unchanged colour raises no event.
    FontSpec font = font_;
    font.Color = color;
    SetFont(font);
}

void Control::KeyPress(char& key) {
    if (OnKeyPress)
        OnKeyPress(*this, key);
}

void Button::Click() {
    if (OnClick)
        OnClick(*this);
}

void SpeedButton::Click() {
    if (OnClick)
        OnClick(*this);
}

void SpeedButton::MouseDown(MouseButton button, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(*this, button, x, y);
}

void SpeedButton::MouseUp(MouseButton button, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(*this, button, x, y);
}

ListBox::ListBox(std::string name) : Control(std::move(name)) {
    Items.OnChange = [this] {
        if (OnItemsChanged)
            OnItemsChanged();
    };
}

void ListBox::DrawItem(int index, const Rect& rect, Canvas& canvas) {
    if (!OnDrawItem)
        return;
    canvas_ = &canvas;
    // The destructor clears the canvas even when OnDrawItem throws, so no pointer to the lent
    // canvas outlives the paint.
    struct Reset {
        Canvas*& c;
        ~Reset() { c = nullptr; }
    } reset{canvas_};
    OnDrawItem(*this, index, rect);
}

Canvas& ListBox::GetCanvas() const {
    if (canvas_ == nullptr)
        throw std::logic_error("Canvas does not allow drawing");
    return *canvas_;
}

std::vector<std::string> ListBox::ItemReadings() const {
    std::vector<std::string> readings;
    for (int i = 0; i < Items.Count(); ++i)
        readings.push_back(ItemReading ? ItemReading(i) : Items[i]);
    return readings;
}

void MenuItem::Add(MenuItem& item) {
    items_.push_back(&item);
}

void MenuItem::Click() {
    if (OnClick)
        OnClick(*this);
}

Timer::Timer(std::string name, TimerService& service)
    : Component(std::move(name)), service_(service) {}

Timer::~Timer() {
    // The service must outlive the timer, which still calls it here to end a countdown aimed at
    // this object.
    service_.StopCountdown(*this);
}

void Timer::SetInterval(int intervalMs) {
    if (intervalMs == interval_)
        return;
    interval_ = intervalMs;
    // A disabled timer just keeps the interval; SetEnabled passes it on later.
    if (enabled_)
        service_.StartCountdown(*this, interval_);
    Changed();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_) {
        service_.StartCountdown(*this, interval_);
    } else {
        service_.StopCountdown(*this);
    }
    Changed();
}

void Timer::Fire() {
    // A call that arrives after the timer was disabled is dropped.
    if (enabled_ && OnTimer)
        OnTimer(*this);
}

}  // namespace nbx
