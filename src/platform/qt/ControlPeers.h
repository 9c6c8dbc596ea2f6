// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "DesignScale.h"
#include "EventRouting.h"
#include "PeerAccessibility.h"
#include "QtText.h"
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

// Names the widget after the control and gives it the focus only with a tab stop.
void SetUpPeerWidget(QWidget& widget, const Control& control);
// Mirrors what every control shares: place and size (through the window's scale), enabled and
// shown states, font, and the accessible name when the control has one of its own.
void SyncControl(QWidget& widget, const Control& control, const DesignScale& scale);
// Sets the widget's accessible name when it differs (setting it always raises an event).
void SyncAccessibleName(QWidget& widget, const std::string& name);

// Creates the peer of `control` as a child of `parent` (Qt owns it), placed and painted through
// `scale`; null for a kind of control that has no peer.
Peer* CreatePeer(Control& control, const Application& app, const DesignScale& scale,
                 QWidget* parent);

// A widget that paints a control itself and mirrors what every control shares. A screen reader
// gets its accessible value (none by default) and hears of each change at the next Sync.
template <typename Model>
class PaintedPeer : public QWidget, public Peer, public AccessibleContent {
  public:
    PaintedPeer(Model& model, const DesignScale& scale, QWidget* parent)
        : QWidget(parent), model_(model), scale_(scale) {
        SetUpPeerWidget(*this, model);
        SyncControl(*this, model, scale);
    }
    void Sync() override {
        SyncControl(*this, model_, scale_);
        const QString value = AccessibleValue();
        AnnounceValueChange(*this, announced_, value);
        announced_ = value;
    }
    QWidget& Widget() override { return *this; }
    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleValue() const override { return {}; }

  protected:
    Model& model_;
    const DesignScale& scale_;

  private:
    QString announced_;
};

// An opaque label: its colour fills its rectangle, its caption is plain text, also to a screen
// reader, which calls it by its accessible name or else by its caption.
class LabelPeer : public PaintedPeer<Label> {
  public:
    LabelPeer(Label& label, const DesignScale& scale, QWidget* parent);
    void Sync() override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleValue() const override { return ToQString(model_.Caption()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel: a container filled with its colour inside a raised one-pixel bevel.
class PanelPeer : public PaintedPeer<Panel> {
  public:
    using PaintedPeer::PaintedPeer;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A one-line edit that hands typed characters to OnKeyPress before the edit sees them.
class EditPeer : public QLineEdit, public Peer {
  public:
    EditPeer(Edit& edit, const Application& app, const DesignScale& scale, QWidget* parent);
    void Sync() override;
    QWidget& Widget() override { return *this; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Edit& edit_;
    const Application& app_;
    const DesignScale& scale_;
};

// A button whose caption follows the control's and whose click runs the control's OnClick.
template <typename Model>
class ClickablePeer : public QAbstractButton, public Peer {
  public:
    ClickablePeer(Model& model, const Application& app, const DesignScale& scale, QWidget* parent)
        : QAbstractButton(parent), model_(model), app_(app), scale_(scale) {
        SetUpPeerWidget(*this, model);
        connect(this, &QAbstractButton::clicked, this,
                [this] { app_.Guard([this] { model_.Click(); }); });
        Sync();
    }
    void Sync() override {
        SyncControl(*this, model_, scale_);
        setText(ToQString(model_.Caption()));
    }
    QWidget& Widget() override { return *this; }

  protected:
    Model& model_;
    const Application& app_;
    const DesignScale& scale_;
};

// A push button: takes the focus when clicked; while focused, Enter or Space presses it and
// every other typed character goes to its OnKeyPress.
class ButtonPeer : public ClickablePeer<Button> {
  public:
    using ClickablePeer::ClickablePeer;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// A speed button: never takes the focus; reports press and release for the left, right and
// middle buttons, and a click (after the release) for the left one.
class SpeedButtonPeer : public ClickablePeer<SpeedButton> {
  public:
    using ClickablePeer::ClickablePeer;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Runs the control's press or release handler for the left, right or middle button.
    void Report(const QMouseEvent& event, void (SpeedButton::*handler)(MouseButton, int, int));
};

// An owner-drawn list box inside a sunken two-pixel border: every item is painted by the
// control's OnDrawItem in its ItemHeight-high row; no selection, no scroll bar. A screen reader
// reads its items as one list, top first, each as the control's ItemReading gives it.
class ListBoxPeer : public PaintedPeer<ListBox> {
  public:
    ListBoxPeer(ListBox& listBox, const Application& app, const DesignScale& scale, QWidget* parent)
        : PaintedPeer(listBox, scale, parent), app_(app) {}
    QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
    QString AccessibleValue() const override;

    static constexpr int kBorder = 2;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A drawing error cannot open a box in the middle of a paint: it is shown right after it.
    void ReportAfterPaint(const std::string& message);

    const Application& app_;
    bool reportPending_ = false;
};

// The status line: one line of plain text on the bar's colour.
class StatusBarPeer : public PaintedPeer<StatusBar> {
  public:
    using PaintedPeer::PaintedPeer;
    QAccessible::Role AccessibleRole() const override { return QAccessible::StatusBar; }
    QString AccessibleValue() const override { return ToQString(model_.SimpleText()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nbx::qt
