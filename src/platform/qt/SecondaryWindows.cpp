// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecondaryWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "WindowPlacement.h"
#include "platform/Settings.h"

namespace nbx::qt {

namespace {

std::string PlaceKey(const QString& name) {
    return "Windows/" + name.toStdString();
}

bool PlacedByCompositor() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// A kept place: "left,top,width,height", the frame's corner and the inside's size. Anything
// else (an older form of the file included) keeps no place.
std::optional<QRect> ReadKept(const QString& name) {
    const QString value = QString::fromStdString(ConfigFile().Value(PlaceKey(name)).value_or(""));
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect kept(numbers[0], numbers[1], numbers[2], numbers[3]);
    return kept.width() > 0 && kept.height() > 0 ? std::optional<QRect>(kept) : std::nullopt;
}

QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

QList<QRect> AvailableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    return areas;
}

// Moves and shrinks a shown window until its frame lies on its screen's available area.
void FitOnScreen(QWidget& window) {
    if (window.screen() == nullptr || PlacedByCompositor())
        return;
    const QRect available = window.screen()->availableGeometry();
    if (available.contains(window.frameGeometry()))
        return;
    const QRect placed = Inside(window.frameGeometry(), available);
    window.resize(placed.size().shrunkBy(FrameOf(window)));
    window.move(placed.topLeft());
}

// Keeps the window on its screen when the window system frames it, and writes its place when it
// is hidden and a moment after it was last moved or resized, so that dragging writes the file
// once and a place left open at the game's end is kept too.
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
            case QEvent::Show:
                frame_ = FrameOf(window_);
                QTimer::singleShot(0, this, [this] { FitOnScreen(window_); });
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (!window_.isVisible())
                    break;
                // The window system framed the window (or framed it anew): the frame must fit.
                if (FrameOf(window_) != frame_) {
                    frame_ = FrameOf(window_);
                    FitOnScreen(window_);
                }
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
        const QRect place(window_.pos(), window_.size());
        ConfigFile().SetValue(PlaceKey(name_), QStringLiteral("%1,%2,%3,%4")
                                                   .arg(place.x())
                                                   .arg(place.y())
                                                   .arg(place.width())
                                                   .arg(place.height())
                                                   .toStdString());
    }

    QWidget& window_;
    QString name_;
    QTimer pending_;
    QMargins frame_;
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

QRect PlaceSecondary(const std::optional<QRect>& kept, const QMargins& frame, QSize wanted,
                     int narrowest, const QRect& owner, const QRect& keepClear,
                     const QRect& ownerScreen, const QList<QRect>& availableAreas) {
    if (kept) {
        const QRect framed(kept->topLeft(), kept->size().grownBy(frame));
        for (const QRect& area : availableAreas) {
            if (area.contains(framed))
                return framed;
        }
    }
    const QSize framedSize = wanted.grownBy(frame).boundedTo(ownerScreen.size());
    const int framedNarrowest =
        std::min(narrowest + frame.left() + frame.right(), ownerScreen.width());
    return PlaceBeside(owner, keepClear, framedSize, ownerScreen, framedNarrowest);
}

void PlaceAndKeep(QWidget& window, const QString& name, QSize wanted, int narrowest,
                  const QWidget* owner, const QRect& keepClear) {
    const bool besideOwner = owner != nullptr && owner->isVisible();
    QScreen* screen = besideOwner ? owner->screen() : QGuiApplication::primaryScreen();
    const std::optional<QRect> kept = ReadKept(name);
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // The window system frames every window alike: until this one is framed, its frame is
        // taken to be the owner's.
        const QMargins frame = besideOwner ? FrameOf(*owner) : QMargins();
        if (PlacedByCompositor()) {
            window.resize(
                (kept ? kept->size() : wanted).boundedTo(available.size().shrunkBy(frame)));
        } else {
            const QRect ownerFrame =
                besideOwner ? owner->frameGeometry() : QRect(available.topLeft(), QSize(0, 0));
            const QRect placed =
                PlaceSecondary(kept, frame, wanted, narrowest, ownerFrame,
                               besideOwner ? keepClear : ownerFrame, available, AvailableAreas());
            window.resize(placed.size().shrunkBy(frame));
            window.move(placed.topLeft());
        }
    }
    new PlaceKeeper(window, name);
}

}  // namespace nbx::qt
