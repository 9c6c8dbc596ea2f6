#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "platform/Application.h"
#include "platform/Components.h"

namespace nbx::qt {

// The Qt side of one headless control: a widget that mirrors the control's properties and
// routes the widget's events to the control's handlers.
class Peer {
  public:
    virtual ~Peer() = default;
    // Re-reads every property of the control.
    virtual void Sync() = 0;
    virtual QWidget& Widget() = 0;
};

// Creates the peer of `control` as a child of `parent` (Qt owns it); null for a kind of
// control that has no peer.
Peer* CreatePeer(Control& control, const Application& app, QWidget* parent);

// An opaque label: its colour fills its rectangle, its caption is plain text.
class LabelPeer : public QWidget, public Peer {
  public:
    LabelPeer(Label& label, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Label& label_;
};

// A panel: a container filled with its colour inside a raised one-pixel bevel.
class PanelPeer : public QWidget, public Peer {
  public:
    PanelPeer(Panel& panel, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Panel& panel_;
};

// A one-line edit that hands typed characters to OnKeyPress before the edit sees them.
class EditPeer : public QLineEdit, public Peer {
  public:
    EditPeer(Edit& edit, const Application& app, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Edit& edit_;
    const Application& app_;
};

// A push button: takes the focus when clicked; while focused, Enter or Space presses it and
// every other typed character goes to its OnKeyPress.
class ButtonPeer : public QAbstractButton, public Peer {
  public:
    ButtonPeer(Button& button, const Application& app, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    Button& button_;
    const Application& app_;
};

// A speed button: never takes the focus; reports press and release for the left, right and
// middle buttons, and a click (after the release) for the left one.
class SpeedButtonPeer : public QAbstractButton, public Peer {
  public:
    SpeedButtonPeer(SpeedButton& button, const Application& app, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    SpeedButton& button_;
    const Application& app_;
};

// An owner-drawn list box inside a sunken two-pixel border: every item is painted by the
// control's OnDrawItem in its ItemHeight-high row; no selection, no scroll bar.
class ListBoxPeer : public QWidget, public Peer {
  public:
    ListBoxPeer(ListBox& listBox, const Application& app, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

    static constexpr int kBorder = 2;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A drawing error cannot open a box in the middle of a paint: it is shown right after it.
    void ReportAfterPaint(const std::string& message);

    ListBox& listBox_;
    const Application& app_;
    bool reportPending_ = false;
};

// The status line: one line of plain text on the bar's colour.
class StatusBarPeer : public QWidget, public Peer {
  public:
    StatusBarPeer(StatusBar& statusBar, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    StatusBar& statusBar_;
};

}  // namespace nbx::qt
