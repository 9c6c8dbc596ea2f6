// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <algorithm>

namespace nbx {

namespace {

// Walks depth first: a control that cannot take the focus is left out, yet its own children are
// still visited.
void AppendInTabOrder(const Control& parent, std::vector<Control*>& out) {
    std::vector<Control*> children = parent.Controls();
    // Stable, so children with equal TabOrder stay in the order Controls() gives them.
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (Control* child : children) {
        if (child->CanFocus())
            out.push_back(child);
        AppendInTabOrder(*child, out);
    }
}

}  // namespace

std::vector<Control*> Form::TabOrderList() const {
    std::vector<Control*> list;
    AppendInTabOrder(*this, list);
    return list;
}

void Form::SelectNext(bool forward) {
    const std::vector<Control*> list = TabOrderList();
    if (list.empty())
        return;
    const auto current = std::find(list.begin(), list.end(), activeControl_);
    // With no active control, or one that has since dropped out of the list, Tab starts at the
    // first control and Shift+Tab at the last.
    if (current == list.end()) {
        SetActiveControl(forward ? list.front() : list.back());
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    // Going back adds n - 1 rather than subtracting 1, so the remainder is never negative: of 4
    // controls, index 0 goes to (0 + 3) % 4 = 3.
    const std::ptrdiff_t step = forward ? 1 : n - 1;
    SetActiveControl(list[static_cast<std::size_t>((current - list.begin() + step) % n)]);
}

void Form::DeliverKey(char key) {
    Control& target = activeControl_ != nullptr ? *activeControl_ : *this;
    target.KeyPress(key);
}

void Form::Close() {
    // Set before the callback, which therefore already finds CloseRequested() true.
    closeRequested_ = true;
    if (OnCloseRequested)
        OnCloseRequested();
}

}  // namespace nbx
