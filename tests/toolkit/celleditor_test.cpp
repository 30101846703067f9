/*
 * Types into a CellEditor and compares the text it holds with the part it shows. The window is the
 * end of the text, the rest is kept aside, and wholeText() gives both together. longText()
 * overflows the window by a chosen amount, with different letters on each side of the cut, so that
 * a lost or misplaced character shows up. The plain tests set a text and read both views; the
 * parameterised ones start from one state, send keys and compare the whole text with a function of
 * the original.
 */
#include "toolkit/celleditor.h"

#include <QTest>

#include "namedcase.h"
#include "qtprinters.h"
#include "shownwindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Texts are sized from the editor's own limit, so the tests follow it if it changes.
constexpr qsizetype shown = CellEditor::shownLength;

// A text longer than the editor shows: "a" for each character kept aside, then the window of
// "b"s ending in "z".
QString longText(qsizetype keptAside) {
    // The length is keptAside + shown: longText(1) has one "a" outside the window, then shown - 1
    // "b"s and the "z" inside it.
    return QString(keptAside, u'a') + QString(shown - 1, u'b') + u'z';
}

class CellEditorTest : public ::testing::Test {
protected:
    CellEditorTest() {
        editor.resize(200, 30);
        // A hidden widget paints nothing, so without this the repaint() calls below would run no
        // painting.
        editor.show();
    }
    CellEditor editor{nullptr, QString()};
};

TEST_F(CellEditorTest, ShortTextIsShownWhole) {
    // Exactly at the limit, the longest text of which nothing is put aside.
    const QString text(shown, u'b');
    editor.setWholeText(text);
    EXPECT_EQ(shownWindow(editor), text);
    EXPECT_EQ(editor.wholeText(), text);
}

TEST_F(CellEditorTest, LongTextShowsItsEndAndKeepsTheRestAside) {
    const QString text = longText(1);
    editor.setWholeText(text);
    EXPECT_EQ(shownWindow(editor), text.last(shown));
    EXPECT_EQ(editor.wholeText(), text);
    // Paints at once while a character is aside; nothing is compared, the painting only has to run
    // through.
    editor.repaint();
}

TEST_F(CellEditorTest, WindowNeverStartsInsideASurrogatePair) {
    const QString pair = QStringLiteral("\U0001F600");
    // The pair is two UTF-16 units, so a cut that leaves the last `shown` units would fall at
    // index 1, between its halves. The window takes one unit more instead, which here makes it the
    // whole text.
    const QString text = pair + QString(shown - 1, u'b');
    editor.setWholeText(text);
    EXPECT_EQ(shownWindow(editor), text.last(shown + 1));
    EXPECT_EQ(editor.wholeText(), text);
}

TEST_F(CellEditorTest, ShorterTextIsShownWholeAgain) {
    // Puts 10 characters aside first: if the next call left them there, wholeText() would give
    // them before the "7".
    editor.setWholeText(longText(10));
    editor.setWholeText(QStringLiteral("7"));
    EXPECT_EQ(editor.wholeText(), u"7");
    EXPECT_EQ(shownWindow(editor), u"7");
}

// As a view opens a QLineEdit, all selected: the first key typed replaces the whole text.
TEST(CellEditorOpened, HasTheWholeTextSelected) {
    CellEditor editor(nullptr, longText(100));
    editor.show();
    // The 100 characters aside have to be part of the selection: if the key replaced the window
    // only, 100 "a"s would remain before the "5".
    QTest::keyClick(&editor, Qt::Key_5);
    EXPECT_EQ(editor.wholeText(), u"5");
}

// Keys pressed in an editor holding longText(100) with the cursor at the end, and the whole text
// they leave.
struct Keys : NamedCase {
    std::function<void(CellEditor&)> press;
    // Given the text the editor started with, so that a case states its result as a change to that
    // text.
    std::function<QString(const QString&)> expected;
};

// Every case runs on a fixture of its own, so no undo history or selection carries over between
// them.
class CellEditorKeysTest : public CellEditorTest, public ::testing::WithParamInterface<Keys> {};

