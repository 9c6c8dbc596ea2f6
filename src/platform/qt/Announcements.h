// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "PeerAccessibility.h"

namespace nbx::qt {

// One announcement as a screen reader finds it: an accessible notification named by its text.
class AnnouncementNote : public QObject {
  public:
    using QObject::QObject;
    QString text;
};

// Where a window's announcements reach the screen reader: accessible notifications inside
// `host` (the status line, so that readers say them without naming their role), each shown once
// with its text. They are no widgets: they paint nothing, never take the focus and leave the
// controls as they are.
//
// A reader fetches a notification's name some time after the event, so a name must stay as it
// was until then: each announcement takes the next of several notes in turn, and a note is
// named anew only after all the others. Texts announced in the same moment (before the event
// loop runs on) become one announcement, joined with ". ", so that none cuts another short.
class AnnouncementChannel : public QObject {
  public:
    AnnouncementChannel(QWidget& host, QObject* owner);

    void Announce(const QString& text);
    // The latest announcement sent.
    QString Text() const { return notes_[static_cast<std::size_t>(latest_)]->text; }
    // The widget the notifications belong to; null once it is gone.
    QWidget* Host() const { return host_; }
    // Sends what was announced in this moment now instead of when the event loop runs on.
    void Flush();

    // Where the events go (see SendAccessibilityEvent).
    AccessibilityPort SendEvent;

    // How many announcements follow one before its note is named anew.
    static constexpr int kNotes = 8;

  private:
    QPointer<QWidget> host_;
    std::array<AnnouncementNote*, kNotes> notes_{};
    int latest_ = 0;
    QStringList pending_;
};

}  // namespace nbx::qt
