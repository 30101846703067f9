#include "toolkit/windowedtext.h"

#include "namedcase.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Edit = WindowedText::Edit;

// The text the user sees, as a plain string with the cursor and the selection in it: what each
// action must leave, worked out without windows.
struct Plain {
    QString text;
    qsizetype anchor;
    qsizetype cursor;

    qsizetype from() const { return std::min(anchor, cursor); }
    qsizetype to() const { return std::max(anchor, cursor); }
    void replaceSelection(QStringView with) {
        text.replace(from(), to() - from(), with.toString());
        anchor = cursor = from() + with.size();
    }
};

// What the edit asks of the text for a key QLineEdit answers in the window: the window as
// QLineEdit leaves it, replacing the selection (and so the part kept aside with it, where that is
// selected) with `with`, or else the `before` characters before the cursor and `after` after it.
void editWindow(WindowedText& text, Plain& plain, QStringView with, Edit edit, int before = 0,
                int after = 0) {
    QString window = text.window();
    int from = std::min(text.windowAnchor(), text.windowCursor());
    int to = std::max(text.windowAnchor(), text.windowCursor());
    if (from == to) {
        from = std::max(0, from - before);
        to = std::min(static_cast<int>(window.size()), to + after);
        plain.anchor = text.windowStart() + from;
        plain.cursor = text.windowStart() + to;
    }
    if (from == to && with.isEmpty())
        return; // QLineEdit has nothing to do, as for Backspace at the start of the window
    window.replace(from, to - from, with.toString());
    const int cursor = from + static_cast<int>(with.size());
    text.editWindow(window, cursor, cursor, edit);
    plain.replaceSelection(with);
}

void type(WindowedText& text, Plain& plain, QStringView keys) {
    for (const QChar key : keys)
        editWindow(text, plain, QStringView(&key, 1), Edit::Typing);
}

void backspace(WindowedText& text, Plain& plain, int times) {
    for (int i = 0; i < times; ++i)
        editWindow(text, plain, {}, Edit::Backspacing, 1);
}

void paste(WindowedText& text, Plain& plain, const QString& pasted) {
    text.insert(pasted);
    plain.replaceSelection(pasted);
}

// A cut hands over what the plain text has selected.
void cut(WindowedText& text, Plain& plain) {
    EXPECT_TRUE(text.selectedText() == plain.text.sliced(plain.from(), plain.to() - plain.from()))
        << "a cut of " << text.selectedText().size() << " characters";
    text.insert(QString());
    plain.replaceSelection({});
}

// A text: "-", zeros, "5". Below the bound the window is the whole text; above it a part is kept
// aside.
struct Text : NamedCase {
    qsizetype length;
    QString text() const { return u'-' + QString(length - 2, u'0') + u'5'; }
};

const Text texts[] = {
    {{"Short"}, 100},
    {{"Long"}, 3000},
    {{"Huge"}, 1'000'000},
};

// Where the cursor and the selection stand in the window before the steps, and so in the plain
// text: a selection of the whole window is one of the whole text.
struct Placement : NamedCase {
    std::function<std::pair<int, int>(int windowLength)> inWindow;
    bool wholeSelected = false;
};

const Placement placements[] = {
    {{"AtTheEnd"}, [](int w) { return std::pair(w, w); }},
    {{"AtTheWindowsStart"}, [](int) { return std::pair(0, 0); }},
    {{"InTheWindow"}, [](int) { return std::pair(40, 40); }},
    {{"AllSelected"}, [](int w) { return std::pair(0, w); }, true},
    {{"AllSelectedBackwards"}, [](int w) { return std::pair(w, 0); }, true},
    {{"LastThreeSelected"}, [](int w) { return std::pair(w - 3, w); }},
    {{"FromTheSecondToTheEnd"}, [](int w) { return std::pair(1, w); }},
};

// The user's steps; the kinds of neighbouring steps differ, so that each is a step of its own.
struct Steps : NamedCase {
    std::vector<std::function<void(WindowedText&, Plain&)>> steps;
};

const QString longPaste(5000, u'2');

