// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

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
                               Qt::WindowCloseButtonHint),
      form_(form),
      app_(app),
      client_(new ClientAreaWidget(form, this)) {
    InstallPeerAccessibility();
    setObjectName(ToQString(form.Name()));
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFont(ResolveFont(form.Font()));

    BuildPeers(form_, *client_);
    ChainTabOrder();
    if (form_.Menu() != nullptr)
        BuildMenu(*form_.Menu(), nullptr);

    Watch(form_, [this] { SyncForm(); });
    form_.OnCloseRequested = [this] { close(); };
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
    form_.OnAnnounce = nullptr;
}

void FormWindow::Watch(Component& component, std::function<void()> sync) {
    component.OnPropertyChanged = std::move(sync);
    watched_.push_back(&component);
}

void FormWindow::BuildPeers(Control& parent, QWidget& parentWidget) {
    // Created in the controls' order, so that a later control lies above an earlier one.
    for (Control* control : parent.Controls()) {
        Peer* peer = CreatePeer(*control, app_, &parentWidget);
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
    client_->setFixedSize(form_.Width(), form_.Height());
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
    adjustSize();
    Centre();
    SyncForm();
    show();
    activateWindow();
    // Most window managers frame a window only once it is shown: centred again, its frame
    // counted, as soon as the frame is known.
    awaitingFrame_ = true;
    CentreOnceFramed();
}

void FormWindow::Centre() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    move(CentredFramePosition(size(), frame, screen()->availableGeometry()));
}

void FormWindow::CentreOnceFramed() {
    if (!awaitingFrame_ || windowHandle() == nullptr || windowHandle()->frameMargins().isNull())
        return;
    awaitingFrame_ = false;
    Centre();
}

bool FormWindow::event(QEvent* event) {
    // The window manager moves the window into its new frame.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        CentreOnceFramed();
    return QMainWindow::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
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
