// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's announcements reach a screen reader: as a notification inside the status
// line, named by the announcement and shown anew each time, in the player's language, without
// moving the focus or changing what the window shows. Qt 6.4 hands accessibility events on only
// while a screen reader is active, which the offscreen platform never is, so the events are
// caught where the channel sends them.
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "platform/qt/Translations.h"

namespace {

// One accessibility event as the bridge to the screen reader would get it.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* parent;
};

class AnnouncementEvents : public WindowFixture {
  protected:
    void SetUp() override {
        translations_ = std::make_unique<nbx::qt::Translations>(nbx::TextEdition::English);
        WindowFixture::SetUp();
        Window().Announcements().SendEvent = [this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            ASSERT_NE(iface, nullptr);
            sent_.push_back({event.type(), event.object(), iface->role(),
                             iface->text(QAccessible::Name), iface->parent()});
        };
    }
    void TearDown() override {
        WindowFixture::TearDown();
        translations_.reset();
    }

    // The events sent for the announcement channel since the last call.
    std::vector<Sent> Announced() {
        std::vector<Sent> announced;
        const QObject* channel = &Window().Announcements();
        for (const Sent& s : std::exchange(sent_, {})) {
            if (s.object == channel)
                announced.push_back(s);
        }
        return announced;
    }
    // The names that the notification was shown with since the last call.
    QStringList Shown() {
        QStringList names;
        for (const Sent& s : Announced()) {
            if (s.type == QAccessible::ObjectShow)
                names << s.name;
        }
        return names;
    }

    std::unique_ptr<nbx::qt::Translations> translations_;
    std::vector<Sent> sent_;
};

TEST_F(AnnouncementEvents, AnAnswerIsANotificationOfTheStatusLineRenamedThenShown) {
    Form().mnStart.Click();
    Fill(Form().LBox1, {5});
    QWidget* focus = QApplication::focusWidget();
    const QString status =
        QAccessible::queryAccessibleInterface(&PeerOf(Form().StsBar))->text(QAccessible::Value);
    Announced();

    Type('5');
    const std::vector<Sent> events = Announced();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::NameChanged);
    EXPECT_EQ(events[1].type, QAccessible::ObjectShow);
    for (const Sent& s : events) {
        EXPECT_EQ(s.role, QAccessible::Notification);
        EXPECT_EQ(s.name, "hit, +1");
        EXPECT_EQ(s.parent, QAccessible::queryAccessibleInterface(&PeerOf(Form().StsBar)))
            << "readers say a notice of a status line without naming its role";
    }

    Type('x');
    EXPECT_EQ(Shown(), QStringList{"miss, -2"});
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(&PeerOf(Form().StsBar))->text(QAccessible::Value),
        status)
        << "the status line shows what it showed";
}

TEST_F(AnnouncementEvents, ValuesLevelPauseAndTheEndAreSpokenInEnglish) {
    Form().SeedRandomWith(3);
    Form().mnStart.Click();
    Ticks(1);
    const QStringList first = Shown();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(QRegularExpression("^column 1: [01] [01] [01] [01]$").match(first[0]).hasMatch())
        << first[0].toStdString();

    Form().State.TickCount = 79;
    Ticks(1);
    const QStringList level = Shown();
    ASSERT_EQ(level.size(), 1);
    EXPECT_TRUE(QRegularExpression("^level 2\\. column [12]: [01] [01] [01] [01]$")
                    .match(level[0])
                    .hasMatch())
        << level[0].toStdString();

    Form().mnPause.Click();
    Form().mnPause.Click();
    EXPECT_EQ(Shown(), (QStringList{"paused", "playing on"}));

    dialogs_.QueueInput("Ann");
    RunUntilGameOver();
    const QStringList end = Shown();
    ASSERT_FALSE(end.isEmpty());
    EXPECT_TRUE(end.back().endsWith(QStringLiteral("game over, score %1").arg(Form().State.Score)))
        << end.back().toStdString();
}

}  // namespace
