// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other sizes: zoomed, resized, kept from one run to the next; the controls keep
// their design and draw it larger.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "WindowFixture.h"
#include "platform/qt/ControlPeers.h"

namespace {

using nbx::WindowCommand;

class WindowScale : public WindowFixture {
  protected:
    // Carries out `command` as the View menu does and lets the window system follow.
    void Ask(WindowCommand command) {
        Form().RequestWindow(command);
        QTest::qWait(20);
    }
    void ZoomTo(double zoom) {
        Ask(WindowCommand::ResetZoom);
        while (Window().Zoom() < zoom) Ask(WindowCommand::ZoomIn);
        ASSERT_DOUBLE_EQ(Window().Scale(), zoom);
    }
    // The inside of a column, as drawn on the screen.
    QImage Inside(const nbx::ListBox& column) {
        QWidget& peer = PeerOf(column);
        const int border = static_cast<int>(nbx::qt::ListBoxPeer::kBorder * Window().Scale());
        const QImage image = peer.grab().toImage().scaled(peer.size());
        return image.copy(border, border, peer.width() - 2 * border, peer.height() - 2 * border);
    }
    // The two columns that show every value, side by side, as the reference image has them.
    QImage AllValues() {
        Form().State.Level = 3;
        Form().ShowGame();
        Fill(Form().LBox1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        Fill(Form().LBox2, {10, 11, 12, 13, 14, 15});
        const QImage first = Inside(Form().LBox1), second = Inside(Form().LBox2);
        QImage both(first.width() * 2, first.height(), QImage::Format_RGB32);
        QPainter painter(&both);
        painter.drawImage(0, 0, first);
        painter.drawImage(first.width(), 0, second);
        return both;
    }
    QRect FrameOnScreen() { return Window().frameGeometry(); }
};

// Whether the reference has one colour all around (x, y): no edge within `reach` pixels, where
// smoothing may differ.
bool FarFromEdges(const QImage& reference, int x, int y, int reach) {
    const QRgb here = reference.pixel(x, y);
    for (int py = std::max(0, y - reach); py <= std::min(reference.height() - 1, y + reach); ++py) {
        for (int px = std::max(0, x - reach); px <= std::min(reference.width() - 1, x + reach);
             ++px) {
            if (reference.pixel(px, py) != here)
                return false;
        }
    }
    return true;
}

int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// At zoom 2 each pixel of the reference becomes two by two: the same colours in the same places,
// the digits' edges smoothed at the finer size.
TEST_F(WindowScale, AtZoomTwoTheColumnsAreTheReferenceImageTwiceAsLarge) {
    const QImage golden = QImage(QStringLiteral(NIBBLOX_TEST_DATA_DIR "/default-columns.png"))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull());
    ZoomTo(2);
    const QImage drawn = AllValues();
    ASSERT_EQ(drawn.size(), golden.size() * 2);
    if (qEnvironmentVariableIsSet("NIBBLOX_SAVE_ZOOM"))
        drawn.save(QStringLiteral("zoom-2-columns.png"));
    // Away from every edge of the reference, each drawn pixel is the reference's own colour.
    int away = 0, wrongAway = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!FarFromEdges(golden, x / 2, y / 2, 1))
                continue;
            ++away;
            wrongAway += drawn.pixel(x, y) != golden.pixel(x / 2, y / 2);
        }
    }
    // Everywhere, two by two drawn pixels average out close to the one they stand for.
    double total = 0;
    for (int y = 0; y < golden.height(); ++y) {
        for (int x = 0; x < golden.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb c = drawn.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            total += Difference(qRgb(r / 4, g / 4, b / 4), golden.pixel(x, y));
        }
    }
    const double meanDifference = total / (golden.width() * golden.height());
    std::printf(
        "zoom 2: %d of %d pixels away from edges, %d of them differ; mean difference of "
        "a pixel %.2f\n",
        away, drawn.width() * drawn.height(), wrongAway, meanDifference);
    EXPECT_GT(away, drawn.width() * drawn.height() / 3);
    EXPECT_EQ(wrongAway, 0);
    EXPECT_LT(meanDifference, 40.0);
}