TEST_P(CellEditorKeysTest, EditTheWindowOrTheWholeText) {
    const QString text = longText(100);
    editor.setWholeText(text);
    editor.setFocus();
    // Drops any selection and puts the cursor after the "z", the state each case starts from.
    QTest::keyClick(&editor, Qt::Key_End);
    GetParam().press(editor);
    EXPECT_EQ(editor.wholeText(), GetParam().expected(text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellEditorKeysTest,
    ::testing::Values(Keys{{"TypedAtTheEnd"},
                           [](CellEditor& e) { QTest::keyClicks(&e, QStringLiteral("12")); },
                           [](const QString& text) { return text + u"12"_qs; }},
                      Keys{{"BackspaceAtTheEnd"},
                           [](CellEditor& e) { QTest::keyClick(&e, Qt::Key_Backspace); },
                           [](const QString& text) { return text.chopped(1); }},
                      Keys{{"TypedAtTheStartOfTheWindow"},
                           [](CellEditor& e) {
                               // Home stops at the start of the window, index 100 of the whole
                               // text, so the "x" lands between the last "a" and the first "b".
                               QTest::keyClick(&e, Qt::Key_Home);
                               QTest::keyClick(&e, Qt::Key_X);
                           },
                           [](const QString& text) {
                               return text.first(100) + u'x' + text.sliced(100);
                           }},
                      Keys{{"BackspaceAtTheStartOfTheWindowKeepsWhatIsAside"},
                           [](CellEditor& e) {
                               // The character before the cursor is an "a" kept aside, which
                               // Backspace must not reach.
                               QTest::keyClick(&e, Qt::Key_Home);
                               QTest::keyClick(&e, Qt::Key_Backspace);
                           },
                           [](const QString& text) { return text; }},
                      Keys{{"ShiftHomeFromTheEndSelectsTheWholeText"},
                           [](CellEditor& e) {
                               // Reaching the window's start from its end stands for the whole
                               // text, so the "x" replaces the 100 characters aside as well.
                               QTest::keyClick(&e, Qt::Key_Home, Qt::ShiftModifier);
                               QTest::keyClick(&e, Qt::Key_X);
                           },
                           [](const QString&) { return QStringLiteral("x"); }},
                      Keys{{"PartOfTheWindowSelectedLeavesWhatIsAside"},
                           [](CellEditor& e) {
                               // Left steps before the "z", so the selection covers only the "b"s:
                               // the "a"s stay, and the "x" stands before the "z".
                               QTest::keyClick(&e, Qt::Key_Left);
                               QTest::keyClick(&e, Qt::Key_Home, Qt::ShiftModifier);
                               QTest::keyClick(&e, Qt::Key_X);
                           },
                           [](const QString& text) { return text.first(100) + u"xz"_qs; }},
                      Keys{{"SelectAllThenTypingReplacesTheWholeText"},
                           [](CellEditor& e) {
                               QTest::keySequence(&e, QKeySequence::SelectAll);
                               QTest::keyClick(&e, Qt::Key_7);
                           },
                           [](const QString&) { return QStringLiteral("7"); }},
                      Keys{{"SelectAllThenDeleteEmptiesIt"},
                           [](CellEditor& e) {
                               QTest::keySequence(&e, QKeySequence::SelectAll);
                               QTest::keyClick(&e, Qt::Key_Delete);
                           },
                           [](const QString&) { return QString(); }},
                      Keys{{"UndoAfterReplacingTheWholeTextBringsItBack"},
                           [](CellEditor& e) {
                               QTest::keySequence(&e, QKeySequence::SelectAll);
                               QTest::keyClick(&e, Qt::Key_7);
                               // A single undo has to restore the window and the characters aside
                               // together.
                               QTest::keySequence(&e, QKeySequence::Undo);
                           },
                           [](const QString& text) { return text; }},
                      Keys{{"RedoAfterThatReplacesItAgain"},
                           [](CellEditor& e) {
                               QTest::keySequence(&e, QKeySequence::SelectAll);
                               QTest::keyClick(&e, Qt::Key_7);
                               QTest::keySequence(&e, QKeySequence::Undo);
                               QTest::keySequence(&e, QKeySequence::Redo);
                           },
                           [](const QString&) { return QStringLiteral("7"); }},
                      Keys{{"SelectAllThenMovingKeepsTheWholeText"},
                           [](CellEditor& e) {
                               QTest::keySequence(&e, QKeySequence::SelectAll);
                               // Right drops the selection and leaves the cursor at the end, so
                               // the "x" is appended and nothing is replaced.
                               QTest::keyClick(&e, Qt::Key_Right);
                               QTest::keyClick(&e, Qt::Key_X);
                           },
                           [](const QString& text) { return text + u'x'; }}),
    caseName);

TEST_F(CellEditorTest, SelectAllSelectsTheWholeText) {
    editor.setWholeText(longText(100));
    editor.selectAll();
    // Paints once with the whole text selected, part of it outside the window.
    editor.repaint();
    QTest::keyClick(&editor, Qt::Key_5);
    EXPECT_EQ(editor.wholeText(), u"5");
    EXPECT_EQ(shownWindow(editor), u"5");
}

} // namespace