const Steps stepLists[] = {
    {{"Typed"}, {[](auto& t, auto& p) { type(t, p, u"78"); }}},
    {{"TypedThenBackspaced"},
     {[](auto& t, auto& p) { type(t, p, u"78"); }, [](auto& t, auto& p) { backspace(t, p, 3); }}},
    {{"PastedLongThenTyped"},
     {[](auto& t, auto& p) { paste(t, p, longPaste); },
      [](auto& t, auto& p) { type(t, p, u"7"); }}},
    {{"PastedLongTwice"},
     {[](auto& t, auto& p) { paste(t, p, longPaste); },
      [](auto& t, auto& p) { paste(t, p, longPaste); }}},
    {{"CutThenPastedShort"},
     {[](auto& t, auto& p) { cut(t, p); }, [](auto& t, auto& p) { paste(t, p, u"34"_qs); }}},
    {{"TypedPastTheBoundThenBackspaced"},
     {[](auto& t, auto& p) { type(t, p, QString(600, u'3')); },
      [](auto& t, auto& p) { backspace(t, p, 1); },
      [](auto& t, auto& p) { type(t, p, QString(600, u'4')); }}},
};

// What a state must be: the plain text's, and where the window stood the first time.
struct Seen {
    Plain plain;
    qsizetype windowStart;
};

void expectShows(const WindowedText& text, const Seen& seen) {
    EXPECT_TRUE(text.whole() == seen.plain.text)
        << text.whole().size() << " characters, not " << seen.plain.text.size();
    EXPECT_EQ(text.anchor(), seen.plain.anchor);
    EXPECT_EQ(text.cursor(), seen.plain.cursor);
    EXPECT_EQ(text.windowStart(), seen.windowStart);
    EXPECT_LE(text.window().size(), WindowedText::longestWindow);
    EXPECT_TRUE(text.whole().endsWith(text.window()));
}

class History : public ::testing::TestWithParam<std::tuple<Text, Placement, Steps>> {};

TEST_P(History, EachUndoAndRedoGivesBackTheWholeTextCursorAndSelection) {
    const auto& [held, placement, steps] = GetParam();
    WindowedText text;
    text.setText(held.text());
    const int windowLength = static_cast<int>(text.window().size());
    const auto [anchor, cursor] = placement.inWindow(windowLength);
    text.select(anchor, cursor);
    Plain plain{held.text(), text.windowStart() + anchor, text.windowStart() + cursor};
    if (placement.wholeSelected)
        (anchor < cursor ? plain.anchor : plain.cursor) = 0;

    std::vector<Seen> seen{{plain, text.windowStart()}};
    for (const auto& step : steps.steps) {
        step(text, plain);
        expectShows(text, {plain, text.windowStart()});
        // A step that changed nothing, such as a cut of nothing, is none.
        if (plain.text != seen.back().plain.text)
            seen.push_back({plain, text.windowStart()});
    }

    for (auto state = seen.rbegin() + 1; state != seen.rend(); ++state) {
        ASSERT_TRUE(text.undo());
        expectShows(text, *state);
    }
    EXPECT_FALSE(text.undo());
    for (auto state = seen.begin() + 1; state != seen.end(); ++state) {
        ASSERT_TRUE(text.redo());
        expectShows(text, *state);
    }
    EXPECT_FALSE(text.redo());
}

INSTANTIATE_TEST_SUITE_P(Steps, History,
                         ::testing::Combine(::testing::ValuesIn(texts),
                                            ::testing::ValuesIn(placements),
                                            ::testing::ValuesIn(stepLists)),
                         tupleCaseName);

// A text of 3,000 characters, its window the last 512.
class WindowedTextTest : public ::testing::Test {
public:
    WindowedTextTest() { text.setText(original); }

    void type(QStringView keys) {
        Plain plain{text.whole(), text.anchor(), text.cursor()};
        ::type(text, plain, keys);
    }

    const QString original = Text{{"Long"}, 3000}.text();
    WindowedText text;
};

// A selection of the whole window takes the part kept aside with it, and no other does.
struct WindowSelection : NamedCase {
    int anchor;
    int cursor;
    bool takesKeptAside;
};

class SelectedInTheWindow : public WindowedTextTest,
                            public ::testing::WithParamInterface<WindowSelection> {};

