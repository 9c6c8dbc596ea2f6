// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include <QAccessibleObject>
#include <QLoggingCategory>
#include <QTimer>

namespace nbx::qt {

namespace {

// Every text announced and every announcement sent, for measuring what a screen reader makes of
// them; silent unless QT_LOGGING_RULES="nibblox.announcements.debug=true".
Q_LOGGING_CATEGORY(lcAnnouncements, "nibblox.announcements", QtWarningMsg)

// A note as a screen reader finds it: named by its announcement, a child of the host that the
// host does not list (it is no control to walk to).
class AnnouncementAccessible : public QAccessibleObject {
  public:
    AnnouncementAccessible(AnnouncementNote* note, AnnouncementChannel* channel)
        : QAccessibleObject(note), note_(note), channel_(channel) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? note_->text : QString();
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
    AnnouncementNote* note_;
    AnnouncementChannel* channel_;
};

QAccessibleInterface* AnnouncementFactory(const QString& /*className*/, QObject* object) {
    if (auto* note = dynamic_cast<AnnouncementNote*>(object)) {
        if (auto* channel = dynamic_cast<AnnouncementChannel*>(note->parent()))
            return new AnnouncementAccessible(note, channel);
    }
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
    for (AnnouncementNote*& note : notes_) note = new AnnouncementNote(this);
}

void AnnouncementChannel::Announce(const QString& text) {
    if (host_ == nullptr || text.isEmpty())
        return;
    qCDebug(lcAnnouncements).noquote() << "raised:" << text;
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &AnnouncementChannel::Flush);
    pending_ << text;
}

void AnnouncementChannel::Flush() {
    if (pending_.isEmpty() || host_ == nullptr)
        return;
    latest_ = (latest_ + 1) % kNotes;
    AnnouncementNote* note = notes_[static_cast<std::size_t>(latest_)];
    note->text = pending_.join(QStringLiteral(". "));
    pending_.clear();
    qCDebug(lcAnnouncements).noquote() << "sent:" << note->text;
    // Readers speak a notification as it is shown; the name comes first so that it is what
    // they read then.
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(note, type);
        SendAccessibilityEvent(SendEvent, event);
    }
}

}  // namespace nbx::qt
