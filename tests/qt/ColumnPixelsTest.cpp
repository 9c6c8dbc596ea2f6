// What a column shows on screen: each item's background and its four digits.
#include <QApplication>
#include <QImage>

#include "WindowFixture.h"
#include "platform/qt/ControlPeers.h"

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

}  // namespace
