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

namespace nbx::qt {

namespace {

// What every control shares: place, size, enabled and shown states, font.
void SyncControl(QWidget& widget, const Control& control) {
    widget.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    widget.setEnabled(control.Enabled());
    widget.setVisible(control.Visible());
    widget.setFont(ResolveFont(control.Font()));
    widget.update();
}

void SetUpWidget(QWidget& widget, const Control& control) {
    widget.setObjectName(ToQString(control.Name()));
    widget.setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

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

Peer* CreatePeer(Control& control, const Application& app, QWidget* parent) {
    if (auto* label = dynamic_cast<Label*>(&control))
        return new LabelPeer(*label, parent);
    if (auto* panel = dynamic_cast<Panel*>(&control))
        return new PanelPeer(*panel, parent);
    if (auto* edit = dynamic_cast<Edit*>(&control))
        return new EditPeer(*edit, app, parent);
    if (auto* button = dynamic_cast<Button*>(&control))
        return new ButtonPeer(*button, app, parent);
    if (auto* speedButton = dynamic_cast<SpeedButton*>(&control))
        return new SpeedButtonPeer(*speedButton, app, parent);
    if (auto* listBox = dynamic_cast<ListBox*>(&control))
        return new ListBoxPeer(*listBox, app, parent);
    if (auto* statusBar = dynamic_cast<StatusBar*>(&control))
        return new StatusBarPeer(*statusBar, parent);
    return nullptr;
}

// --- Label

LabelPeer::LabelPeer(Label& label, QWidget* parent) : QWidget(parent), label_(label) {
    SetUpWidget(*this, label);
    Sync();
}

void LabelPeer::Sync() {
    SyncControl(*this, label_);
    if (label_.AutoSize())
        resize(QFontMetrics(font()).size(Qt::TextSingleLine, ToQString(label_.Caption())));
}

void LabelPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(label_.Color()));
    painter.setPen(ToQColor(label_.Font().Color));
    const Qt::Alignment vertical = label_.CenteredVertically() ? Qt::AlignVCenter : Qt::AlignTop;
    painter.drawText(rect(), HorizontalAlignment(label_.TextAlignment()) | vertical,
                     ToQString(label_.Caption()));
}

// --- Panel

PanelPeer::PanelPeer(Panel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
    SetUpWidget(*this, panel);
    Sync();
}

void PanelPeer::Sync() {
    SyncControl(*this, panel_);
}

void PanelPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(panel_.Color()));
    DrawRaisedBevel(painter, rect());
}

// --- Edit

EditPeer::EditPeer(Edit& edit, const Application& app, QWidget* parent)
    : QLineEdit(parent), edit_(edit), app_(app) {
    SetUpWidget(*this, edit);
    Sync();
}

void EditPeer::Sync() {
    SyncControl(*this, edit_);
    setText(ToQString(edit_.Text()));
    setReadOnly(edit_.ReadOnly());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(edit_.Color()));
    colours.setColor(QPalette::Text, ToQColor(edit_.Font().Color));
    setPalette(colours);
}

void EditPeer::keyPressEvent(QKeyEvent* event) {
    DeliverTypedCharacters(edit_, *event, app_);
    QLineEdit::keyPressEvent(event);
    // Handled here: a read-only edit would pass the key on to the window, which would hand
    // the same character to the window's OnKeyPress a second time.
    event->accept();
}

// --- Button

ButtonPeer::ButtonPeer(Button& button, const Application& app, QWidget* parent)
    : QAbstractButton(parent), button_(button), app_(app) {
    SetUpWidget(*this, button);
    connect(this, &QAbstractButton::clicked, this,
            [this] { RouteEvent(app_, [this] { button_.Click(); }); });
    Sync();
}

void ButtonPeer::Sync() {
    SyncControl(*this, button_);
    setText(ToQString(button_.Caption()));
}

void ButtonPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect face = rect();
    if (hasFocus()) {
        // The focused button is the one Enter presses: a dark frame marks it.
        painter.fillRect(face, Qt::black);
        face.adjust(1, 1, -1, -1);
    }
    DrawButtonFace(painter, face, isDown());
    const QRect textArea = isDown() ? face.translated(1, 1) : face;
    PaintCaption(painter, textArea, button_, button_.Caption());
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

