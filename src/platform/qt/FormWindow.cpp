// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "EventRouting.h"
#include "FontSubstitutes.h"
#include "PeerAccessibility.h"
#include "QtText.h"
#include "WindowPlacement.h"

namespace nbx::qt {

namespace {

// The client area below the menu bar: filled with the form's colour.
class ClientAreaWidget : public QWidget {
  public:
    ClientAreaWidget(const Form& form, QWidget* parent) : QWidget(parent), form_(form) {}

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), ToQColor(form_.Color()));
    }

  private:
    const Form& form_;
};

// The space below the menu bar: the form's colour around the client area, which it asks to be
// fitted at each resize.
class ScaledHost : public QWidget {
  public:
    ScaledHost(const Form& form, std::function<void()> resized, QWidget* parent)
        : QWidget(parent), form_(form), resized_(std::move(resized)) {}

    // As large as the client area at the current scale.
    QSize sizeHint() const override { return childrenRect().size(); }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), ToQColor(form_.Color()));
    }
    void resizeEvent(QResizeEvent* /*event*/) override { resized_(); }

  private:
    const Form& form_;
    std::function<void()> resized_;
};

constexpr const char* kZoomKey = "Window/Zoom";
constexpr const char* kLeftKey = "Window/Left";
constexpr const char* kTopKey = "Window/Top";
constexpr const char* kMaximizedKey = "Window/Maximized";

std::optional<double> ReadNumber(const Settings& settings, const char* key) {
    const std::optional<std::string> text = settings.Value(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = QString::fromStdString(*text).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Whether `area` lies wholly on the available area of one screen.
bool OnAScreen(const QRect& area) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&area](const QScreen* screen) {
        return screen->availableGeometry().contains(area);
    });
}

// `font` drawn `factor` times as large.
QFont Enlarged(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    return font;
}

// The height `bar` takes in a window `width` pixels wide, as the window's layout gives it.
int MenuBarHeight(const QMenuBar* bar, int width) {
    if (bar == nullptr || bar->isHidden())
        return 0;
    const int height = bar->heightForWidth(width);
    return height >= 0 ? height : bar->sizeHint().height();
}

void SyncAction(QAction& action, const MenuItem& item) {
    action.setText(ToQString(item.Caption()));
    action.setVisible(item.Visible());
    // Only a checked item or one that switches an option shows a place for a check mark; any
    // other looks like a plain item.
    action.setCheckable(item.Checked() || item.Toggles());
    action.setChecked(item.Checked());
    action.setShortcuts(
        QKeySequence::listFromString(ToQString(item.ShortCut()), QKeySequence::PortableText));
}

}  // namespace

FormWindow::FormWindow(Form& form, const Application& app)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      app_(app),
      host_(new ScaledHost(
          form, [this] { FitToHost(); }, this)),
      client_(new ClientAreaWidget(form, host_)) {
    InstallPeerAccessibility();
    setObjectName(ToQString(form.Name()));
    setCentralWidget(host_);
    setFont(ResolveFont(form.Font()));
    keepLater_.setSingleShot(true);
    keepLater_.setInterval(300);
    connect(&keepLater_, &QTimer::timeout, this, [this] { Keep(); });

    BuildPeers(form_, *client_);
    ChainTabOrder();
    if (form_.Menu() != nullptr)
        BuildMenu(*form_.Menu(), nullptr);
    // F10 opens the bar's first menu, as on the other desktops' programs.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        for (QAction* menu : menuBar()->actions()) {
            if (menu->isVisible()) {
                menuBar()->setActiveAction(menu);
                return;
            }
        }
    });

    Watch(form_, [this] { SyncForm(); });
    form_.OnCloseRequested = [this] { close(); };
    form_.OnWindowCommand = [this](WindowCommand command) { Command(command); };
    announcements_ = new AnnouncementChannel(AnnouncementHost(), this);
    form_.OnAnnounce = [this](const std::string& text) {
        announcements_->Announce(ToQString(text));
    };
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* /*old*/, QWidget* now) { FollowFocus(now); });
    SyncForm();
}

