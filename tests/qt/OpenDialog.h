// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs `inspect` on the modal dialog as soon as it is open; `inspect` closes it (or has it
// closed).
inline void WhenDialogOpens(std::function<void(QDialog&)> inspect) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inspect(*dialog);
        }
    });
    poll->start();
}
