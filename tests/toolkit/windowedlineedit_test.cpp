#include "toolkit/windowedlineedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "namedcase.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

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
                         tupleCaseName);

// Opens the edit's context menu as a right click does and picks an entry by its accelerator: the
// letter after "&" in QLineEdit's caption as Qt's translation has it.
void pickFromContextMenu(QLineEdit& edit, const char* caption) {
    const QPoint inside(1, edit.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit.mapToGlobal(inside));
    QCoreApplication::sendEvent(&edit, &click);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    const QString translated = QLineEdit::tr(caption);
    const QChar accelerator = translated.at(translated.indexOf(u'&') + 1);
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(accelerator.toUpper().unicode()),
                        QString(accelerator), Qt::NoModifier);
}

// A text the edit holds: "-", zeros, "5". Below the bound the edit shows it whole; above it a
// part is kept aside.
struct HeldText : NamedCase {
    qsizetype length;
    QString text() const { return u'-' + QString(length - 2, u'0') + u'5'; }
};

const HeldText heldTexts[] = {
    {{"Short"}, WindowedLineEdit::shownLength - 12},
    {{"Long"}, 2002},
    {{"Huge"}, 5'000'000},
};

// How the text is selected from the end, and how many of its last characters that selects, 0 for
// all. No selection starts inside the part kept aside but all of it: the window always holds the
// cursor and the selection's start.
struct Selection : NamedCase {
    std::function<void(WindowedLineEdit&)> select;
    qsizetype last;
};

const Selection selections[] = {
    {{"All"}, [](WindowedLineEdit& e) { QTest::keySequence(&e, QKeySequence::SelectAll); }, 0},
    {{"ItsLastThree"},
     [](WindowedLineEdit& e) {
         for (int i = 0; i < 3; ++i)
             QTest::keyClick(&e, Qt::Key_Left, Qt::ShiftModifier);
     },
     3},
};

// A way the selected text leaves the edit; a cut takes it out of the edit too.
struct WayOut : NamedCase {
    std::function<void(WindowedLineEdit&)> take;
    bool cuts = false;
    QClipboard::Mode clipboard = QClipboard::Clipboard;
};

const WayOut waysOut[] = {
    {{"CtrlC"}, [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_C, Qt::ControlModifier); }},
    {{"CtrlInsert"},
     [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_Insert, Qt::ControlModifier); }},
    {{"MenuCopy"}, [](WindowedLineEdit& e) { pickFromContextMenu(e, "&Copy"); }},
    {{"CtrlX"},
     [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier); },
     true},
    {{"ShiftDelete"},
     [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_Delete, Qt::ShiftModifier); },
     true},
    {{"MenuCut"}, [](WindowedLineEdit& e) { pickFromContextMenu(e, "Cu&t"); }, true},
    // Selecting is enough: the X selection is the selected text.
    {{"XSelection"}, [](WindowedLineEdit&) {}, false, QClipboard::Selection},
};

class WholeTextOut : public WindowedLineEditTest,
                     public ::testing::WithParamInterface<std::tuple<HeldText, Selection, WayOut>> {
};

TEST_P(WholeTextOut, HandsOverAllThatIsSelectedAndUndoBringsBackACut) {
    const auto& [held, selection, way] = GetParam();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (way.clipboard == QClipboard::Selection && !clipboard.supportsSelection())
        GTEST_SKIP() << "the platform has no X selection";
    const QString text = held.text();
    edit.setWholeText(text);
    selection.select(edit);

    way.take(edit);

    const QString selected = selection.last == 0 ? text : text.last(selection.last);
    EXPECT_TRUE(clipboard.text(way.clipboard) == selected)
        << "handed over " << clipboard.text(way.clipboard).size() << " characters, not "
        << selected.size();
    const QString left = way.cuts ? text.chopped(selected.size()) : text;
    EXPECT_TRUE(edit.wholeText() == left) << edit.wholeText().size() << " characters left";
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_TRUE(edit.wholeText() == text) << edit.wholeText().size() << " characters after Undo";
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeTextOut,
                         ::testing::Combine(::testing::ValuesIn(heldTexts),
                                            ::testing::ValuesIn(selections),
                                            ::testing::ValuesIn(waysOut)),
                         tupleCaseName);

// Qt's keys that delete to the end of the line (on X11, Ctrl+U and Ctrl+K): from the start of the
// window they take the whole text, from inside it the rest of the window.
struct LineKey : NamedCase {
    QKeySequence::StandardKey key;
    std::function<void(WindowedLineEdit&)> placeCursor;
    bool fromTheStart = true;
};

