#pragma once

#include "Unit1.h"
#include "formcontrols.h"
#include "modalwatcher.h"
#include "qtprinters.h"
#include "toolkit/application.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using Rows = std::vector<std::vector<QString>>;

// The two states the tasks switch the window between.
enum class View { Matrix, Vector };

// The controls of the window the fixture made.
FormControls controls();

// Checks the visibility of the six controls that the tasks switch.
void expectView(View view);

// The program's window as the user gets it: created the way start-up creates it, shown and
// active; every message box it opens is recorded and closed with Enter.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    TForm1& form() { return *Form1; }
    TStringGrid& grid() { return *controls().StringGrid1; }

    // How many failure reports have been shown so far.
    int failureReports() const;

    // Replaces an edit's text the way a user does: select all, type, one key at a time.
    static void type(WindowedLineEdit& edit, const QString& text);
    static void click(QAbstractButton& button);

    // Matrix cells by (row, column) from 1: writes rows.size() x rows[0].size() cells, reads
    // rows x cols cells.
    void setMatrix(const Rows& rows);
    Rows matrix(int rows, int cols) const;
    // The grid's header row and column texts as shown: (1..ColCount-1, 0) and (0, 1..RowCount-1).
    QStringList headerRow() const;
    QStringList headerColumn() const;

    ModalWatcher reports;
    // Qt's warnings while the window was created: a binding that does not resolve warns.
    QStringList creationWarnings;
};
