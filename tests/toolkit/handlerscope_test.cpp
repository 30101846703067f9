/*
 * Checks when a grid's model reports writes made by event handlers: the signals wait until the
 * outermost handler returns, or until a message box opens, and then come as one change covering
 * the block. The fixture puts a grid, a button and an edit on one form and spies on two change
 * signals of the model. Most tests have writeCells() run from an event and then call
 * expectToldOnce(), which relies on exactly that block having been written since the spies began.
 * Others cross a handler with an update scope, a report or a second grid.
 */
#include "modalwatcher.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/messages.h"
#include "toolkit/stringgrid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// A window with a grid in it and one control of each kind that raises events.
class HandlerScopeTest : public ::testing::Test {
public:
    // Members are initialised in declaration order, so the form comes before the controls built on
    // it, and the grid before the spies that take its model. The spies count from here on, so a
    // write made before the event would upset the expected totals.
    HandlerScopeTest()
        : grid(new TStringGrid(&form)), button(new TButton(&form)), edit(new TEdit(&form)),
          cellsChanged(grid->model(), &QAbstractItemModel::dataChanged),
          headerChanged(grid->model(), &QAbstractItemModel::headerDataChanged) {}

    // A handler body: writes a block of cells and a header cell, and hears nothing meanwhile.
    void writeCells() {
        // Grid coordinates count the fixed row and column, model indexes do not: columns 1 to 2 of
        // rows 1 to 3 are model rows 0 to 2 and columns 0 to 1, and header cell (4, 0) is section
        // 3.
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 2; ++col)
                grid->setCells(col, row, QStringLiteral("x"));
        grid->setCells(4, 0, QStringLiteral("head"));
        EXPECT_EQ(cellsChanged.count(), 0);
        EXPECT_EQ(headerChanged.count(), 0);
    }

    // Once the handler has returned: one change for the block, one for the header.
    void expectToldOnce() {
        // The assertion leaves this helper before an empty spy is indexed. dataChanged carries its
        // top left and bottom right indexes, so the six writes must arrive as one rectangle from
        // (0, 0) to (2, 1).
        ASSERT_EQ(cellsChanged.count(), 1);
        EXPECT_EQ(cellsChanged[0][0].toModelIndex(), grid->model()->index(0, 0));
        EXPECT_EQ(cellsChanged[0][1].toModelIndex(), grid->model()->index(2, 1));
        ASSERT_EQ(headerChanged.count(), 1);
        EXPECT_EQ(headerChanged[0][0].value<Qt::Orientation>(), Qt::Horizontal);
        EXPECT_EQ(headerChanged[0][1].toInt(), 3);
        EXPECT_EQ(headerChanged[0][2].toInt(), 3);
    }

    TForm form;
    TStringGrid* grid;
    TButton* button;
    TEdit* edit;
    QSignalSpy cellsChanged;
    QSignalSpy headerChanged;
};

struct RaisedEvent {
    const char* name;
    // Binds the handler to the event and raises it.
    std::function<void(HandlerScopeTest&, std::function<void()>)> bindAndRaise;
};

// GoogleTest prints a failing parameter through this operator, so the report shows the event's
// name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RaisedEvent& event) {
    return out << event.name;
}

class HandlerScopeEventTest : public HandlerScopeTest,
                              public ::testing::WithParamInterface<RaisedEvent> {};

