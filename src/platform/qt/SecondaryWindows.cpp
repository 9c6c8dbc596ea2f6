// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecondaryWindows.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "platform/Settings.h"

namespace nbx::qt {

namespace {

std::string PlaceKey(const QString& name) {
    return "Windows/" + name.toStdString();
}

// Writes the window's place when it is hidden, and a moment after it was last moved or resized,
// so that dragging writes the file once and a place left open at the game's end is kept too.
class PlaceKeeper : public QObject {
  public:
    PlaceKeeper(QWidget& window, QString name)
        : QObject(&window), window_(window), name_(std::move(name)) {
        pending_.setSingleShot(true);
        pending_.setInterval(300);
        connect(&pending_, &QTimer::timeout, this, [this] { Keep(); });
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                if (window_.isVisible())
                    pending_.start();
                break;
            case QEvent::Hide:
                pending_.stop();
                Keep();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void Keep() {
        const QByteArray place = window_.saveGeometry();
        ConfigFile().SetBytes(PlaceKey(name_), place.toStdString());
    }

    QWidget& window_;
    QString name_;
    QTimer pending_;
};

}  // namespace

void CloseWithKeys(QWidget& window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
    }
}

bool KeepPlace(QWidget& window, const QString& name) {
    const std::string kept = ConfigFile().Bytes(PlaceKey(name)).value_or("");
    const QByteArray place(kept.data(), static_cast<qsizetype>(kept.size()));
    const bool restored = !place.isEmpty() && window.restoreGeometry(place);
    new PlaceKeeper(window, name);
    return restored;
}

}  // namespace nbx::qt
