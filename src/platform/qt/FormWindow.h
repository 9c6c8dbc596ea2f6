// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <map>
#include <vector>

#include "Announcements.h"
#include "ControlPeers.h"
#include "platform/Application.h"
#include "platform/Form.h"

class QAction;
class QMenu;

namespace nbx::qt {

// The Qt window of a headless form: a fixed-size top-level window whose client area holds a peer
// for every control, with the form's menu bar, caption and the application's icon. It mirrors
// the form while it exists; destroy it before the form.
class FormWindow : public QMainWindow {
  public:
    FormWindow(Form& form, const Application& app);
    ~FormWindow() override;

    // Shows the window centred on its screen, its frame counted, the focus on the form's active
    // control.
    void ShowCentred();

    QWidget& ClientArea() const { return *client_; }
    // The widget of `control`, or null when it has none.
    QWidget* PeerWidget(const Control& control) const;
    // The action of a menu item (for a menu: the action that opens it), or null.
    QAction* MenuAction(const MenuItem& item) const;
    // The rectangle on the screen that holds every list box of the form; empty without one.
    QRect ListBoxesOnScreen() const;
    // Where the form's announcements go: a notification in its status line (or client area).
    AnnouncementChannel& Announcements() const { return *announcements_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildPeers(Control& parent, QWidget& parentWidget);
    void BuildMenu(MenuItem& parent, QMenu* menu);
    void ChainTabOrder();
    void SyncForm();
    void FollowFocus(QWidget* focused);
    void LeaveMenuBar();
    void Watch(Component& component, std::function<void()> sync);
    void Centre();
    void CentreOnceFramed();
    QWidget& AnnouncementHost() const;

    Form& form_;
    const Application& app_;
    QWidget* client_;
    AnnouncementChannel* announcements_ = nullptr;
    std::map<const Control*, Peer*> peers_;
    std::map<const QWidget*, Control*> controlsByWidget_;
    std::map<const MenuItem*, QAction*> actions_;
    std::vector<Component*> watched_;
    QMetaObject::Connection focusFollower_;
    bool awaitingFrame_ = false;
};

}  // namespace nbx::qt