class DeletedToTheEnd : public WindowedLineEditTest,
                        public ::testing::WithParamInterface<LineKey> {};

TEST_P(DeletedToTheEnd, HandsOverTheWholeText) {
    if (QKeySequence::keyBindings(GetParam().key).isEmpty())
        GTEST_SKIP() << "no such key on this platform";
    const QString text = HeldText{{"Long"}, 2002}.text();
    edit.setWholeText(text);
    GetParam().placeCursor(edit);
    const qsizetype from =
        GetParam().fromTheStart ? 0 : text.size() - shown() + edit.cursorPosition();
    QTest::keySequence(&edit, GetParam().key);
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == text.sliced(from));
    EXPECT_TRUE(edit.wholeText() == text.first(from)) << edit.wholeText().size() << " characters";
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_TRUE(edit.wholeText() == text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeletedToTheEnd,
    ::testing::Values(LineKey{{"CompleteLine"}, QKeySequence::DeleteCompleteLine, [](auto&) {}},
                      LineKey{{"EndOfLineFromTheWindowsStart"},
                              QKeySequence::DeleteEndOfLine,
                              [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_Home); }},
                      LineKey{{"EndOfLineFromInsideTheWindow"},
                              QKeySequence::DeleteEndOfLine,
                              [](WindowedLineEdit& e) {
                                  QTest::keyClick(&e, Qt::Key_Home);
                                  for (int i = 0; i < 3; ++i)
                                      QTest::keyClick(&e, Qt::Key_Right);
                              },
                              false}),
    caseName);

// The text pasted: "2"s, below and above the bound.
struct Pasted : NamedCase {
    qsizetype length;
};

const Pasted pastedTexts[] = {{{"Pasted100"}, 100}, {{"Pasted2000"}, 2000}};

// A way of pasting over the selection. A drop and a middle click paste at a point instead.
struct PastePath : NamedCase {
    std::function<void(WindowedLineEdit&)> paste;
};

const PastePath pastePaths[] = {
    {{"CtrlV"}, [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier); }},
    {{"ShiftInsert"},
     [](WindowedLineEdit& e) { QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier); }},
    {{"MenuPaste"}, [](WindowedLineEdit& e) { pickFromContextMenu(e, "&Paste"); }},
};

struct UndoAndRedo : NamedCase {
    std::function<void(WindowedLineEdit&)> undo;
    std::function<void(WindowedLineEdit&)> redo;
};

const UndoAndRedo undoAndRedo[] = {
    {{"ByKeys"},
     [](WindowedLineEdit& e) { QTest::keySequence(&e, QKeySequence::Undo); },
     [](WindowedLineEdit& e) { QTest::keySequence(&e, QKeySequence::Redo); }},
    {{"ByMenu"},
     [](WindowedLineEdit& e) { pickFromContextMenu(e, "&Undo"); },
     [](WindowedLineEdit& e) { pickFromContextMenu(e, "&Redo"); }},
};

class PastedOverAll
    : public WindowedLineEditTest,
      public ::testing::WithParamInterface<std::tuple<HeldText, Pasted, PastePath, UndoAndRedo>> {};

TEST_P(PastedOverAll, ReplacesTheWholeTextAndUndoAndRedoTakeTurns) {
    const auto& [held, pasted, path, undoRedo] = GetParam();
    const QString text = held.text();
    const QString pastedText(pasted.length, u'2');
    edit.setWholeText(text);
    QTest::keySequence(&edit, QKeySequence::SelectAll);
    QGuiApplication::clipboard()->setText(pastedText);

    path.paste(edit);
    EXPECT_TRUE(edit.wholeText() == pastedText) << edit.wholeText().size() << " characters";
    undoRedo.undo(edit);
    EXPECT_TRUE(edit.wholeText() == text) << edit.wholeText().size() << " characters undone";
    undoRedo.redo(edit);
    EXPECT_TRUE(edit.wholeText() == pastedText) << edit.wholeText().size() << " characters redone";
    EXPECT_LE(shown(), WindowedLineEdit::longestWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, PastedOverAll,
                         ::testing::Combine(::testing::ValuesIn(heldTexts),
                                            ::testing::ValuesIn(pastedTexts),
                                            ::testing::ValuesIn(pastePaths),
                                            ::testing::ValuesIn(undoAndRedo)),
                         tupleCaseName);

TEST_F(WindowedLineEditTest, MiddleClickPastesTheWholeXSelectionAtTheClick) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (!clipboard.supportsSelection())
        GTEST_SKIP() << "the platform has no X selection";
    const QString text = HeldText{{"Long"}, 2002}.text();
    const QString pasted(2000, u'2');
    edit.setWholeText(text);
    clipboard.setText(pasted, QClipboard::Selection);
    QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 2, edit.height() / 2));
    const QString whole = edit.wholeText();
    const qsizetype at = whole.indexOf(pasted);
    ASSERT_GE(at, 0);
    EXPECT_TRUE(QString(whole).remove(at, pasted.size()) == text);
}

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

