// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace nbx::qt {

// What a painted peer tells a screen reader: its role and its text (a label's caption, the
// status line, a column's items). Peers that paint themselves implement it; the accessible
// interface built on it gives the widget's accessible name as Name and the text as Value and as
// read-only text.
class AccessibleContent {
  public:
    virtual ~AccessibleContent() = default;
    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleValue() const = 0;
};

// Lets Qt build the accessible interface of every AccessibleContent widget; once per process.
void InstallPeerAccessibility();

// Tells screen readers that `widget`'s text changed from `before` to `after`.
void AnnounceValueChange(QWidget& widget, const QString& before, const QString& after);

// Where a widget's accessibility events go: to `port` when set, else to Qt's bridge to the screen
// reader. Qt hands events on only while a screen reader is active, which the offscreen platform
// never is: tests set the port to catch them.
using AccessibilityPort = std::function<void(QAccessibleEvent& event)>;
void SendAccessibilityEvent(const AccessibilityPort& port, QAccessibleEvent& event);

}  // namespace nbx::qt
