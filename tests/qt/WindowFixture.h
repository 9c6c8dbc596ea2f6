// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <memory>

#include "platform/qt/FormWindow.h"
#include "support/FormFixture.h"
#include "support/ScopedEnvironment.h"

// The headless window with its Qt window shown on the offscreen screen: real widgets, keys and
// clicks; the virtual clock and scripted dialogs of FormFixture behind them.
class WindowFixture : public FormFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    nbx::qt::FormWindow& Window() { return *window_; }
    QWidget& PeerOf(const nbx::Control& control);

    // A key typed on the keyboard, delivered by Qt to whichever widget has the focus.
    void Type(Qt::Key key, char text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(char text);
    void Press(const nbx::Control& control, Qt::MouseButton button);
    void Release(const nbx::Control& control, Qt::MouseButton button);
    void Click(const nbx::Control& control, Qt::MouseButton button = Qt::LeftButton);

    // Puts `values` into the game's column that `column` shows (as the tick would), shows the
    // game and lets the window repaint.
    void Fill(nbx::ListBox& column, std::initializer_list<int> values);

    std::unique_ptr<nbx::qt::FormWindow> window_;
    // Each test's windows keep their places in a configuration folder of its own.
    std::unique_ptr<ScopedEnvironment> configHome_;
};