FormWindow::~FormWindow() {
    // Qt closes the window as it goes, which moves the focus: no longer ours to follow.
    disconnect(focusFollower_);
    // The form outlives its window: it must not reach the peers any more.
    for (Component* component : watched_) {
        component->OnPropertyChanged = nullptr;
        if (auto* listBox = dynamic_cast<ListBox*>(component))
            listBox->OnItemsChanged = nullptr;
    }
    form_.OnCloseRequested = nullptr;
    form_.OnWindowCommand = nullptr;
    form_.OnAnnounce = nullptr;
}

void FormWindow::Watch(Component& component, std::function<void()> sync) {
    component.OnPropertyChanged = std::move(sync);
    watched_.push_back(&component);
}

void FormWindow::BuildPeers(Control& parent, QWidget& parentWidget) {
    // Created in the controls' order, so that a later control lies above an earlier one.
    for (Control* control : parent.Controls()) {
        Peer* peer = CreatePeer(*control, app_, scale_, &parentWidget);
        if (peer == nullptr)
            continue;
        peers_[control] = peer;
        controlsByWidget_[&peer->Widget()] = control;
        Watch(*control, [peer] { peer->Sync(); });
        if (auto* listBox = dynamic_cast<ListBox*>(control))
            listBox->OnItemsChanged = [peer] { peer->Sync(); };
        BuildPeers(*control, peer->Widget());
    }
}

