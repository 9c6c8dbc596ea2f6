// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace nbx::qt {

// Where a window's announcements reach the screen reader: an accessible notification inside
// `host` (the status line, so that readers say it without naming its role) that is shown anew
// with each text. It is no widget: it paints nothing, never takes the focus and leaves the
// controls as they are.
class AnnouncementChannel : public QObject {
  public:
    AnnouncementChannel(QWidget& host, QObject* owner);

    void Announce(const QString& text);
    // The latest announcement: the notification's name.
    const QString& Text() const { return text_; }
    // The widget the notification belongs to; null once it is gone.
    QWidget* Host() const { return host_; }

    // Where the events go: Qt's bridge to the screen reader unless set. Qt hands events on only
    // while a screen reader is active, which the offscreen platform never is: tests catch them
    // here.
    std::function<void(QAccessibleEvent& event)> SendEvent;

  private:
    QPointer<QWidget> host_;
    QString text_;
};

}  // namespace nbx::qt
