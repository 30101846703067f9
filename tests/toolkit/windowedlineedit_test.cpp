#include "toolkit/windowedlineedit.h"

#include "toolkit/celleditor.h"
#include "toolkit/edit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "namedcase.h"
#include "qtprinters.h"
#include "shownwindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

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
    qsizetype shown() { return shownWindow(edit).size(); }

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
         QTest::keyClick(&t.edit, Qt::Key_Left);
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

// QLineEdit's caption of a context menu entry, as Qt's translation has it.
QString menuCaption(const char* caption) {
    return QCoreApplication::translate("QLineEdit", caption);
}

// Opens the edit's context menu as a right click does.
QMenu* openContextMenu(WindowedLineEdit& edit) {
    const QPoint inside(1, edit.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit.mapToGlobal(inside));
    QCoreApplication::sendEvent(&edit, &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks an entry of the edit's context menu, found by its caption.
void pickFromContextMenu(WindowedLineEdit& edit, const char* caption) {
    QMenu* menu = openContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    const QString translated = menuCaption(caption);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(translated)) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    FAIL() << "no entry " << translated.toStdString();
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
    const qsizetype from = GetParam().fromTheStart ? 0 : text.size() - shown() + shownCursor(edit);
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
    EXPECT_EQ(shownCursor(edit), shown());
    EXPECT_EQ(changes, typed.size());
}

// The edit drawn after holding spaces of each length in turn, with no focus, so that no cursor
// shows: spaces draw nothing, so all it draws beyond an empty edit is the mark, if any.
QImage drawnHoldingSpaces(const std::vector<qsizetype>& lengths) {
    WindowedLineEdit edit;
    edit.resize(120, 24);
    for (const qsizetype length : lengths)
        edit.setWholeText(QString(length, u' '));
    return edit.grab().toImage();
}

struct Marking : NamedCase {
    std::vector<qsizetype> lengths;
    bool marked;
};

class MarkOfTheTextKeptAside : public ::testing::TestWithParam<Marking> {};

TEST_P(MarkOfTheTextKeptAside, ShowsInTheLeftMarginWhileThereIsOne) {
    const QImage empty = drawnHoldingSpaces({0});
    const QImage drawn = drawnHoldingSpaces(GetParam().lengths);
    ASSERT_EQ(drawn.size(), empty.size());
    int rightmost = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != empty.pixel(x, y))
                rightmost = std::max(rightmost, x);
    EXPECT_EQ(rightmost >= 0, GetParam().marked)
        << "drawn apart from an empty edit up to x = " << rightmost;
    EXPECT_LT(rightmost, drawn.width() / 4) << "the mark stands in the left margin";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkOfTheTextKeptAside,
    ::testing::Values(Marking{{"ShownWhole"}, {WindowedLineEdit::shownLength}, false},
                      Marking{{"OneKeptAside"}, {WindowedLineEdit::shownLength + 1}, true},
                      Marking{{"MillionsKeptAside"}, {5'000'000}, true},
                      Marking{{"ShownWholeAfterALongOne"}, {5'000'000, 3}, false}),
    caseName);

// The window drawn with the edit in it, the edit with the focus or without it; with the focus, its
// cursor shows, as it does just after the focus comes.
QImage drawnInAWindow(QWidget& edit, bool focused) {
    QWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    window.resize(140, 40);
    edit.setParent(&window);
    edit.setGeometry(10, 8, 100, 21);
    window.show();
    window.activateWindow();
    QImage drawn;
    if (QTest::qWaitForWindowActive(&window)) {
        window.setFocus();
        if (focused)
            edit.setFocus();
        drawn = window.grab().toImage();
    }
    edit.setParent(nullptr);
    return drawn;
}

// A line edit holding "12": framed, or as a view's cell editor opens, unframed and all selected.
struct Look : NamedCase {
    bool framed;
    bool focused;
};

class LooksAsALineEdit : public ::testing::TestWithParam<Look> {};

TEST_P(LooksAsALineEdit, TakesTheSameRoomAndIsDrawnAlike) {
    const bool framed = GetParam().framed;
    const bool focused = GetParam().focused;
    QLineEdit lineEdit(u"12"_qs);
    std::unique_ptr<WindowedLineEdit> edit;
    if (framed) {
        edit = std::make_unique<WindowedLineEdit>();
        edit->setWholeText(u"12"_qs);
    } else {
        edit = std::make_unique<CellEditor>(nullptr, u"12"_qs);
        lineEdit.setFrame(false);
        lineEdit.selectAll();
    }
    EXPECT_EQ(edit->sizeHint(), lineEdit.sizeHint());
    EXPECT_EQ(edit->minimumSizeHint(), lineEdit.minimumSizeHint());
    EXPECT_EQ(edit->sizePolicy(), lineEdit.sizePolicy());
    const QImage drawn = drawnInAWindow(*edit, focused);
    ASSERT_FALSE(drawn.isNull()) << "the window never became active";
    EXPECT_TRUE(drawn == drawnInAWindow(lineEdit, focused));
}