TEST_F(WindowScale, TheFormKeepsItsProportionsAtEverySize) {
    struct Case {
        const char* what;
        QSize client;  // the space below the menu bar
        double scale;
    };
    const Case cases[] = {
        {"twice the design", {530, 528}, 2.0},
        {"wider: the height decides", {700, 528}, 2.0},
        {"taller: the width decides", {530, 700}, 2.0},
        {"between steps", {398, 396}, 1.5},
    };
    const QSize around = Window().size() - Window().centralWidget()->size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window().resize(c.client + around);
        QTest::qWait(20);
        ASSERT_EQ(Window().centralWidget()->size(), c.client);
        EXPECT_DOUBLE_EQ(Window().Scale(), c.scale);
        const QRect client = Window().ClientArea().geometry();
        EXPECT_EQ(client.size(), QSize(265, 264) * c.scale);
        // Centred in the space, the rest in the form's colour.
        EXPECT_LE(std::abs(client.left() - (c.client.width() - client.right() - 1)), 1);
        EXPECT_LE(std::abs(client.top() - (c.client.height() - client.bottom() - 1)), 1);
        // Each edge of the keypad where the design's is, at the scale.
        const auto at = [&c](int design) {
            return static_cast<int>(std::lround(design * c.scale));
        };
        const QRect keypad = PeerOf(Form().PanelKey).geometry();
        EXPECT_EQ(keypad, QRect(QPoint(at(160), at(56)), QPoint(at(257) - 1, at(153) - 1)));
    }
    // Back at the design's size every control is where the design puts it.
    Ask(WindowCommand::ResetZoom);
    EXPECT_EQ(Window().Scale(), 1.0);
    EXPECT_EQ(Window().ClientArea().size(), QSize(265, 264));
    EXPECT_EQ(PeerOf(Form().BitBtnStart).geometry(), QRect(168, 160, 81, 25));
}

TEST_F(WindowScale, ALargerKeypadAnswersAsTheSmallOne) {
    ZoomTo(2);
    int reportedX = -1, reportedY = -1;
    auto handler = Form().SpdBtn5.OnMouseDown;
    Form().SpdBtn5.OnMouseDown = [&](nbx::Component& sender, nbx::MouseButton button, int x,
                                     int y) {
        reportedX = x;
        reportedY = y;
        handler(sender, button, x, y);
    };
    Form().mnStart.Click();
    Fill(Form().LBox1, {5});
    QTest::mouseClick(&PeerOf(Form().SpdBtn5), Qt::LeftButton, {}, QPoint(44, 40));
    EXPECT_EQ(Form().State.Score, 1);
    EXPECT_EQ(Form().LBox1.Items.Count(), 0);
    // Where the press landed, in the design's pixels of the 23-pixel button.
    EXPECT_EQ(reportedX, 22);
    EXPECT_EQ(reportedY, 20);
}

TEST_F(WindowScale, ZoomGoesInStepsWithinTheScreenAndIsKept) {
    nbx::Settings& settings = app_->GetSettings();
    Ask(WindowCommand::ZoomIn);
    Ask(WindowCommand::ZoomIn);
    EXPECT_DOUBLE_EQ(Window().Scale(), 1.5);
    EXPECT_EQ(settings.Value("Window/Zoom"), "1.5");
    Ask(WindowCommand::ZoomOut);
    EXPECT_DOUBLE_EQ(Window().Scale(), 1.25);
    Ask(WindowCommand::ZoomOut);
    Ask(WindowCommand::ZoomOut);
    EXPECT_DOUBLE_EQ(Window().Scale(), 1.0) << "never smaller than the design";
    // As large as the screen holds, and no larger.
    for (int i = 0; i < 12; ++i) Ask(WindowCommand::ZoomIn);
    const QRect available = Window().screen()->availableGeometry();
    EXPECT_GT(Window().Scale(), 2.0);
    EXPECT_TRUE(available.contains(FrameOnScreen()));
    Ask(WindowCommand::ResetZoom);
    EXPECT_EQ(Window().Scale(), 1.0);
    EXPECT_EQ(settings.Value("Window/Zoom"), "1");
}

