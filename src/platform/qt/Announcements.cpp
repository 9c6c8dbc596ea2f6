// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include <QAccessibleObject>

namespace nbx::qt {

namespace {

// The notification as a screen reader finds it: named by the latest announcement, a child of
// its host that the host does not list (it is no control to walk to).
class AnnouncementAccessible : public QAccessibleObject {
  public:
    explicit AnnouncementAccessible(AnnouncementChannel* channel)
        : QAccessibleObject(channel), channel_(channel) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? channel_->Text() : QString();
    }
    QRect rect() const override {
        QAccessibleInterface* host = parent();
        return host != nullptr ? host->rect() : QRect();
    }
    QAccessibleInterface* parent() const override {
        QWidget* host = channel_->Host();
        return host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  private:
    AnnouncementChannel* channel_;
};

QAccessibleInterface* AnnouncementFactory(const QString& /*className*/, QObject* object) {
    if (auto* channel = dynamic_cast<AnnouncementChannel*>(object))
        return new AnnouncementAccessible(channel);
    return nullptr;
}

}  // namespace

AnnouncementChannel::AnnouncementChannel(QWidget& host, QObject* owner)
    : QObject(owner), host_(&host) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    (void)installed;
}

void AnnouncementChannel::Announce(const QString& text) {
    if (host_ == nullptr)
        return;
    text_ = text;
    // Readers speak a notification as it is shown; the new name comes first so that it is what
    // they read then.
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(this, type);
        if (SendEvent)
            SendEvent(event);
        else
            QAccessible::updateAccessibility(&event);
    }
}

}  // namespace nbx::qt