TEST_P(SelectedInTheWindow, TakesThePartKeptAsideOnlyWithTheWholeWindow) {
    const int end = static_cast<int>(text.window().size());
    const auto at = [end](int position) { return position < 0 ? end + 1 + position : position; };
    text.select(at(GetParam().anchor), at(GetParam().cursor));
    EXPECT_EQ(text.selectsKeptAside(), GetParam().takesKeptAside);
    const qsizetype from =
        text.windowStart() + std::min(at(GetParam().anchor), at(GetParam().cursor));
    const qsizetype to =
        text.windowStart() + std::max(at(GetParam().anchor), at(GetParam().cursor));
    const QString selected =
        GetParam().takesKeptAside ? original : original.sliced(from, to - from);
    EXPECT_TRUE(text.selectedText() == selected) << text.selectedText().size() << " characters";
}

// Positions from the end are negative: -1 is the end of the window.
INSTANTIATE_TEST_SUITE_P(Selections, SelectedInTheWindow,
                         ::testing::Values(WindowSelection{{"Whole"}, 0, -1, true},
                                           WindowSelection{{"WholeBackwards"}, -1, 0, true},
                                           WindowSelection{{"FromTheSecond"}, 1, -1, false},
                                           WindowSelection{{"ToTheLastButOne"}, 0, -2, false}),
                         caseName);

// Code setting the text starts a new history, with nothing to undo or redo.
struct SetByCode : NamedCase {
    std::function<void(WindowedText&)> set;
};

class SetByCodeAfterEdits : public WindowedTextTest,
                            public ::testing::WithParamInterface<SetByCode> {};

TEST_P(SetByCodeAfterEdits, LeavesNothingToUndoOrRedo) {
    text.remember();
    text.insert(longPaste);
    type(u"9");
    text.undo();
    GetParam().set(text);
    const QString set = text.whole();
    EXPECT_FALSE(text.undo());
    EXPECT_FALSE(text.redo());
    EXPECT_TRUE(text.whole() == set);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SetByCodeAfterEdits,
    ::testing::Values(SetByCode{{"Text"}, [](WindowedText& t) { t.setText(u"12"_qs); }},
                      SetByCode{{"Window"}, [](WindowedText& t) { t.setWindow(u"12"_qs); }},
                      SetByCode{{"Remembered"}, [](WindowedText& t) { t.returnToRemembered(); }}),
    caseName);

TEST_F(WindowedTextTest, AnEditAfterUndoDropsTheRedo) {
    text.insert(longPaste);
    text.undo();
    type(u"9");
    EXPECT_FALSE(text.redo());
    EXPECT_TRUE(text.whole() == original + u'9');
}

TEST_F(WindowedTextTest, KeysTypedWithTheCursorMovedBetweenAreTwoSteps) {
    type(u"ab");
    text.select(0, 0);
    type(u"c");
    text.undo();
    EXPECT_TRUE(text.whole() == original + u"ab"_qs);
    text.undo();
    EXPECT_TRUE(text.whole() == original);
}

TEST_F(WindowedTextTest, TheRememberedTextComesBackOnceWithTheCursorAtTheEnd) {
    text.remember();
    text.select(0, static_cast<int>(text.window().size()));
    text.insert(longPaste);
    type(u"9");
    EXPECT_TRUE(text.returnToRemembered());
    EXPECT_TRUE(text.whole() == original);
    EXPECT_EQ(text.cursor(), original.size());
    EXPECT_EQ(text.window().size(), WindowedText::shownLength);
    EXPECT_FALSE(text.returnToRemembered());
}

// Keys beside a huge text write only the window, even as it moves on: the history holds where
// the part kept aside lies, not a copy of it.
TEST(WindowedTextBesideAHugeText, KeysTypedCopyNoneOfIt) {
    QString huge;
    huge.reserve(5'000'000 + WindowedText::longestWindow); // room to grow in place
    huge.fill(u'0', 5'000'000);
    WindowedText text;
    text.setText(std::move(huge));
    const QChar* const at = text.whole().constData();
    for (int i = 0; i < 1100; ++i) {
        QString window = text.window();
        const int end = static_cast<int>(window.size());
        const bool typed = i % 4 != 3;
        if (typed)
            window.append(u'1');
        else
            window.chop(1);
        text.editWindow(window, end + (typed ? 1 : -1), end + (typed ? 1 : -1),
                        typed ? Edit::Typing : Edit::Backspacing);
        ASSERT_EQ(text.whole().constData(), at) << "copied at key " << i;
    }
    EXPECT_GT(text.windowStart(), 5'000'000 - WindowedText::shownLength);
}

} // namespace