TEST_F(WindowedLineEditTest, ShortPasteIsUndoneAndRedone) {
    paste(u"34"_qs);
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(edit.wholeText(), u"12");
    QTest::keySequence(&edit, QKeySequence::Redo);
    EXPECT_EQ(edit.wholeText(), u"1234");
    EXPECT_EQ(changes, 3);
}

// What copy, cut, paste, undo and redo must do with the whole text selected: how to set the edit
// up, and what it must hold after, with what the clipboard holds.
struct Operation : NamedCase {
    const char* slot;
    QKeySequence::StandardKey key;
    const char* menuCaption; // QLineEdit's, before its translation
    std::function<void(WindowedLineEdit&, const QString& pasted)> prepare;
    // What the edit holds after, and the clipboard, given the text held and the text pasted.
    std::function<std::pair<QString, QString>(const QString& text, const QString& pasted)> leaves;
};

void pasteByKey(WindowedLineEdit& edit, const QString& pasted) {
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&edit, QKeySequence::Paste);
}

const Operation operations[] = {
    {{"Copy"},
     "copy",
     QKeySequence::Copy,
     "&Copy",
     [](WindowedLineEdit&, const QString&) {},
     [](const QString& text, const QString&) { return std::pair(text, text); }},
    {{"Cut"},
     "cut",
     QKeySequence::Cut,
     "Cu&t",
     [](WindowedLineEdit&, const QString&) {},
     [](const QString& text, const QString&) { return std::pair(QString(), text); }},
    {{"Paste"},
     "paste",
     QKeySequence::Paste,
     "&Paste",
     [](WindowedLineEdit&, const QString& pasted) {
         QGuiApplication::clipboard()->setText(pasted);
     },
     [](const QString&, const QString& pasted) { return std::pair(pasted, pasted); }},
    {{"Undo"},
     "undo",
     QKeySequence::Undo,
     "&Undo",
     pasteByKey,
     [](const QString& text, const QString& pasted) { return std::pair(text, pasted); }},
    {{"Redo"},
     "redo",
     QKeySequence::Redo,
     "&Redo",
     [](WindowedLineEdit& edit, const QString& pasted) {
         pasteByKey(edit, pasted);
         QTest::keySequence(&edit, QKeySequence::Undo);
     },
     [](const QString&, const QString& pasted) { return std::pair(pasted, pasted); }},
};

// A public way to ask the edit for an operation.
struct Route : NamedCase {
    std::function<void(WindowedLineEdit&, const Operation&)> ask;
};

const Route routes[] = {
    {{"Keys"}, [](WindowedLineEdit& e, const Operation& o) { QTest::keySequence(&e, o.key); }},
    {{"ContextMenu"},
     [](WindowedLineEdit& e, const Operation& o) { pickFromContextMenu(e, o.menuCaption); }},
    {{"SlotByName"},
     [](WindowedLineEdit& e, const Operation& o) {
         ASSERT_TRUE(QMetaObject::invokeMethod(&e, o.slot));
     }},
    {{"ConnectedSignal"},
     [](WindowedLineEdit& e, const Operation& o) {
         QAction action;
         const std::string slot = std::to_string(QSLOT_CODE) + o.slot + "()";
         ASSERT_TRUE(QObject::connect(&action, SIGNAL(triggered()), &e, slot.c_str()));
         action.trigger();
     }},
};

class WholeTextRoute
    : public WindowedLineEditTest,
      public ::testing::WithParamInterface<std::tuple<HeldText, Operation, Route>> {};

