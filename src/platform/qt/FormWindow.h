// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <map>
#include <vector>

#include <QTimer>

#include "Announcements.h"
#include "ControlPeers.h"
#include "DesignScale.h"
#include "platform/Application.h"
#include "platform/Form.h"

class QAction;
class QMenu;

namespace nbx::qt {

// The Qt window of a headless form: a top-level window whose client area holds a peer for every
// control, with the form's menu bar, caption and the application's icon. It mirrors the form
// while it exists; destroy it before the form.
//
// The client area keeps the form's proportions at any size: one scale places and paints every
// control, 1 at the form's own size (the default), larger when the window is zoomed, resized,
// maximized or made full screen; the space the proportions leave takes the form's colour. Its
// zoom, place and maximized state are kept in the application's settings under "Window/".
class FormWindow : public QMainWindow {
  public:
    FormWindow(Form& form, const Application& app);
    ~FormWindow() override;

    // Shows the window at its kept zoom and place (a place only when it lies on a screen), else
    // centred on its screen, its frame counted; the focus on the form's active control.
    void ShowCentred();

    // The zoom steps, from the form's own size up.
    static constexpr double kZoomSteps[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 5, 6};
    // The scale the controls are shown at now.
    double Scale() const { return scale_.Factor(); }
    // The scale of the window when neither maximized nor full screen.
    double Zoom() const { return zoom_; }
    // Carries out one of the form's window commands.
    void Command(WindowCommand command);

    // The form's own client area (at the current scale) inside the window's.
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
    void changeEvent(QEvent* event) override;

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
    // The scale that fits the form into the space below the menu bar, centred there.
    void FitToHost();
    void SetScale(double factor);
    // Resizes the window to show the form at `zoom` (bounded by the screen), leaving maximized
    // or full-screen first.
    void ZoomTo(double zoom);
    // The largest zoom whose framed window fits the screen's available area.
    double LargestZoom() const;
    // The menu bar and its menus follow the zoom the player chose (not the size of a resized,
    // maximized or full-screen window, which would change the room the bar leaves the form).
    // Returns whether their fonts changed.
    bool ScaleMenus(double zoom);
    // What the window holds around the client area but the menu bar.
    QSize AroundClient() const;
    // Reads and writes the kept zoom, place and maximized state.
    void RestoreKept();
    void Keep();
    bool PlacesWindows() const;
    // Neither maximized, full screen nor minimized.
    bool InNormalState() const;

    Form& form_;
    const Application& app_;
    DesignScale scale_;
    double zoom_ = 1.0;
    double menuZoom_ = 1.0;
    bool wasMaximized_ = false;
    QWidget* host_;
    QWidget* client_;
    QTimer keepLater_;
    AnnouncementChannel* announcements_ = nullptr;
    std::map<const Control*, Peer*> peers_;
    std::map<const QWidget*, Control*> controlsByWidget_;
    std::map<const MenuItem*, QAction*> actions_;
    std::vector<Component*> watched_;
    QMetaObject::Connection focusFollower_;
    bool awaitingFrame_ = false;
    // Where the game itself last put the window.
    QPoint placedAt_;
};

}  // namespace nbx::qt
