// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPeers.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <stdexcept>

#include "ClassicLook.h"
#include "EventRouting.h"
#include "FontSubstitutes.h"
#include "QtCanvas.h"
#include "QtText.h"
#include "platform/Translate.h"

namespace nbx::qt {

namespace {

// Gives each game control a Qt widget, its peer, that shows the control's state and passes input
// back to it. CreatePeer chooses the peer, Sync copies model state into the widget, and the paint
// handlers read captions, colours and items straight from the model. Drawing happens in the area
// that scale_.Begin returns, while keys and mouse buttons travel the other way, to the model's
// handlers. The model must outlive its peer's use of it, since peers work on the control itself
// and not on a copy.
Qt::Alignment HorizontalAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

void PaintCaption(QPainter& painter, const QRect& rect, const Control& control,
                  const std::string& caption) {
    painter.setPen(ToQColor(control.Font().Color));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, ToQString(caption));
}

}  // namespace

// A control without a tab stop gets no focus at all, neither by Tab nor by a click.
void SetUpPeerWidget(QWidget& widget, const Control& control) {
    widget.setObjectName(ToQString(control.Name()));
    widget.setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

void SyncControl(QWidget& widget, const Control& control, const DesignScale& scale) {
    widget.setGeometry(
        scale.ToScreen(control.Left(), control.Top(), control.Width(), control.Height()));
    widget.setEnabled(control.Enabled());
    widget.setVisible(control.Visible());
    widget.setFont(ResolveFont(control.Font()));
    // An empty name leaves the widget's accessible name alone, so the caption that LabelPeer sets
    // as a name is not wiped here.
    if (!control.AccessibleName().empty())
        SyncAccessibleName(widget, control.AccessibleName());
    // Captions and colours are read from the model while painting, so Qt cannot notice that they
    // changed; the repaint has to be requested.
    widget.update();
}

void SyncAccessibleName(QWidget& widget, const std::string& name) {
    const QString text = ToQString(name);
    // Setting a name can send a change event to screen readers, so repeated syncs with the same
    // name must not reach Qt.
    if (widget.accessibleName() != text)
        widget.setAccessibleName(text);
}

// The first cast that fits wins, so a control type derived from another one tested here must be
// tested before its base. A control of no listed type yields null, which the caller has to expect.
Peer* CreatePeer(Control& control, const Application& app, const DesignScale& scale,
                 QWidget* parent) {
    if (auto* label = dynamic_cast<Label*>(&control))
        return new LabelPeer(*label, scale, parent);
    if (auto* panel = dynamic_cast<Panel*>(&control))
        return new PanelPeer(*panel, scale, parent);
    if (auto* edit = dynamic_cast<Edit*>(&control))
        return new EditPeer(*edit, app, scale, parent);
    if (auto* button = dynamic_cast<Button*>(&control))
        return new ButtonPeer(*button, app, scale, parent);
    if (auto* speedButton = dynamic_cast<SpeedButton*>(&control))
        return new SpeedButtonPeer(*speedButton, app, scale, parent);
    if (auto* listBox = dynamic_cast<ListBox*>(&control))
        return new ListBoxPeer(*listBox, app, scale, parent);
    if (auto* statusBar = dynamic_cast<StatusBar*>(&control))
        return new StatusBarPeer(*statusBar, scale, parent);
    return nullptr;
}

// --- Label

LabelPeer::LabelPeer(Label& label, const DesignScale& scale, QWidget* parent)
    : PaintedPeer(label, scale, parent) {
    // While the base constructor runs, a virtual call cannot reach this class's Sync, so the
    // label's own steps are run from here.
    LabelPeer::Sync();
}

void LabelPeer::Sync() {
    if (model_.AccessibleName().empty())
        SyncAccessibleName(*this, model_.Caption());
    PaintedPeer::Sync();
    // The caption is measured in the widget's font and the result is converted to screen size.
    // This comes after the base Sync so that the automatic size has the last word.
    if (model_.AutoSize())
        resize(scale_.ToScreen(
            QFontMetrics(font()).size(Qt::TextSingleLine, ToQString(model_.Caption()))));
}

void LabelPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(model_.Color()));
    const QRect area = scale_.Begin(painter, *this);
    painter.setPen(ToQColor(model_.Font().Color));
    const Qt::Alignment vertical = model_.CenteredVertically() ? Qt::AlignVCenter : Qt::AlignTop;
    painter.drawText(area, HorizontalAlignment(model_.TextAlignment()) | vertical,
                     ToQString(model_.Caption()));
}