TEST_P(HandlerScopeEventTest, HandlersWritesAreToldOnceWhenItReturns) {
    GetParam().bindAndRaise(*this, [this] { writeCells(); });
    expectToldOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Events, HandlerScopeEventTest,
    ::testing::Values(RaisedEvent{"ButtonClick",
                                  [](HandlerScopeTest& test, std::function<void()> handler) {
                                      QObject::connect(test.button, &TButton::OnClick, handler);
                                      QTest::mouseClick(test.button, Qt::LeftButton);
                                  }},
                      RaisedEvent{"EditChange",
                                  [](HandlerScopeTest& test, std::function<void()> handler) {
                                      QObject::connect(test.edit, &TEdit::OnChange, handler);
                                      // Text set from code raises OnChange too, so no typing has
                                      // to be simulated.
                                      test.edit->setText(QStringLiteral("5"));
                                  }},
                      RaisedEvent{"FormCreate",
                                  [](HandlerScopeTest& test, std::function<void()> handler) {
                                      QObject::connect(&test.form, &TForm::OnCreate, handler);
                                      test.form.DoCreate();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlerScopeTest, NestedHandlersWritesAreToldWhenTheOuterReturns) {
    QObject::connect(edit, &TEdit::OnChange, [this] { writeCells(); });
    QObject::connect(button, &TButton::OnClick, [this] {
        // This raises OnChange, whose handler writes and returns while the click handler is still
        // running. That inner return must not report anything, hence the count of 0 on the next
        // line.
        edit->setText(QStringLiteral("6"));
        EXPECT_EQ(cellsChanged.count(), 0);
    });
    button->click();
    expectToldOnce();
}

TEST_F(HandlerScopeTest, AReportShownByTheHandlerHasTheWritesSoFarToldFirst) {
    ModalWatcher reports;
    // Starts at -1 so that a closer that never ran is not mistaken for a count of 0.
    int toldWhileShown = -1;
    reports.closeWith([&](QMessageBox& box) {
        toldWhileShown = static_cast<int>(cellsChanged.count());
        box.close();
    });
    QObject::connect(button, &TButton::OnClick, [this] {
        writeCells();
        ShowMessage(QStringLiteral("report"));
        // Written after the first batch was told, so it makes a second change of its own: column
        // 2, row 4 is model index (3, 1).
        grid->setCells(2, 4, QStringLiteral("after"));
    });
    button->click();
    EXPECT_EQ(toldWhileShown, 1);
    ASSERT_EQ(cellsChanged.count(), 2);
    EXPECT_EQ(cellsChanged[1][0].toModelIndex(), grid->model()->index(3, 1));
}

TEST_F(HandlerScopeTest, AGridOfAnotherWindowHearsTheHandlersWritesWhenItReturns) {
    TStringGrid other;
    QSignalSpy otherChanged(other.model(), &QAbstractItemModel::dataChanged);
    QObject::connect(button, &TButton::OnClick, [&] {
        other.setCells(1, 1, QStringLiteral("x"));
        other.setCells(2, 2, QStringLiteral("y"));
        EXPECT_EQ(otherChanged.count(), 0);
    });
    button->click();
    // The two writes, at model indexes (0, 0) and (1, 1), are merged into a single change that
    // ends at the second.
    ASSERT_EQ(otherChanged.count(), 1);
    EXPECT_EQ(otherChanged[0][1].toModelIndex(), other.model()->index(1, 1));
}

// An update scope and a handler, each closing while the other is still open: what was written is
// told once both are closed, whichever closes last.
TEST_F(HandlerScopeTest, AnUpdateScopeClosedInsideAHandlerTellsWhenTheHandlerReturns) {
    QObject::connect(button, &TButton::OnClick, [this] {
        {
            // The inner braces end this scope while the click handler is still running, so its
            // closing must leave the writes pending.
            const TStringGrid::UpdateScope update(*grid);
            writeCells();
        }
        EXPECT_EQ(cellsChanged.count(), 0);
    });
    button->click();
    expectToldOnce();
}

TEST_F(HandlerScopeTest, AHandlerReturningInsideAnUpdateScopeLeavesItToTheScope) {
    QObject::connect(button, &TButton::OnClick, [this] { writeCells(); });
    {
        // Here the whole handler runs within the scope, so the counts are still 0 after click()
        // and the report comes at the closing brace.
        const TStringGrid::UpdateScope update(*grid);
        button->click();
        EXPECT_EQ(cellsChanged.count(), 0);
        EXPECT_EQ(headerChanged.count(), 0);
    }
    expectToldOnce();
}

TEST_F(HandlerScopeTest, WritesOutsideAnyHandlerAreToldAtOnce) {
    grid->setCells(1, 1, QStringLiteral("x"));
    EXPECT_EQ(cellsChanged.count(), 1);
}

} // namespace