INSTANTIATE_TEST_SUITE_P(Edits, LooksAsALineEdit,
                         ::testing::Values(Look{{"Framed"}, true, false},
                                           Look{{"FramedWithTheFocus"}, true, true},
                                           Look{{"AsACellEditor"}, false, false},
                                           Look{{"AsACellEditorWithTheFocus"}, false, true}),
                         caseName);

// Tabbed into, the edit selects its whole text, as a line edit does: typing replaces it.
TEST(WindowedLineEditFocus, TabbedIntoItSelectsTheWholeText) {
    QWidget window;
    auto* before = new QPushButton(&window);
    auto* edit = new WindowedLineEdit(&window);
    edit->move(0, 40);
    edit->setWholeText(HeldText{{"Long"}, 2002}.text());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->wholeText(), u"5");
}

// The keys the edit answers are its own, not the window's shortcuts on the same keys.
TEST(WindowedLineEditKeys, AreNotTheWindowsShortcuts) {
    QWidget window;
    auto* edit = new WindowedLineEdit(&window);
    int shortcutsTaken = 0;
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Undo),
                                    QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_5)}) {
        auto* action = new QAction(&window);
        action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, [&shortcutsTaken] { ++shortcutsTaken; });
        window.addAction(action);
    }
    edit->setWholeText(u"12"_qs);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_5);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keySequence(edit, QKeySequence::Undo);
    EXPECT_EQ(edit->wholeText(), u"125");
    EXPECT_EQ(shortcutsTaken, 0);
}

// An input method's text goes in at the cursor as typing does; the input method reads the
// window around the cursor.
TEST_F(WindowedLineEditTest, TakesTheInputMethodsTextAtTheCursor) {
    QInputMethodEvent commit;
    commit.setCommitString(u"7"_qs);
    QCoreApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.wholeText(), u"127");
    EXPECT_EQ(edit.inputMethodQuery(Qt::ImSurroundingText).toString(), u"127");
    EXPECT_EQ(edit.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    EXPECT_EQ(edits, 1);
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

// A slot of the edit's reached through its pointer to member: called, and connected to a signal.
struct SlotPointer {
    std::function<void(WindowedLineEdit&)> call;
    std::function<void(QAction&, WindowedLineEdit&)> connect;
};

template <typename Slot> SlotPointer pointerTo(Slot slot) {
    return {[slot](WindowedLineEdit& edit) { (edit.*slot)(); },
            [slot](QAction& action, WindowedLineEdit& edit) {
                QObject::connect(&action, &QAction::triggered, &edit, slot);
            }};
}

// What an operation of the edit's must do with the whole text selected: how to set the edit up,
// what to do after it to see what it did, and what the edit must hold then, with what the
// clipboard holds.
struct Operation : NamedCase {
    const char* slot;
    SlotPointer pointer;
    // The key and the context menu entry that ask for it, for what the user asks for.
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    const char* menuCaption = nullptr; // QLineEdit's, before its translation
    std::function<void(WindowedLineEdit&, const QString& pasted)> prepare;
    // What the edit holds after, and the clipboard, given the text held and the text pasted.
    std::function<std::pair<QString, QString>(const QString& text, const QString& pasted)> leaves;
    std::function<void(WindowedLineEdit&)> then = [](WindowedLineEdit&) {};
};

void pasteByKey(WindowedLineEdit& edit, const QString& pasted) {
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&edit, QKeySequence::Paste);
}

void deselectWithPasted(WindowedLineEdit& edit, const QString& pasted) {
    QTest::keyClick(&edit, Qt::Key_End);
    QGuiApplication::clipboard()->setText(pasted);
}

// What the user asks for by key and from the context menu, as code may too.
const Operation userOperations[] = {
    {{"Copy"},
     "copy",
     pointerTo(&WindowedLineEdit::copy),
     QKeySequence::Copy,
     "&Copy",
     [](WindowedLineEdit&, const QString&) {},
     [](const QString& text, const QString&) { return std::pair(text, text); }},
    {{"Cut"},
     "cut",
     pointerTo(&WindowedLineEdit::cut),
     QKeySequence::Cut,
     "Cu&t",
     [](WindowedLineEdit&, const QString&) {},
     [](const QString& text, const QString&) { return std::pair(QString(), text); }},
    {{"Paste"},
     "paste",
     pointerTo(&WindowedLineEdit::paste),
     QKeySequence::Paste,
     "&Paste",
     [](WindowedLineEdit&, const QString& pasted) {
         QGuiApplication::clipboard()->setText(pasted);
     },
     [](const QString&, const QString& pasted) { return std::pair(pasted, pasted); }},
    {{"Undo"},
     "undo",
     pointerTo(&WindowedLineEdit::undo),
     QKeySequence::Undo,
     "&Undo",
     pasteByKey,
     [](const QString& text, const QString& pasted) { return std::pair(text, pasted); }},
    {{"Redo"},
     "redo",
     pointerTo(&WindowedLineEdit::redo),
     QKeySequence::Redo,
     "&Redo",
     [](WindowedLineEdit& edit, const QString& pasted) {
         pasteByKey(edit, pasted);
         QTest::keySequence(&edit, QKeySequence::Undo);
     },
     [](const QString&, const QString& pasted) { return std::pair(pasted, pasted); }},
    // Seen by a copy after it.
    {{"SelectAll"},
     "selectAll",
     pointerTo(&WindowedLineEdit::selectAll),
     QKeySequence::SelectAll,
     "Select All",
     deselectWithPasted,
     [](const QString& text, const QString&) { return std::pair(text, text); },
     [](WindowedLineEdit& edit) { edit.copy(); }},
};

