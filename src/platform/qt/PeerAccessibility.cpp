// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeerAccessibility.h"

#include <QAccessibleWidget>

namespace nbx::qt {

namespace {

// The accessible side of a painted peer: name, value, and the value as read-only text, which
// is what screen readers read from a label or a status line.
class PeerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit PeerAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    // Asked each time: Qt may build the interface while the widget is still being constructed,
    // and may ask again while it is being destroyed, when it is a plain widget again.
    QAccessible::Role role() const override {
        const AccessibleContent* content = Content();
        return content != nullptr ? content->AccessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Value();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: the value, read-only, without selection or cursor.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override {
        const QString value = Value();
        if (end < 0 || end > value.size())
            end = static_cast<int>(value.size());
        start = qBound(0, start, end);
        return value.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    QRect characterRect(int /*offset*/) const override { return rect(); }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    const AccessibleContent* Content() const {
        return dynamic_cast<const AccessibleContent*>(widget());
    }
    QString Value() const {
        const AccessibleContent* content = Content();
        return content != nullptr ? content->AccessibleValue() : QString();
    }
};

QAccessibleInterface* PeerFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (dynamic_cast<const AccessibleContent*>(widget) != nullptr)
        return new PeerAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallPeerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(PeerFactory);
        return true;
    }();
    (void)installed;
}

void SendAccessibilityEvent(const AccessibilityPort& port, QAccessibleEvent& event) {
    if (port)
        port(event);
    else
        QAccessible::updateAccessibility(&event);
}

void AnnounceValueChange(QWidget& widget, const QString& before, const QString& after) {
    if (before == after || !QAccessible::isActive())
        return;
    // Text only: a value-change event is for controls with a numeric value (sliders), which
    // the bridge to the reader otherwise rejects with a warning each time.
    QAccessibleTextUpdateEvent textChange(&widget, 0, before, after);
    QAccessible::updateAccessibility(&textChange);
}

}  // namespace nbx::qt
