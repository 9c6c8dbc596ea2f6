// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's announcements reach a screen reader: as notifications inside the status
// line, each named by its announcement and shown once, in the player's language, without moving
// the focus or changing what the window shows. Qt 6.4 hands accessibility events on only while a
// screen reader is active, which the offscreen platform never is, so the events are caught where
// the channel sends them. A reader fetches the name only after the event: the tests read it so.
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "platform/qt/Translations.h"
#include "support/Columns.h"

namespace {

// One accessibility event as the bridge to the screen reader would get it.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* parent;
    QAccessibleInterface* iface;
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
                             iface->text(QAccessible::Name), iface->parent(), iface});
        };
    }
    void TearDown() override {
        WindowFixture::TearDown();
        translations_.reset();
    }

    // The events sent for the announcements since the last call, once the event loop has run.
    std::vector<Sent> Announced() {
        QApplication::processEvents();
        std::vector<Sent> announced;
        const QObject* channel = &Window().Announcements();
        for (const Sent& s : std::exchange(sent_, {})) {
            if (s.object != nullptr && s.object->parent() == channel)
                announced.push_back(s);
        }
        return announced;
    }
    // The notifications shown since the last call, by the names a reader finds when it comes to
    // read them: after everything sent so far.
    QStringList Shown() {
        QStringList names;
        for (const Sent& s : Announced()) {
            if (s.type == QAccessible::ObjectShow)
                names << s.iface->text(QAccessible::Name);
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
    EXPECT_EQ(events[0].object, events[1].object);
    for (const Sent& s : events) {
        EXPECT_EQ(s.role, QAccessible::Notification);
        EXPECT_EQ(s.name, "+1");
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
    EXPECT_TRUE(QRegularExpression("^[01] [01] [01] [01]$").match(first[0]).hasMatch())
        << first[0].toStdString();

    Form().State.TickCount = 79;
    Ticks(1);
    const QStringList level = Shown();
    ASSERT_EQ(level.size(), 1);
    EXPECT_TRUE(QRegularExpression("^level 2\\. [01] [01] [01] [01]$").match(level[0]).hasMatch())
        << level[0].toStdString();

    Form().mnPause.Click();
    EXPECT_EQ(Shown(), QStringList{"paused"});
    Form().mnPause.Click();
    EXPECT_EQ(Shown(), QStringList{"playing on"});

    dialogs_.QueueInput("Ann");
    RunUntilGameOver();
    const QStringList end = Shown();
    ASSERT_FALSE(end.isEmpty());
    EXPECT_TRUE(end.back().endsWith(QStringLiteral("game over, score %1").arg(Form().State.Score)))
        << end.back().toStdString();
}

struct MomentCase {
    const char* what;
    // Puts the game where the case starts.
    std::function<void()> setUp;
    // Raises the announcements, all before the event loop runs on.
    std::function<void()> raise;
    // What a reader hears, as a regular expression.
    QString shown;
};

// Announcements raised in one moment become one notification that keeps every text until the
// reader comes to read it.
TEST_F(AnnouncementEvents, EveryTextRaisedInOneMomentIsThereWhenTheReaderComes) {
    const MomentCase cases[] = {
        {"a miss then a hit", [this] { Fill(Form().LBox1, {5}); },
         [this] {
             Type('x');
             Type('5');
         },
         R"(miss, -2\. \+1)"},
        {"a hit then a value arriving", [this] { Fill(Form().LBox1, {5}); },
         [this] {
             Type('5');
             Ticks(1);
         },
         R"(\+1\. [01] [01] [01] [01])"},
        {"the level then a value arriving", [this] { Form().State.TickCount = 79; },
         [this] { Ticks(1); }, R"(level 2\. [01] [01] [01] [01])"},
        {"a value arriving then the end",
         [this] {
             dialogs_.QueueInput("Ann");
             for (int k = 0; k < 3; ++k) SetColumn(Form(), k, {1, 2, 3, 4, 5, 6, 7, 8, 9});
         },
         [this] { Ticks(1); }, R"([01] [01] [01] [01]\. game over, score -?\d+)"},
    };
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form().SeedRandomWith(5);
        Form().mnStart.Click();
        c.setUp();
        Announced();
        c.raise();
        // Joined in one notification or shown one after the other, every text is there.
        const QString heard = Shown().join(". ");
        EXPECT_TRUE(QRegularExpression("^" + c.shown + "$").match(heard).hasMatch())
            << heard.toStdString();
    }
}

// However quickly announcements follow each other, each keeps its name while the next ones are
// shown.
TEST_F(AnnouncementEvents, ANotificationKeepsItsNameWhileTheNextOnesAreShown) {
    nbx::qt::AnnouncementChannel& channel = Window().Announcements();
    QStringList raised;
    for (int i = 0; i < nbx::qt::AnnouncementChannel::kNotes; ++i) {
        raised << QStringLiteral("note %1").arg(i);
        channel.Announce(raised.back());
        QApplication::processEvents();
    }
    EXPECT_EQ(Shown(), raised);
}

}  // namespace