// What only code asks for.
const Operation codeOperations[] = {
    {{"Clear"},
     "clear",
     pointerTo(&WindowedLineEdit::clear),
     QKeySequence::UnknownKey,
     nullptr,
     deselectWithPasted,
     [](const QString&, const QString& pasted) { return std::pair(QString(), pasted); }},
};

std::vector<Operation> allOperations() {
    std::vector<Operation> all(std::begin(userOperations), std::end(userOperations));
    all.insert(all.end(), std::begin(codeOperations), std::end(codeOperations));
    return all;
}

// A public way to ask the edit for an operation.
struct Route : NamedCase {
    std::function<void(WindowedLineEdit&, const Operation&)> ask;
};

const Route userRoutes[] = {
    {{"Keys"}, [](WindowedLineEdit& e, const Operation& o) { QTest::keySequence(&e, o.key); }},
    {{"ContextMenu"},
     [](WindowedLineEdit& e, const Operation& o) { pickFromContextMenu(e, o.menuCaption); }},
};

const Route codeRoutes[] = {
    {{"Called"}, [](WindowedLineEdit& e, const Operation& o) { o.pointer.call(e); }},
    {{"SlotByName"},
     [](WindowedLineEdit& e, const Operation& o) {
         ASSERT_TRUE(QMetaObject::invokeMethod(&e, o.slot));
     }},
    {{"ConnectedBySignature"},
     [](WindowedLineEdit& e, const Operation& o) {
         QAction action;
         const std::string slot = std::to_string(QSLOT_CODE) + o.slot + "()";
         ASSERT_TRUE(QObject::connect(&action, SIGNAL(triggered()), &e, slot.c_str()));
         action.trigger();
     }},
    {{"ConnectedByPointer"},
     [](WindowedLineEdit& e, const Operation& o) {
         QAction action;
         o.pointer.connect(action, e);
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
    operation.then(edit);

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
                                            ::testing::ValuesIn(userOperations),
                                            ::testing::ValuesIn(userRoutes)),
                         tupleCaseName);

INSTANTIATE_TEST_SUITE_P(ByCode, WholeTextRoute,
                         ::testing::Combine(::testing::ValuesIn(heldTexts),
                                            ::testing::ValuesIn(allOperations()),
                                            ::testing::ValuesIn(codeRoutes)),
                         tupleCaseName);

// No route leads to a QLineEdit, whose copy(), cut(), clear() and undo() know only the window:
// none is a base of the edits, and Qt's meta-objects know none in them.
static_assert(!std::is_base_of_v<QLineEdit, WindowedLineEdit>);
static_assert(!std::is_base_of_v<QLineEdit, TEdit>);
static_assert(!std::is_base_of_v<QLineEdit, CellEditor>);

TEST(WindowedLineEditTypes, AreNoQLineEditToQtEither) {
    TEdit edit;
    CellEditor editor(nullptr, u"12"_qs);
    for (QWidget* widget : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&editor)}) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(widget), nullptr);
        EXPECT_FALSE(widget->inherits("QLineEdit"));
    }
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
    QMenu* menu = openContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().first()->isEnabled()) << "Undo is offered";
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SetByCode,
    ::testing::Values(
        TextSetByCode{{"WholeText"}, [](WindowedLineEdit& e) { e.setWholeText(u"34"_qs); }},
        TextSetByCode{{"Slot"}, [](WindowedLineEdit& e) { e.setText(u"34"_qs); }},
        TextSetByCode{{"SlotByName"},
                      [](WindowedLineEdit& e) {
                          QMetaObject::invokeMethod(&e, "setText", Q_ARG(QString, u"34"_qs));
                      }},
        TextSetByCode{{"ConnectedBySignature"},
                      [](WindowedLineEdit& e) {
                          QObject sender;
                          QObject::connect(&sender, SIGNAL(objectNameChanged(QString)), &e,
                                           SLOT(setText(QString)));
                          sender.setObjectName(u"34"_qs);
                      }},
        TextSetByCode{{"ConnectedByPointer"},
                      [](WindowedLineEdit& e) {
                          QObject sender;
                          QObject::connect(&sender, &QObject::objectNameChanged, &e,
                                           &WindowedLineEdit::setText);
                          sender.setObjectName(u"34"_qs);
                      }},
        // Which sets the window, as it reads it, the part kept aside left as it is.
        TextSetByCode{
            {"ByAnAssistiveTool"},
            [](WindowedLineEdit& e) {
                QAccessible::queryAccessibleInterface(&e)->editableTextInterface()->replaceText(
                    0, static_cast<int>(shownWindow(e).size()), u"34"_qs);
            }}),
    caseName);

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