void ButtonPeer::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    DeliverTypedCharacters(button_, *event, app_);
    QAbstractButton::keyPressEvent(event);  // Space holds the button down
    event->accept();
}

void ButtonPeer::keyReleaseEvent(QKeyEvent* event) {
    QAbstractButton::keyReleaseEvent(event);  // releasing Space clicks
    event->accept();
}

// --- Speed button

SpeedButtonPeer::SpeedButtonPeer(SpeedButton& button, const Application& app, QWidget* parent)
    : QAbstractButton(parent), button_(button), app_(app) {
    SetUpWidget(*this, button);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this,
            [this] { RouteEvent(app_, [this] { button_.Click(); }); });
    Sync();
}

void SpeedButtonPeer::Sync() {
    SyncControl(*this, button_);
    setText(ToQString(button_.Caption()));
}

void SpeedButtonPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawButtonFace(painter, rect(), isDown());
    PaintCaption(painter, isDown() ? rect().translated(1, 1) : rect(), button_, button_.Caption());
}

void SpeedButtonPeer::mousePressEvent(QMouseEvent* event) {
    MouseButton button;
    if (ToMouseButton(event->button(), button)) {
        const QPoint at = event->position().toPoint();
        RouteEvent(app_, [&] { button_.MouseDown(button, at.x(), at.y()); });
    }
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    event->accept();
}

void SpeedButtonPeer::mouseReleaseEvent(QMouseEvent* event) {
    MouseButton button;
    if (ToMouseButton(event->button(), button)) {
        const QPoint at = event->position().toPoint();
        RouteEvent(app_, [&] { button_.MouseUp(button, at.x(), at.y()); });
    }
    // The base class raises clicked() for the left button released over the button, so the
    // click always follows the release.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

// --- List box

ListBoxPeer::ListBoxPeer(ListBox& listBox, const Application& app, QWidget* parent)
    : QWidget(parent), listBox_(listBox), app_(app) {
    SetUpWidget(*this, listBox);
    Sync();
}

void ListBoxPeer::Sync() {
    SyncControl(*this, listBox_);
}

void ListBoxPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawSunkenBorder(painter, rect());
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.setClipRect(inside);
    painter.fillRect(inside, ToQColor(listBox_.Color()));
    painter.translate(inside.topLeft());
    painter.setFont(font());

    const int rowHeight = listBox_.ItemHeight();
    for (int index = 0; index < listBox_.Items.Count(); ++index) {
        const Rect row{0, index * rowHeight, inside.width(), (index + 1) * rowHeight};
        if (row.Top >= inside.height())
            break;
        // Each item starts from the list box's own brush and font colour.
        QtCanvas canvas(painter, listBox_.Color(), listBox_.Font().Color);
        try {
            listBox_.DrawItem(index, row, canvas);
        } catch (const std::exception& e) {
            ReportAfterPaint(e.what());
        } catch (...) {
            ReportAfterPaint("Unknown exception");
        }
    }
}

void ListBoxPeer::ReportAfterPaint(const std::string& message) {
    if (reportPending_)
        return;
    reportPending_ = true;
    QTimer::singleShot(0, this, [this, message] {
        app_.ShowException(std::runtime_error(message));
        reportPending_ = false;
    });
}

// --- Status bar

StatusBarPeer::StatusBarPeer(StatusBar& statusBar, QWidget* parent)
    : QWidget(parent), statusBar_(statusBar) {
    SetUpWidget(*this, statusBar);
    Sync();
}

void StatusBarPeer::Sync() {
    SyncControl(*this, statusBar_);
}

void StatusBarPeer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(statusBar_.Color()));
    DrawEdge(painter, rect().adjusted(0, 1, -1, 0), kButtonShadow, kButtonHighlight);
    painter.setPen(ToQColor(statusBar_.Font().Color));
    painter.drawText(rect().adjusted(4, 1, -2, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(statusBar_.SimpleText()));
}

}  // namespace nbx::qt