void FormWindow::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (Control* control : form_.TabOrderList()) {
        QWidget* widget = PeerWidget(*control);
        if (widget == nullptr)
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormWindow::BuildMenu(MenuItem& parent, QMenu* menu) {
    for (MenuItem* item : parent.Items()) {
        QAction* action = nullptr;
        if (!item->Items().empty() || menu == nullptr) {
            QMenu* submenu = menu == nullptr ? menuBar()->addMenu(ToQString(item->Caption()))
                                             : menu->addMenu(ToQString(item->Caption()));
            submenu->setObjectName(ToQString(item->Name()));
            if (menu == nullptr) {
                connect(submenu, &QMenu::aboutToHide, this,
                        [this] { QTimer::singleShot(0, this, [this] { LeaveMenuBar(); }); });
            }
            action = submenu->menuAction();
            BuildMenu(*item, submenu);
        } else {
            action = menu->addAction(ToQString(item->Caption()));
            connect(action, &QAction::triggered, this, [this, item, action] {
                app_.Guard([item] { item->Click(); });
                // Qt flips a checkable action by itself; the item alone decides its mark.
                SyncAction(*action, *item);
            });
        }
        action->setObjectName(ToQString(item->Name()));
        action->setMenuRole(QAction::NoRole);
        actions_[item] = action;
        SyncAction(*action, *item);
        Watch(*item, [action, item] { SyncAction(*action, *item); });
    }
}

QWidget& FormWindow::AnnouncementHost() const {
    for (const auto& [control, peer] : peers_) {
        if (dynamic_cast<const StatusBar*>(control) != nullptr)
            return peer->Widget();
    }
    return *client_;
}

QWidget* FormWindow::PeerWidget(const Control& control) const {
    const auto it = peers_.find(&control);
    return it == peers_.end() ? nullptr : &it->second->Widget();
}

QAction* FormWindow::MenuAction(const MenuItem& item) const {
    const auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QRect FormWindow::ListBoxesOnScreen() const {
    QRect area;
    for (const auto& [control, peer] : peers_) {
        if (dynamic_cast<const ListBox*>(control) == nullptr)
            continue;
        const QWidget& widget = peer->Widget();
        area |= QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    }
    return area;
}

void FormWindow::SyncForm() {
    setWindowTitle(ToQString(form_.Caption()));
    host_->setMinimumSize(form_.Width(), form_.Height());
    client_->setFixedSize(scale_.ToScreen(QSize(form_.Width(), form_.Height())));
    client_->update();
    if (form_.ActiveControl() != nullptr) {
        QWidget* focus = PeerWidget(*form_.ActiveControl());
        if (focus != nullptr && !focus->hasFocus())
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::LeaveMenuBar() {
    // Esc closes a menu but leaves the bar holding the keyboard, with nothing on screen to show
    // it; the keyboard goes back to the control that had it, so Space and Enter act there again.
    if (focusWidget() != menuBar() || QApplication::activePopupWidget() != nullptr)
        return;
    if (form_.ActiveControl() == nullptr)
        setFocus(Qt::OtherFocusReason);
    else
        SyncForm();
}

void FormWindow::FollowFocus(QWidget* focused) {
    const auto it = controlsByWidget_.find(focused);
    if (it != controlsByWidget_.end())
        form_.SetActiveControl(it->second);
}

void FormWindow::ShowCentred() {
    RestoreKept();
    SetScale(zoom_);
    ScaleMenus(zoom_);
    layout()->invalidate();
    resize(layout()->totalSizeHint());
    const std::optional<double> left = ReadNumber(app_.GetSettings(), kLeftKey);
    const std::optional<double> top = ReadNumber(app_.GetSettings(), kTopKey);
    const QRect kept = left && top
                           ? QRect(QPoint(static_cast<int>(*left), static_cast<int>(*top)), size())
                           : QRect();
    const bool placeKept = PlacesWindows() && !kept.isNull() && OnAScreen(kept);
    if (placeKept)
        move(kept.topLeft());
    else
        Centre();
    SyncForm();
    if (app_.GetSettings().Value(kMaximizedKey) == "true")
        showMaximized();
    else
        show();
    activateWindow();
    // Most window managers frame a window only once it is shown: centred again, its frame
    // counted, as soon as the frame is known.
    awaitingFrame_ = !placeKept;
    CentreOnceFramed();
}

bool FormWindow::InNormalState() const {
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

bool FormWindow::PlacesWindows() const {
    // A Wayland compositor places every window itself.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void FormWindow::RestoreKept() {
    const std::optional<double> zoom = ReadNumber(app_.GetSettings(), kZoomKey);
    if (zoom && *zoom >= kZoomSteps[0] && *zoom <= std::end(kZoomSteps)[-1])
        zoom_ = *zoom;
}

void FormWindow::Keep() {
    if (!isVisible())
        return;
    // Only what changed is written: a run in which the player changed nothing writes nothing.
    Settings& settings = app_.GetSettings();
    const auto keep = [&settings](const char* key, const std::string& value,
                                  const std::string& unset) {
        if (settings.Value(key).value_or(unset) != value)
            settings.SetValue(key, value);
    };
    // One step, so that the file is written once for all four.
    settings.Update([&] {
        keep(kZoomKey, QString::number(zoom_, 'g', 6).toStdString(), "1");
        keep(kMaximizedKey, isMaximized() ? "true" : "false", "false");
        // The place where the game put the window is no place of the player's.
        const bool moved = pos() != placedAt_ || settings.Value(kLeftKey).has_value();
        if (InNormalState() && PlacesWindows() && moved) {
            keep(kLeftKey, std::to_string(pos().x()), "");
            keep(kTopKey, std::to_string(pos().y()), "");
        }
    });
}

void FormWindow::FitToHost() {
    if (client_ == nullptr || form_.Width() <= 0 || form_.Height() <= 0)
        return;
    const double fit = std::min(host_->width() / static_cast<double>(form_.Width()),
                                host_->height() / static_cast<double>(form_.Height()));
    // A zoom step whose size was rounded to whole pixels stays that step.
    const QSize atZoom(static_cast<int>(std::lround(form_.Width() * zoom_)),
                       static_cast<int>(std::lround(form_.Height() * zoom_)));
    const bool zoomFits = atZoom.width() <= host_->width() && atZoom.height() <= host_->height();
    const bool zoomNear = (fit - zoom_) * std::max(form_.Width(), form_.Height()) < 1.0;
    SetScale(std::max(1.0, zoomFits && zoomNear ? zoom_ : fit));
    client_->move((host_->width() - client_->width()) / 2,
                  (host_->height() - client_->height()) / 2);
    if (InNormalState() && isVisible()) {
        zoom_ = scale_.Factor();
        keepLater_.start();
    }
}

void FormWindow::SetScale(double factor) {
    if (factor == scale_.Factor())
        return;
    scale_.SetFactor(factor);
    for (const auto& [control, peer] : peers_) peer->Sync();
    SyncForm();
    host_->updateGeometry();
}

bool FormWindow::ScaleMenus(double zoom) {
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (bar == nullptr || zoom == menuZoom_)
        return false;
    menuZoom_ = zoom;
    // At the form's own size the bar and its menus keep the fonts they inherit (an empty font
    // sets none); the menus open as windows of their own, which inherit the application's.
    bar->setFont(zoom == 1.0 ? QFont() : Enlarged(font(), zoom));
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setFont(zoom == 1.0 ? QFont() : Enlarged(QApplication::font(menu), zoom));
    return true;
}

QSize FormWindow::AroundClient() const {
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    return size() - host_->size() - QSize(0, bar != nullptr ? bar->height() : 0);
}

double FormWindow::LargestZoom() const {
    const QScreen* on = screen();
    if (on == nullptr)
        return std::end(kZoomSteps)[-1];
    const QRect available = on->availableGeometry();
    // The frame and what surrounds the client area but the menu bar, which grows with the zoom.
    const QSize around = frameGeometry().size() - size() + AroundClient();
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    const double barPerZoom = std::ceil(MenuBarHeight(bar, width()) / menuZoom_ * 1000.0) / 1000.0;
    return std::min((available.width() - around.width()) / static_cast<double>(form_.Width()),
                    (available.height() - around.height()) / (form_.Height() + barPerZoom));
}

void FormWindow::ZoomTo(double zoom) {
    const QSize around = AroundClient();
    if (isFullScreen() || isMaximized())
        showNormal();
    const double target = std::max(1.0, std::min(zoom, LargestZoom()));
    QSize inside = QSize(static_cast<int>(std::lround(form_.Width() * target)),
                         static_cast<int>(std::lround(form_.Height() * target))) +
                   around;
    if (ScaleMenus(target)) {
        // The window's smallest size follows the bar's new height before the resize (the form
        // is fitted meanwhile to what the old size leaves it, which the resize undoes).
        layout()->activate();
    }
    inside.rheight() += MenuBarHeight(qobject_cast<QMenuBar*>(menuWidget()), inside.width());
    zoom_ = target;
    resize(inside);
    // Grown from its corner, the window is moved back onto the screen as a whole.
    if (screen() != nullptr && PlacesWindows()) {
        const QSize frame = frameGeometry().size() - size();
        move(Inside(QRect(pos(), inside + frame), screen()->availableGeometry()).topLeft());
    }
    Keep();
}

void FormWindow::Command(WindowCommand command) {
    constexpr double kSame = 1e-6;
    switch (command) {
        case WindowCommand::ZoomIn: {
            const auto next = std::find_if(std::begin(kZoomSteps), std::end(kZoomSteps),
                                           [this](double step) { return step > zoom_ + kSame; });
            ZoomTo(next == std::end(kZoomSteps) ? zoom_ : *next);
            break;
        }
        case WindowCommand::ZoomOut: {
            double previous = kZoomSteps[0];
            for (double step : kZoomSteps) {
                if (step < zoom_ - kSame)
                    previous = step;
            }
            ZoomTo(previous);
            break;
        }
        case WindowCommand::ResetZoom:
            ZoomTo(kZoomSteps[0]);
            break;
        case WindowCommand::FullScreen:
            if (isFullScreen()) {
                if (wasMaximized_)
                    showMaximized();
                else
                    showNormal();
            } else {
                wasMaximized_ = isMaximized();
                showFullScreen();
            }
            break;
    }
}

void FormWindow::Centre() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    placedAt_ = CentredFramePosition(size(), frame, screen()->availableGeometry());
    move(placedAt_);
}

void FormWindow::CentreOnceFramed() {
    if (!awaitingFrame_ || windowHandle() == nullptr || windowHandle()->frameMargins().isNull())
        return;
    awaitingFrame_ = false;
    Centre();
}

bool FormWindow::event(QEvent* event) {
    // The window manager moves the window into its new frame.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        CentreOnceFramed();
        if (isVisible())
            keepLater_.start();
    }
    return QMainWindow::event(event);
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isVisible())
        keepLater_.start();
    QMainWindow::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    keepLater_.stop();
    Keep();
    // Closing the main window ends the message loop, nested dialog loops included; nothing
    // refuses the close.
    event->accept();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Reached only while no control holds the focus: the form itself takes the character.
    DeliverTypedCharacters(form_, *event, app_);
    event->accept();
}

}  // namespace nbx::qt
