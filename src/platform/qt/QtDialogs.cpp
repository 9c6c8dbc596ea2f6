// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <cstdio>

#include "QtText.h"
#include "platform/Conversions.h"

namespace nbx::qt {

namespace {

// A box wider than this share of the screen wraps its lines instead.
constexpr double kWidestShareOfScreen = 0.8;
// A text taller than this share of the screen scrolls inside its box.
constexpr double kTallestShareOfScreen = 0.7;

QScreen* ScreenOfActiveWindow() {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
}

// A plain-text label; tabs expand and the text never turns into markup or a link.
QLabel* PlainTextLabel(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // keeps the label's tab expansion
    label->setText(ToQString(text));
    const int widest = static_cast<int>(ScreenOfActiveWindow()->availableGeometry().width() *
                                        kWidestShareOfScreen);
    if (label->sizeHint().width() > widest) {
        label->setWordWrap(true);
        label->setFixedWidth(widest);
    }
    return label;
}

// The label itself, or, when its text is too tall for the screen, a scroll area holding it, so
// that the box and its OK button stay on the screen.
QWidget* FittedToScreen(QLabel* label, QWidget* parent) {
    const int tallest = static_cast<int>(ScreenOfActiveWindow()->availableGeometry().height() *
                                         kTallestShareOfScreen);
    const int width = label->sizeHint().width();
    const int height =
        label->hasHeightForWidth() ? label->heightForWidth(width) : label->sizeHint().height();
    if (height <= tallest)
        return label;
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), tallest);
    return scroll;
}

void WriteToStandardError(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

void SetUpDialog(QDialog& dialog, const std::string& title) {
    dialog.setWindowTitle(ToQString(title));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
}

int ExecCentred(QDialog& dialog) {
    dialog.adjustSize();
    const QRect available = ScreenOfActiveWindow()->availableGeometry();
    dialog.move(available.center() - dialog.rect().center());
    return dialog.exec();
}

// A message box: an optional icon, the text and one OK button. `open` points at it while it is
// open.
void ShowBox(const std::string& title, const std::string& text, QStyle::StandardPixmap icon,
             bool withIcon, QPointer<QDialog>& open) {
    QDialog dialog(QApplication::activeWindow());
    open = &dialog;
    SetUpDialog(dialog, title);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    if (withIcon) {
        auto* iconLabel = new QLabel(&dialog);
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        iconLabel->setPixmap(dialog.style()->standardIcon(icon).pixmap(size, size));
        body->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    QLabel* textLabel = PlainTextLabel(text, &dialog);
    textLabel->setObjectName(kDialogTextName);
    body->addWidget(FittedToScreen(textLabel, &dialog), 1);

    // Qt's standard button: its text comes from Qt's own catalogue, in the desktop's language.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->setCenterButtons(true);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setMinimumWidth(75);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(body);
    layout->addWidget(buttons);
    ok->setFocus();
    ExecCentred(dialog);
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& title, const std::string& text) {
    if (keptFor_ != nullptr)
        return Report(title, text);
    ShowOpenBox(title, text, QStyle::SP_MessageBoxInformation, false);
}

void QtDialogs::ShowError(const std::string& title, const std::string& message) {
    if (keptFor_ != nullptr)
        return Report(title, message);
    ShowOpenBox(title, message, QStyle::SP_MessageBoxCritical, true);
}

void QtDialogs::ShowOpenBox(const std::string& title, const std::string& text,
                            QStyle::StandardPixmap icon, bool withIcon) {
    openBoxes_.push_back({{}, {title, text}});
    const std::size_t index = openBoxes_.size() - 1;
    ShowBox(title, text, icon, withIcon, openBoxes_[index].box);
    openBoxes_.resize(index);
}

void QtDialogs::ReportOnStandardError(Settings& keep) {
    keptFor_ = &keep;
    // Boxes already open wait for a click that may never come: they close, and what they said
    // is reported as a later message would be.
    for (OpenBox& open : openBoxes_) {
        if (open.box == nullptr || !open.box->isVisible())
            continue;
        Report(open.message.title, open.message.text);
        open.box->accept();
    }
}

void QtDialogs::Report(const std::string& title, const std::string& text) {
    WriteToStandardError(title, text);
    KeepForNextStart(*keptFor_, {title, text});
}

void QtDialogs::AcceptOpenInputBox() {
    if (openInputBox_ != nullptr)
        openInputBox_->accept();
}

std::optional<std::string> QtDialogs::OpenInputText() const {
    if (openInputBox_ == nullptr)
        return std::nullopt;
    const auto* edit = openInputBox_->findChild<QLineEdit*>(kDialogEditName);
    if (edit == nullptr)
        return std::nullopt;
    return OneLine(ToStdString(edit->text()));
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) {
    if (keptFor_ != nullptr)
        return defaultText;
    QDialog dialog(QApplication::activeWindow());
    openInputBox_ = &dialog;
    SetUpDialog(dialog, caption);
    QLabel* promptLabel = PlainTextLabel(prompt, &dialog);
    promptLabel->setObjectName(kDialogTextName);
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(kDialogEditName);
    edit->setMaxLength(kInputBoxMaxLength);
    edit->setText(ToQString(defaultText));
    edit->selectAll();
    edit->setMinimumWidth(240);
    // The prompt names the field, for a screen reader as for the eye.
    promptLabel->setBuddy(edit);
    edit->setAccessibleName(promptLabel->text());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(promptLabel);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus();
    if (ExecCentred(dialog) != QDialog::Accepted)
        return defaultText;
    // A pasted text can carry line breaks into the one-line field; a name is one line.
    return OneLine(ToStdString(edit->text()));
}

}  // namespace nbx::qt