TEST_P(WholeTextRoute, ActsOnTheWholeText) {
    const auto& [held, operation, route] = GetParam();
    const QString text = held.text();
    const QString pasted(2000, u'2');
    edit.setWholeText(text);
    edit.selectAll();
    operation.prepare(edit, pasted);

    route.ask(edit, operation);

    const auto [left, clipboard] = operation.leaves(text, pasted);
    EXPECT_TRUE(edit.wholeText() == left)
        << edit.wholeText().size() << " characters, not " << left.size();
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == clipboard)
        << "the clipboard holds " << QGuiApplication::clipboard()->text().size()
        << " characters, not " << clipboard.size();
    EXPECT_LE(shown(), WindowedLineEdit::longestWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeTextRoute,
                         ::testing::Combine(::testing::ValuesIn(heldTexts),
                                            ::testing::ValuesIn(operations),
                                            ::testing::ValuesIn(routes)),
                         tupleCaseName);

// Called as QLineEdit's, the edit's paste replaces the whole text selected, and undo undoes the
// whole text's latest step where QLineEdit has an edit of its own to undo.
TEST_F(WindowedLineEditTest, PasteAndUndoCalledAsQLineEditsActOnTheWholeText) {
    const QString text = HeldText{{"Long"}, 2002}.text();
    const QString pasted(2000, u'2');
    edit.setWholeText(text);
    QLineEdit& base = edit;
    base.selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    base.paste();
    EXPECT_TRUE(edit.wholeText() == pasted) << edit.wholeText().size() << " characters";
    QTest::keyClick(&edit, Qt::Key_9);
    base.undo();
    EXPECT_TRUE(edit.wholeText() == pasted) << edit.wholeText().size() << " characters";
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_TRUE(edit.wholeText() == text) << edit.wholeText().size() << " characters";
}

// A text set by code starts a new history, whichever way it comes.
struct TextSetByCode : NamedCase {
    std::function<void(WindowedLineEdit&)> set;
};

class SetByCode : public WindowedLineEditTest,
                  public ::testing::WithParamInterface<TextSetByCode> {};

TEST_P(SetByCode, LeavesNothingToUndo) {
    edit.setWholeText(HeldText{{"Long"}, 2002}.text());
    paste(QString(2000, u'2'));
    QTest::keyClick(&edit, Qt::Key_9);
    GetParam().set(edit);
    const QString set = edit.wholeText();
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_TRUE(edit.wholeText() == set) << edit.wholeText().size() << " characters";
    EXPECT_FALSE(edit.createStandardContextMenu()->actions().first()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SetByCode,
    ::testing::Values(
        TextSetByCode{{"WholeText"}, [](WindowedLineEdit& e) { e.setWholeText(u"34"_qs); }},
        TextSetByCode{{"SlotByName"},
                      [](WindowedLineEdit& e) {
                          QMetaObject::invokeMethod(&e, "setText", Q_ARG(QString, u"34"_qs));
                      }},
        TextSetByCode{{"AsQLineEdit"},
                      [](WindowedLineEdit& e) { static_cast<QLineEdit&>(e).setText(u"34"_qs); }}),
    caseName);

// Read-only, the edit answers only the key that copies.
TEST_F(WindowedLineEditTest, ReadOnlyItChangesForNoKey) {
    const QString text = HeldText{{"Long"}, 2002}.text();
    edit.setWholeText(text);
    paste(u"3"_qs);
    edit.setReadOnly(true);
    edit.selectAll();
    QGuiApplication::clipboard()->setText(u"4"_qs);
    for (const auto key : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo})
        QTest::keySequence(&edit, key);
    EXPECT_TRUE(edit.wholeText() == text + u'3') << edit.wholeText().size() << " characters";
    QTest::keySequence(&edit, QKeySequence::Copy);
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == text + u'3');
}

TEST_F(WindowedLineEditTest, MaskedItCopiesNothing) {
    edit.setWholeText(HeldText{{"Long"}, 2002}.text());
    edit.setEchoMode(QLineEdit::Password);
    edit.selectAll();
    QGuiApplication::clipboard()->setText(u"4"_qs);
    QTest::keySequence(&edit, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"4");
}

// A selection made with the mouse is the X selection too, the whole text where it is all selected.
TEST_F(WindowedLineEditTest, ATripleClickOffersTheWholeTextAsTheXSelection) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (!clipboard.supportsSelection())
        GTEST_SKIP() << "the platform has no X selection";
    const QString text = HeldText{{"Long"}, 2002}.text();
    edit.setWholeText(text);
    const QPoint inside(edit.width() / 2, edit.height() / 2);
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, inside);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(clipboard.text(QClipboard::Selection) == text)
        << clipboard.text(QClipboard::Selection).size() << " characters";
}

} // namespace