// --- Panel

void PanelPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(model_.Color()));
    DrawRaisedBevel(painter, scale_.Begin(painter, *this));
}

// --- Edit

EditPeer::EditPeer(Edit& edit, const Application& app, const DesignScale& scale, QWidget* parent)
    : QLineEdit(parent), edit_(edit), app_(app), scale_(scale) {
    SetUpPeerWidget(*this, edit);
    // A read-only edit stays editable to Qt, so that a screen reader does not call it "read
    // only" (its keys are answers); whatever reaches the text is undone here instead.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Qt emits textEdited for the user's edits only, not for setText, so restoring the model's
        // text here does not call this handler again.
        if (edit_.ReadOnly())
            setText(ToQString(edit_.Text()));
    });
    Sync();
}

void EditPeer::Sync() {
    SyncControl(*this, edit_, scale_);
    // setText also drops the selection and the undo history and puts the cursor at the end of the
    // line.
    setText(ToQString(edit_.Text()));
    setReadOnly(false);
    // Characters come as key presses, never through an input method.
    setAttribute(Qt::WA_InputMethodEnabled, !edit_.ReadOnly());
    // Qt regards the edit as writable even when the model is read-only, so dropping text and the
    // menu's Paste are shut off separately.
    setAcceptDrops(!edit_.ReadOnly());
    setContextMenuPolicy(edit_.ReadOnly() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(edit_.Color()));
    colours.setColor(QPalette::Text, ToQColor(edit_.Font().Color));
    setPalette(colours);
}

void EditPeer::keyPressEvent(QKeyEvent* event) {
    DeliverTypedCharacters(edit_, *event, app_);
    // The model receives the typed characters in either case; only an edit that may change passes
    // the key on to Qt's own editing.
    if (!edit_.ReadOnly())
        QLineEdit::keyPressEvent(event);
    // Handled here: else the key would go on to the window, which would hand the same
    // character to the window's OnKeyPress a second time.
    event->accept();
}

// --- Button

void ButtonPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect face = scale_.Begin(painter, *this);
    if (hasFocus()) {
        // The focused button is the one Enter presses: a dark frame marks it.
        painter.fillRect(face, Qt::black);
        // The face shrinks by one pixel on each side so that the button is drawn inside the frame
        // and does not cover it.
        face.adjust(1, 1, -1, -1);
    }
    DrawButtonFace(painter, face, isDown());
    const QRect textArea = isDown() ? face.translated(1, 1) : face;
    PaintCaption(painter, textArea, model_, model_.Caption());
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle, hence 4
        // there and 3 elsewhere. On a face spanning 0 to 19 the lines fall at 3 and 16, three
        // pixels from either edge.
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

void ButtonPeer::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries the keypad modifier, which is masked out so that
    // both keys click. With Shift, Ctrl or Alt held, Enter is treated like other keys below.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    DeliverTypedCharacters(model_, *event, app_);
    QAbstractButton::keyPressEvent(event);  // Space holds the button down
    event->accept();
}

void ButtonPeer::keyReleaseEvent(QKeyEvent* event) {
    QAbstractButton::keyReleaseEvent(event);  // releasing Space clicks
    event->accept();
}

// --- Speed button

void SpeedButtonPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect face = scale_.Begin(painter, *this);
    DrawButtonFace(painter, face, isDown());
    PaintCaption(painter, isDown() ? face.translated(1, 1) : face, model_, model_.Caption());
}

void SpeedButtonPeer::mousePressEvent(QMouseEvent* event) {
    // The model hears of the press before the base class marks the button as down, and it also
    // hears of buttons other than the left, which never reach the base class.
    Report(*event, &SpeedButton::MouseDown);
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    event->accept();
}

void SpeedButtonPeer::mouseReleaseEvent(QMouseEvent* event) {
    Report(*event, &SpeedButton::MouseUp);
    // The base class raises clicked() for the left button released over the button, so the
    // click always follows the release.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

// One routine serves press and release, with the member pointer naming the handler to call. A
// mouse button without a counterpart in MouseButton is dropped silently.
void SpeedButtonPeer::Report(const QMouseEvent& event,
                             void (SpeedButton::*handler)(MouseButton, int, int)) {
    MouseButton button;
    if (!ToMouseButton(event.button(), button))
        return;
    // In the design's pixels, whatever the window's scale.
    const QPoint at = scale_.ToDesign(event.position());
    SpeedButton& model = model_;
    app_.Guard([&model, handler, button, at] { (model.*handler)(button, at.x(), at.y()); });
}

// --- List box

void ListBoxPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(model_.Color()));
    const QRect area = scale_.Begin(painter, *this);
    DrawSunkenBorder(painter, area);
    const QRect inside = area.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.setClipRect(inside);
    painter.fillRect(inside, ToQColor(model_.Color()));
    // Moves the origin to the inner corner, so rows count from 0 and can be compared with the
    // inner height.
    painter.translate(inside.topLeft());
    painter.setFont(font());

    const int rowHeight = model_.ItemHeight();
    for (int index = 0; index < model_.Items.Count(); ++index) {
        // With rows of 16 pixels in an inner height of 40, items 0 to 2 start at 0, 16 and 32. The
        // clip cuts the third at 40, and the loop ends at item 3, which would start at 48.
        const Rect row{0, index * rowHeight, inside.width(), (index + 1) * rowHeight};
        if (row.Top >= inside.height())
            break;
        // Each item starts from the list box's own brush and font colour.
        QtCanvas canvas(painter, model_.Color(), model_.Font().Color);
        // An exception must not escape into Qt's event handling. Catching it per item also lets
        // the remaining rows be drawn.
        try {
            model_.DrawItem(index, row, canvas);
        } catch (const std::exception& e) {
            ReportAfterPaint(e.what());
        } catch (...) {
            ReportAfterPaint(Tr("Application", "Unknown exception."));
        }
    }
}

QString ListBoxPeer::AccessibleValue() const {
    QStringList readings;
    for (const std::string& reading : model_.ItemReadings()) readings << ToQString(reading);
    return readings.join(QStringLiteral(", "));
}

// Puts the message off until painting is over. The flag stays set until ShowException returns, so
// when several rows fail, or the list repaints meanwhile, only the first message is shown.
void ListBoxPeer::ReportAfterPaint(const std::string& message) {
    if (reportPending_)
        return;
    reportPending_ = true;
    // Passing `this` as the context cancels the call if the list box is destroyed first.
    QTimer::singleShot(0, this, [this, message] {
        app_.ShowException(std::runtime_error(message));
        reportPending_ = false;
    });
}

// --- Status bar

void StatusBarPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(model_.Color()));
    const QRect area = scale_.Begin(painter, *this);
    // In an area spanning 0 to 99 across and 0 to 19 down, the edge runs from 0 to 98 and from 1
    // to 19, leaving the top row and the last column free.
    DrawEdge(painter, area.adjusted(0, 1, -1, 0), kButtonShadow, kButtonHighlight);
    painter.setPen(ToQColor(model_.Font().Color));
    painter.drawText(area.adjusted(4, 1, -2, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(model_.SimpleText()));
}

}  // namespace nbx::qt
