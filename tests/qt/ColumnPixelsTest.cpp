// SPDX-License-Identifier: GPL-3.0-or-later
// What a column shows on screen: each item's background and its four digits.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "WindowFixture.h"
#include "platform/qt/ControlPeers.h"
#include "ui/ColourContrast.h"
#include "ui/ValueLook.h"

namespace {

struct Expected {
    int value;
    QColor background;
    QColor text;
};

class ColumnPixels : public WindowFixture {
  protected:
    // The inside of the column as an image at one pixel per logical pixel.
    QImage Inside(const nbx::ListBox& column) {
        QWidget& peer = PeerOf(column);
        const int border = nbx::qt::ListBoxPeer::kBorder;
        const QImage image = peer.grab().toImage().scaled(peer.size());
        return image.copy(border, border, peer.width() - 2 * border, peer.height() - 2 * border);
    }

    // Checks item `row`: its background where no digit reaches, and its digits: drawn in the
    // text colour and ending before the item's right edge, so that all four are seen.
    void ExpectItem(const QImage& inside, int row, const Expected& e) {
        SCOPED_TRACE(e.value);
        const int top = row * 18;
        const int right = inside.width() - 1;
        EXPECT_EQ(inside.pixelColor(right, top + 9), e.background);
        EXPECT_EQ(inside.pixelColor(right, top), e.background);
        int textPixels = 0, lastQuarterText = 0;
        for (int y = top; y < top + 18; ++y) {
            for (int x = 0; x < inside.width(); ++x) {
                if (!Near(inside.pixelColor(x, y), e.text))
                    continue;
                ++textPixels;
                if (x >= inside.width() * 3 / 4)
                    ++lastQuarterText;
                EXPECT_LT(x, right) << "the last digit is cut at the edge";
            }
        }
        EXPECT_GT(textPixels, 40);
        EXPECT_GT(lastQuarterText, 5) << "the fourth digit is missing";
    }

    static bool Near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               60;
    }
};

TEST_F(ColumnPixels, ItemsShowTheirDigitsOnTheirColour) {
    const Expected items[] = {
        {0, QColor(0, 0, 0), QColor(255, 255, 255)}, {6, QColor(0, 0, 255), QColor(0, 0, 0)},
        {9, QColor(255, 255, 255), QColor(0, 0, 0)}, {10, QColor(0, 0, 0), QColor(255, 255, 255)},
        {15, QColor(0, 128, 0), QColor(0, 0, 0)},
    };
    Fill(Form().LBox1, {0, 6, 9, 10, 15});
    const QImage inside = Inside(Form().LBox1);
    for (int row = 0; row < 5; ++row) ExpectItem(inside, row, items[row]);
    // Below the last item the column shows its own colour: silver while active.
    EXPECT_EQ(inside.pixelColor(inside.width() / 2, 5 * 18 + 4), QColor(192, 192, 192));
}

TEST_F(ColumnPixels, NoColorShowsEveryValueBlackOnSilver) {
    Form().mnNoColor.Click();
    Fill(Form().LBox2, {0, 6, 9, 10, 15, 1, 2, 3, 4, 5});
    const QImage inside = Inside(Form().LBox2);
    for (int row = 0; row < 10; ++row)
        ExpectItem(inside, row, {row, QColor(192, 192, 192), QColor(0, 0, 0)});
}

TEST_F(ColumnPixels, TenItemsFitTheColumnWithoutScrolling) {
    Fill(Form().LBox3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 15});
    const QImage inside = Inside(Form().LBox3);
    EXPECT_EQ(inside.height(), 181);
    ExpectItem(inside, 9, {15, QColor(0, 128, 0), QColor(0, 0, 0)});
}

// Every value in a column of its own colour: 0 to 9 in LBox1, 10 to 15 in LBox2.
class AllValues : public ColumnPixels {
  protected:
    void FillAll() {
        Form().State.Level = 3;
        Form().ShowGame();
        Fill(Form().LBox1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        Fill(Form().LBox2, {10, 11, 12, 13, 14, 15});
    }
    // Item `value` as drawn: 45 x 18 pixels.
    QImage Item(int value) {
        const QImage inside = Inside(value < 10 ? Form().LBox1 : Form().LBox2);
        return inside.copy(0, (value % 10) * 18, inside.width(), 18);
    }
    static nbx::TColor ToTColor(const QColor& c) {
        return static_cast<nbx::TColor>(c.blue() << 16 | c.green() << 8 | c.red());
    }
    // The contrast of an item's digits: its background (right edge, middle row) against the
    // pixel of the digits' area that differs most from it.
    static double MeasuredContrast(const QImage& item) {
        const nbx::TColor background = ToTColor(item.pixelColor(item.width() - 1, 9));
        double best = 1;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < item.width(); ++x)
                best = std::max(best, ContrastRatio(background, ToTColor(item.pixelColor(x, y))));
        }
        return best;
    }
    // Whether the item's bottom two rows carry a bar unlike its background.
    static bool Underlined(const QImage& item) {
        const QColor background = item.pixelColor(item.width() - 1, 9);
        int bar = 0;
        for (int x = 0; x < item.width(); ++x) bar += item.pixelColor(x, 17) != background;
        return bar > item.width() / 2;
    }
};

TEST_F(AllValues, HighContrastReadsAtLeastFourAndAHalfToOneAndMarksTenToFifteen) {
    Form().mnHighContrast.Click();
    ASSERT_TRUE(Form().mnHighContrast.Checked());
    FillAll();
    for (int value = 0; value < 16; ++value) {
        SCOPED_TRACE(value);
        const QImage item = Item(value);
        const ValueLook& look = ColourLookOf(game::ValueAt(value));
        EXPECT_EQ(ToTColor(item.pixelColor(item.width() - 1, 9)), look.background)
            << "the game's colour stays";
        const double contrast = MeasuredContrast(item);
        EXPECT_GE(contrast, kReadableContrast);
        std::printf("value %2d: contrast %.2f:1\n", value, contrast);
        EXPECT_EQ(Underlined(item), value >= 10);
    }
}

TEST_F(AllValues, DefaultDrawingIsUnchangedPixelForPixel) {
    FillAll();
    QImage drawn(Inside(Form().LBox1).width() * 2, Inside(Form().LBox1).height(),
                 QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.drawImage(0, 0, Inside(Form().LBox1));
    painter.drawImage(drawn.width() / 2, 0, Inside(Form().LBox2));
    painter.end();
    const QString goldenPath = QStringLiteral(NIBBLOX_TEST_DATA_DIR "/default-columns.png");
    const QImage golden(goldenPath);
    if (golden.isNull()) {
        drawn.save(QStringLiteral("default-columns.png"));
        FAIL() << "no reference image; this run's drawing is in default-columns.png";
    }
    ASSERT_EQ(golden.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            differing += golden.pixel(x, y) != drawn.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    // Black digits on blue, purple and brown are the game's own look, below 4.5:1.
    for (int value : {1, 6, 7, 11}) EXPECT_LT(MeasuredContrast(Item(value)), kReadableContrast);
    for (int value : {10, 11, 12, 13, 14, 15}) EXPECT_FALSE(Underlined(Item(value)));
}

}  // namespace
