// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

#include "support/Columns.h"

void WindowFixture::SetUp() {
    configHome_ =
        std::make_unique<ScopedEnvironment>("XDG_CONFIG_HOME", (dir_ / "config").string());
    CreateForm();
    window_ = std::make_unique<nbx::qt::FormWindow>(Form(), *app_);
    window_->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowFixture::TearDown() {
    window_.reset();
    DestroyForm();
    configHome_.reset();
}

QWidget& WindowFixture::PeerOf(const nbx::Control& control) {
    QWidget* widget = window_->PeerWidget(control);
    EXPECT_NE(widget, nullptr) << control.Name();
    return *widget;
}

void WindowFixture::Type(Qt::Key key, char text, Qt::KeyboardModifiers modifiers) {
    // Through the window system, as a real key press: Qt tries the shortcuts first, then routes
    // it to the focus widget.
    QTest::sendKeyEvent(QTest::KeyAction::Click, window_->windowHandle(), key, text, modifiers);
}

void WindowFixture::Type(char text) {
    Type(static_cast<Qt::Key>(QChar(text).toUpper().unicode()), text);
}

void WindowFixture::Press(const nbx::Control& control, Qt::MouseButton button) {
    QTest::mousePress(&PeerOf(control), button);
}

void WindowFixture::Release(const nbx::Control& control, Qt::MouseButton button) {
    QTest::mouseRelease(&PeerOf(control), button);
}

void WindowFixture::Click(const nbx::Control& control, Qt::MouseButton button) {
    QTest::mouseClick(&PeerOf(control), button);
}

void WindowFixture::Fill(nbx::ListBox& column, std::initializer_list<int> values) {
    // The list boxes show the game's columns: the values go into the game, which shows them.
    const std::array<nbx::ListBox*, 3> columns = Form().Columns();
    const auto at = std::find(columns.begin(), columns.end(), &column);
    ASSERT_NE(at, columns.end()) << column.Name() << " is no column";
    SetColumn(Form(), static_cast<int>(at - columns.begin()), values);
    QApplication::processEvents();
}
