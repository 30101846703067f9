/*
 * Checks that mouse gestures on a matrix cell open its editor at once, and that double clicks on
 * the fixed cells open none. Each gesture or fixed part is a named parameter holding a function,
 * so one test body serves all cases of its kind. The gesture test goes from a stored text through
 * the mouse events, the open editor and the Return key back to the stored text. Coordinates come
 * in two kinds: the grid's Cells take column then row, with the fixed cells at 0; the model's
 * index takes row then column and leaves the fixed cells out.
 */
#include "toolkit/windowedlineedit.h"
#include "windowfixture.h"

#include <QApplication>
#include <QHeaderView>

#include <functional>
#include <ostream>
#include <string>

namespace {

// A mouse gesture on the grid, made with real mouse events on the widget that takes them.
struct MouseGesture {
    const char* name;
    std::function<void(TStringGrid&, QPoint cellCentre)> perform;
};

// Lets GoogleTest show a case by its name; the function it holds cannot be printed.
std::ostream& operator<<(std::ostream& out, const MouseGesture& gesture) {
    return out << gesture.name;
}

// Generic so that both parameter types can use it, since each has a name member. GoogleTest
// accepts only letters, digits and underscores in such names.
const auto gestureName = [](const auto& info) { return std::string(info.param.name); };

class CellEditingByMouse : public WindowFixture,
                           public ::testing::WithParamInterface<MouseGesture> {
protected:
    // Matrix element (2, 3): grid cell (3, 2), not the current cell at start.
    QModelIndex cell() const { return controls().StringGrid1->model()->index(1, 2); }
    // Looked up anew at each call: null when the cell shows no widget or one of another class, so
    // the same call proves both opening and closing.
    WindowedLineEdit* editor() const {
        return qobject_cast<WindowedLineEdit*>(controls().StringGrid1->indexWidget(cell()));
    }
};

TEST_P(CellEditingByMouse, OpensTheEditorAtOnceAndTypingWithEnterStoresTheText) {
    grid().setCells(3, 2, QStringLiteral("7"));
    // visualRect and indexAt both work in viewport coordinates, which is why the gestures send
    // their events to the viewport and not to the grid.
    GetParam().perform(grid(), grid().visualRect(cell()).center());

    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(grid().currentIndex(), cell());
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(editor()->wholeText(), u"7");

    // End drops any selection and puts the cursor after the 7; otherwise the typed digits could
    // replace it and the result would not be 742.
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClicks(editor(), QStringLiteral("42"));
    QTest::keyClick(editor(), Qt::Key_Return);
    // Lets events queued by the Return key run before the editor is looked for again.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid().Cells(3, 2), u"742");
    // The same cell read through the model, to show that both ways of reading agree.
    EXPECT_EQ(cell().data().toString(), u"742");
    EXPECT_EQ(QApplication::focusWidget(), &grid());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, CellEditingByMouse,
    ::testing::Values(MouseGesture{"DoubleClickOnANewCell",
                                   [](TStringGrid& grid, QPoint at) {
                                       QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
                                   }},
                      MouseGesture{"ClickThenDoubleClickOnANewCell",
                                   [](TStringGrid& grid, QPoint at) {
                                       QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
                                   }},
                      // What a window system delivers for a double click: the second press comes
                      // before the double click.
                      MouseGesture{"PressReleasePressDoubleClickReleaseOnANewCell",
                                   [](TStringGrid& grid, QPoint at) {
                                       QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
                                       QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
                                   }},
                      MouseGesture{"DoubleClickOnTheCurrentCell",
                                   [](TStringGrid& grid, QPoint at) {
                                       // Makes the cell current without a mouse event, so that the
                                       // gesture itself starts on a current cell.
                                       grid.setCurrentIndex(grid.indexAt(at));
                                       QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
                                   }},
                      MouseGesture{"ClickOnTheCurrentCell",
                                   [](TStringGrid& grid, QPoint at) {
                                       grid.setCurrentIndex(grid.indexAt(at));
                                       QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
                                   }}),
    gestureName);

// The widget that shows the grid's fixed row, fixed column or corner.
struct FixedPart {
    const char* name;
    std::function<QWidget*(const TStringGrid&)> widget;
};

std::ostream& operator<<(std::ostream& out, const FixedPart& part) {
    return out << part.name;
}

class DoubleClickOnTheFixedCells : public WindowFixture,
                                   public ::testing::WithParamInterface<FixedPart> {};

TEST_P(DoubleClickOnTheFixedCells, OpensNoEditor) {
    const QModelIndex current = grid().currentIndex();
    QWidget* target = GetParam().widget(grid());
    QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(10, 10));

    EXPECT_EQ(grid().indexWidget(current), nullptr);
    EXPECT_EQ(grid().currentIndex(), current);
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(headerColumn(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
}

INSTANTIATE_TEST_SUITE_P(Parts, DoubleClickOnTheFixedCells,
                         ::testing::Values(FixedPart{"HeaderRow",
                                                     [](const TStringGrid& grid) {
                                                         // A header is a scroll area of its own, and mouse
                                                         // events reach its sections through its viewport.
                                                         return grid.horizontalHeader()->viewport();
                                                     }},
                                           FixedPart{"HeaderColumn",
                                                     [](const TStringGrid& grid) {
                                                         return grid.verticalHeader()->viewport();
                                                     }},
                                           FixedPart{"Corner",
                                                     [](const TStringGrid& grid) {
                                                         // The table view gives no access to its corner
                                                         // widget, so it is found by position: in the column
                                                         // of the vertical header and the row of the
                                                         // horizontal one.
                                                         return grid.childAt(
                                                             grid.verticalHeader()->x() + 10,
                                                             grid.horizontalHeader()->y() + 10);
                                                     }}),
                         gestureName);

} // namespace