TEST_F(WindowScale, TheNextRunOpensAtTheKeptZoomAndOnlyAtAPlaceOnTheScreen) {
    struct Case {
        const char* what;
        const char* left;
        const char* top;
        bool kept;
    };
    const Case cases[] = {
        {"on the screen", "30", "40", true},
        {"off every screen", "-4000", "-20", false},
        {"not a number", "x", "40", false},
    };
    nbx::Settings& settings = app_->GetSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.reset();
        settings.SetValue("Window/Zoom", "2");
        settings.SetValue("Window/Left", c.left);
        settings.SetValue("Window/Top", c.top);
        window_ = std::make_unique<nbx::qt::FormWindow>(Form(), *app_);
        window_->ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(20);
        EXPECT_DOUBLE_EQ(Window().Scale(), 2.0);
        EXPECT_EQ(Window().ClientArea().size(), QSize(530, 528));
        const QRect available = Window().screen()->availableGeometry();
        EXPECT_TRUE(available.contains(FrameOnScreen()));
        if (c.kept) {
            EXPECT_EQ(Window().pos(), QPoint(30, 40));
        } else {
            EXPECT_LE((FrameOnScreen().center() - available.center()).manhattanLength(), 2);
        }
    }
}

TEST_F(WindowScale, TheMenuBarAndItsMenusFollowTheZoomAndOnlyTheZoom) {
    QMenuBar& bar = *Window().menuBar();
    const QList<QMenu*> menus = bar.findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty());
    const QSize sizeBefore = Window().size();
    const int barBefore = bar.height();
    const QFontInfo menuFontBefore(menus.front()->font());
    ZoomTo(2.0);
    EXPECT_EQ(Window().ClientArea().size(), QSize(530, 528)) << "the form at twice its size";
    EXPECT_EQ(QFontInfo(bar.font()).pixelSize(), 2 * QFontInfo(Window().font()).pixelSize());
    EXPECT_GT(bar.height(), barBefore * 3 / 2);
    for (const QMenu* menu : menus)
        EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), 2 * menuFontBefore.pixelSize());
    // Full screen shows the form larger; the bar stays at the zoom chosen.
    const int barZoomed = bar.height();
    Ask(WindowCommand::FullScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().isFullScreen(); }, 1000));
    EXPECT_EQ(bar.height(), barZoomed);
    Ask(WindowCommand::FullScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isFullScreen(); }, 1000));
    // Back at the form's own size, the bar and the menus are as they were.
    Ask(WindowCommand::ResetZoom);
    EXPECT_FALSE(bar.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(bar.height(), barBefore);
    EXPECT_EQ(Window().size(), sizeBefore);
    for (const QMenu* menu : menus) EXPECT_FALSE(menu->testAttribute(Qt::WA_SetFont));
}

TEST_F(WindowScale, FullScreenFillsTheScreenAndGoesBack) {
    const QSize before = Window().size();
    Ask(WindowCommand::FullScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().isFullScreen(); }, 1000));
    QTest::qWait(20);
    EXPECT_GT(Window().Scale(), 2.0);
    EXPECT_DOUBLE_EQ(Window().Zoom(), 1.0) << "the kept zoom is the window's, not the screen's";
    Ask(WindowCommand::FullScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window().isFullScreen(); }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(Window().size(), before);
    EXPECT_EQ(Window().Scale(), 1.0);
}

}  // namespace
