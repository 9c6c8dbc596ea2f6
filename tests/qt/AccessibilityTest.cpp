// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window during a game: every control named, the scores,
// time, face, status line and columns readable as values.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <ostream>

#include "WindowFixture.h"
#include "support/Columns.h"
#include "ui/GameTexts.h"

// Failures show the texts read, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class Accessibility : public WindowFixture {
  protected:
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    QString Name(const nbx::Control& control) {
        return Of(&PeerOf(control))->text(QAccessible::Name);
    }
    QString Value(const nbx::Control& control) {
        return Of(&PeerOf(control))->text(QAccessible::Value);
    }

    // The tree as a screen reader walks it, one line per object: role, name, value.
    static void Dump(QAccessibleInterface* node, int depth, QStringList& lines) {
        lines << QString(depth * 2, ' ') + QStringLiteral("[%1] \"%2\" = \"%3\"")
                                               .arg(int(node->role()), 0, 16)
                                               .arg(node->text(QAccessible::Name))
                                               .arg(node->text(QAccessible::Value));
        for (int i = 0; i < node->childCount(); ++i) Dump(node->child(i), depth + 1, lines);
    }

    // Every control of the form, children after their parent.
    std::vector<nbx::Control*> AllControls() {
        std::vector<nbx::Control*> all;
        std::vector<nbx::Control*> pending(Form().Controls().begin(), Form().Controls().end());
        while (!pending.empty()) {
            nbx::Control* control = pending.front();
            pending.erase(pending.begin());
            all.push_back(control);
            pending.insert(pending.end(), control->Controls().begin(), control->Controls().end());
        }
        return all;
    }
};

TEST_F(Accessibility, EveryControlHasAName) {
    const std::vector<nbx::Control*> controls = AllControls();
    EXPECT_EQ(controls.size(), 9u + 6u + 16u);
    for (nbx::Control* control : controls)
        EXPECT_FALSE(Name(*control).isEmpty()) << control->Name();
    EXPECT_EQ(Name(Form().LBox2), "Column 2");
    EXPECT_EQ(Name(Form().SpdBtn10), "A");
    EXPECT_EQ(Name(Form().BitBtnStart), "START");
    EXPECT_EQ(Name(Form().Label3), "HIGH SCORE");
    EXPECT_EQ(Of(&PeerOf(Form().StsBar))->role(), QAccessible::StatusBar);
    EXPECT_EQ(Of(&PeerOf(Form().LBox1))->role(), QAccessible::List);
}

// The answer field is not announced as read only, yet no key changes what it shows: typed
// digits are answers, and editing keys do nothing.
TEST_F(Accessibility, AnswerFieldIsNotReadOnlyToAReaderAndKeepsItsText) {
    auto& field = static_cast<QLineEdit&>(PeerOf(Form().EdScore));
    const QAccessible::State state = Of(&field)->state();
    EXPECT_FALSE(state.readOnly);
    EXPECT_TRUE(state.editable);

    Form().mnStart.Click();
    QApplication::clipboard()->setText("123");
    Fill(Form().LBox1, {8});
    Type('8');
    EXPECT_EQ(Form().State.Score, 1) << "the digit is still an answer";
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete),
          QKeySequence(QKeySequence::Paste), QKeySequence(QKeySequence::Cut)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        QTest::keySequence(&field, keys);
        EXPECT_EQ(field.text(), "0");
    }
    field.insert("5");  // as an input method or a drop would
    EXPECT_EQ(field.text(), "0");
}

// A screen reader hears an option as something to check, whether it is checked or not.
TEST_F(Accessibility, OptionsAreCheckItemsCheckedOrNot) {
    for (const nbx::MenuItem* option :
         {&Form().mnNoColor, &Form().mnHighContrast, &Form().mnPractice, &Form().mnSound}) {
        SCOPED_TRACE(option->Name());
        ASSERT_FALSE(option->Checked());
        QAction* action = Window().MenuAction(*option);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
    }
}

TEST_F(Accessibility, ScoresTimeFaceStatusAndColumnsReadAsValuesDuringAGame) {
    Form().mnStart.Click();
    Form().State.HighScore = 0;
    Fill(Form().LBox1, {6, 13, 6});
    EXPECT_EQ(Value(Form().LBox1), "0110, 1101, 0110") << "oldest first";
    EXPECT_EQ(Value(Form().LBox2), "");
    Type('6');
    EXPECT_EQ(Value(Form().LabelScore), "1");
    EXPECT_EQ(Value(Form().LabelHscore), "1");
    EXPECT_EQ(Value(Form().LabelChar), "(^^ )");
    EXPECT_EQ(Value(Form().LBox1), "1101, 0110");
    Type('x');
    EXPECT_EQ(Value(Form().LabelScore), "-1");
    EXPECT_EQ(Value(Form().LabelChar), "(-- )");

    Ticks(1);
    EXPECT_EQ(Value(Form().LabelPtime), "1");
    EXPECT_EQ(Value(Form().LabelChar), "(0_0 )");

    Form().SeedRandomWith(5);
    RunUntilGameOver();
    EXPECT_EQ(Value(Form().StsBar), nbx::qt::ToQString(EndMessageText(game::EndMessageFor(
                                        Form().State.Level, Form().State.TickCount))));

    // The read-only text that screen readers read from a label is its value.
    QAccessibleTextInterface* text = Of(&PeerOf(Form().LabelScore))->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), Value(Form().LabelScore));

    QStringList lines;
    Dump(Of(&Window()), 0, lines);
    std::printf("%s\n", qPrintable(lines.join('\n')));
    for (const char* expected : {"\"Score\" = \"", "\"Status\" = \"", "\"Column 1\" = \"",
                                 "\"Face\" = \"(0_0 )\"", "\"Game\"", "\"START\""})
        EXPECT_TRUE(lines.join('\n').contains(expected)) << expected;
}

// A column reads the game's values, each as its four binary digits, not its list box's items.
TEST_F(Accessibility, ColumnsReadTheGamesValuesAsBinaryDigits) {
    Form().State.Level = 3;
    SetColumn(Form(), 0, {13, 6});
    SetColumn(Form(), 1, {0, 15, 10});
    SetColumn(Form(), 2, {1});
    EXPECT_EQ(Value(Form().LBox1), "1101, 0110");
    EXPECT_EQ(Value(Form().LBox2), "0000, 1111, 1010");
    EXPECT_EQ(Value(Form().LBox3), "0001");

    // The game's column changes while the list box still holds "13" and "6": the reading
    // follows the game.
    game::Column& first = Form().State.Columns[0];
    first.Clear();
    for (int v : {2, 9}) first.Append({game::ValueAt(v), Form().State.NextSerial++});
    ASSERT_EQ(Form().LBox1.Items.Lines(), (std::vector<std::string>{"13", "6"}));
    EXPECT_EQ(Value(Form().LBox1), "0010, 1001");
}

}  // namespace
