#include "toolkit/windowedlineedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "namedcase.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A long integer text: padding, then the digit 7.
struct LongText : NamedCase {
    qsizetype length;
    char16_t padding;
};

const LongText longTexts[] = {
    {{"Zeros100000"}, 100'000, u'0'},
    {{"Spaces100000"}, 100'000, u' '},
    {{"Zeros5000000"}, 5'000'000, u'0'},
    {{"Spaces5000000"}, 5'000'000, u' '},
};

// An edit holding "12", the cursor at its end, counting the changes it tells of.
class WindowedLineEditTest : public ::testing::Test {
public:
    WindowedLineEditTest() {
        edit.setWholeText(QStringLiteral("12"));
        edit.show();
        edit.setFocus();
        QObject::connect(&edit, &WindowedLineEdit::wholeTextChanged, [this] { ++changes; });
        QObject::connect(&edit, &WindowedLineEdit::wholeTextEdited, [this] { ++edits; });
    }
    ~WindowedLineEditTest() override { QGuiApplication::clipboard()->clear(); }

    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
    qsizetype shown() const { return edit.QLineEdit::text().size(); }

    WindowedLineEdit edit;
    int changes = 0;
    int edits = 0;
};

// What is done to the edit with a long text, the whole text it leaves, and how many changes
// that makes, all of them the user's but for code's.
struct Action : NamedCase {
    std::function<void(WindowedLineEditTest&, const QString&)> act;
    std::function<QString(const QString&)> expected;
    int changes;
    bool byCode = false;
};

const Action actions[] = {
    {{"PastedOverTheWholeText"},
     [](WindowedLineEditTest& t, const QString& text) {
         t.edit.selectAll();
         t.paste(text);
     },
     [](const QString& text) { return text; },
     1},
    {{"SetByCode"},
     [](WindowedLineEditTest& t, const QString& text) { t.edit.setWholeText(text); },
     [](const QString& text) { return text; },
     1,
     true},
    {{"PastedAtTheCursorThenTyped"},
     [](WindowedLineEditTest& t, const QString& text) {
         t.edit.setCursorPosition(1);
         t.paste(text);
         QTest::keyClick(&t.edit, Qt::Key_X);
     },
     [](const QString& text) { return u'1' + text + u"x2"_qs; },
     2},
    {{"PastedTwiceThenBackspace"},
     [](WindowedLineEditTest& t, const QString& text) {
         t.paste(text);
         t.paste(text);
         QTest::keyClick(&t.edit, Qt::Key_Backspace);
     },
     [](const QString& text) { return u"12"_qs + text + text.chopped(1); },
     3},
    {{"PastedThenHomeAndTyped"},
     [](WindowedLineEditTest& t, const QString& text) {
         t.paste(text);
         QTest::keyClick(&t.edit, Qt::Key_Home);
         QTest::keyClick(&t.edit, Qt::Key_X);
     },
     [](const QString& text) {
         const qsizetype windowStart = text.size() + 2 - WindowedLineEdit::shownLength;
         QString whole = u"12"_qs + text;
         return whole.insert(windowStart, u'x');
     },
     2},
    {{"PastedThenUndone"},
     [](WindowedLineEditTest& t, const QString& text) {
         t.edit.selectAll();
         t.paste(text);
         QTest::keySequence(&t.edit, QKeySequence::Undo);
     },
     [](const QString&) { return u"12"_qs; },
     2},
    {{"DroppedAtTheStart"},
     [](WindowedLineEditTest& t, const QString& text) {
         QMimeData mime;
         mime.setText(text);
         const QPoint start(0, t.edit.height() / 2);
         // Qt delivers a drop only where the drag entered.
         QDragEnterEvent enter(start, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&t.edit, &enter);
         QDropEvent drop(start, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&t.edit, &drop);
     },
     [](const QString& text) { return text + u"12"_qs; },
     1},
};

class LongTextEntry : public WindowedLineEditTest,
                      public ::testing::WithParamInterface<std::tuple<LongText, Action>> {};

TEST_P(LongTextEntry, KeepsTheWholeTextAndShowsABoundedWindow) {
    const auto& [longText, action] = GetParam();
    const QString text = QString(longText.length - 1, QChar(longText.padding)) + u'7';

    action.act(*this, text);

    const QString expected = action.expected(text);
    EXPECT_TRUE(edit.wholeText() == expected)
        << "a text of " << edit.wholeText().size() << " characters, not " << expected.size();
    EXPECT_TRUE(edit.holdsWholeText(expected));
    EXPECT_LE(shown(), WindowedLineEdit::longestWindow);
    EXPECT_EQ(changes, action.changes);
    EXPECT_EQ(edits, action.byCode ? 0 : action.changes);
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextEntry,
                         ::testing::Combine(::testing::ValuesIn(longTexts),
                                            ::testing::ValuesIn(actions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

TEST_F(WindowedLineEditTest, TypingPastTheBoundKeepsTheCursorAtTheEnd) {
    const QString typed = QString(WindowedLineEdit::longestWindow, u'3');
    QTest::keyClicks(&edit, typed);
    EXPECT_EQ(edit.wholeText(), u"12"_qs + typed);
    EXPECT_LE(shown(), WindowedLineEdit::longestWindow);
    EXPECT_EQ(edit.cursorPosition(), shown());
    EXPECT_GT(edit.textMargins().left(), 0); // the part kept aside is marked
    EXPECT_EQ(changes, typed.size());
}

TEST_F(WindowedLineEditTest, SettingTheTextItHoldsChangesNothing) {
    const QString text = QString(100'000, u'4');
    edit.setWholeText(text);
    edit.setWholeText(QString(text));
    EXPECT_EQ(changes, 1);
}

// A paste that fits the window is QLineEdit's own, with its undo and redo.
TEST_F(WindowedLineEditTest, ShortPasteIsUndoneAndRedone) {
    paste(u"34"_qs);
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(edit.wholeText(), u"12");
    QTest::keySequence(&edit, QKeySequence::Redo);
    EXPECT_EQ(edit.wholeText(), u"1234");
    EXPECT_EQ(changes, 3);
}

} // namespace
