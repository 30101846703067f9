/*
 * Runs Form1's window on a QTableWidget in the grid's place. The constructor cuts the controls'
 * connections to Form1 and binds them here: the edits size the table, the buttons fill it, count
 * even numbers or insert a row of sums. The matrix lives only as item texts, so both calculations
 * parse it anew through number(), and a cell may have no item at all.
 */
#include "naivewindow.h"

#include "Unit1.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"
#include "windowcontrols.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>

#include <random>
#include <vector>

namespace {

// Seeded once, on first use, so later fills carry on the same sequence.
std::mt19937& generator() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

// Gives 0 with ok false for empty text, anything but a whole number, or one outside int.
int number(const QString& text, bool& ok) {
    return text.trimmed().toInt(&ok);
}

void refuse() {
    QMessageBox::warning(Form1, QString(), QStringLiteral("Некорректные данные!"));
}

} // namespace

NaiveWindow::NaiveWindow() : QObject(Form1), table_(new QTableWidget(Form1)) {
    TStringGrid& grid = control<TStringGrid>("StringGrid1");
    table_->setGeometry(grid.geometry());
    table_->horizontalHeader()->setDefaultSectionSize(
        grid.horizontalHeader()->defaultSectionSize());
    table_->verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    grid.hide();
    table_->show();
    table_->installEventFilter(this);

    for (const char* name : {"Edit1", "Edit2"}) {
        TEdit& edit = control<TEdit>(name);
        // Only connections to Form1 are cut; left in place, its own handlers would run beside
        // these.
        QObject::disconnect(&edit, nullptr, Form1, nullptr);
        connect(&edit, &TEdit::OnChange, this, &NaiveWindow::takeCounts);
    }
    for (const char* name : {"Button1", "Button2", "Button4"})
        QObject::disconnect(&control<TButton>(name), nullptr, Form1, nullptr);
    connect(&control<TButton>("Button1"), &TButton::OnClick, this, &NaiveWindow::fillRandom);
    connect(&control<TButton>("Button2"), &TButton::OnClick, this, &NaiveWindow::countEvens);
    connect(&control<TButton>("Button4"), &TButton::OnClick, this, &NaiveWindow::insertColumnSums);
    // The edits already hold their text, so the table is sized from it without waiting for a
    // change.
    takeCounts();
}

bool NaiveWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// An unreadable or out-of-range count leaves the table as it is. Retyping 5 as 255 passes through
// 2 and 25, so the table first shrinks to 2 rows; the items cut off are deleted and do not return.
void NaiveWindow::takeCounts() {
    bool rowsOk = false;
    bool colsOk = false;
    const int rows = number(control<TEdit>("Edit1").text(), rowsOk);
    const int cols = number(control<TEdit>("Edit2").text(), colsOk);
    if (!rowsOk || !colsOk || rows < 0 || rows > 255 || cols < 0 || cols > 255)
        return;
    table_->setRowCount(rows);
    table_->setColumnCount(cols);
}

void NaiveWindow::fillRandom() {
    std::uniform_int_distribution<int> value(-50, 49);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int col = 0; col < table_->columnCount(); ++col)
            table_->setItem(row, col, new QTableWidgetItem(QString::number(value(generator()))));
}

void NaiveWindow::showMatrixView(bool matrix) {
    for (const char* name : {"Label4", "Edit2", "Label5", "Edit3"})
        control<QWidget>(name).setVisible(matrix);
    for (const char* name : {"Label7", "Label8"})
        control<QWidget>(name).setVisible(!matrix);
}

// Refuses a cell without an item, since ok stays false. The view switches before the check, so it
// changes even on a refusal.
void NaiveWindow::countEvens() {
    showMatrixView(false);
    int evens = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* item = table_->item(row, 0);
        bool ok = false;
        const int value = item ? number(item->text(), ok) : 0;
        if (!ok)
            return refuse();
        // Holds for negatives and zero: -4, 0 and 7 count as two.
        evens += value % 2 == 0;
    }
    table_->setColumnCount(1);
    control<TLabel>("Label8").setText(QString::number(evens));
}

// Inserts the sums of the first k - 1 rows as row k. With k = 3 a column of 4, 7, 1 becomes 4, 7,
// 11, 1; with k = 1 the new row is zeros. At 255 rows there is no room within takeCounts' limit.
void NaiveWindow::insertColumnSums() {
    showMatrixView(true);
    bool ok = false;
    const int k = number(control<TEdit>("Edit3").text(), ok);
    bool colsOk = false;
    // Taken from the edit, as countEvens may have cut the table to one column.
    const int cols = number(control<TEdit>("Edit2").text(), colsOk);
    const int rows = table_->rowCount();
    if (!ok || !colsOk || k < 1 || k > rows || rows == 255)
        return refuse();
    table_->setColumnCount(cols);
    std::vector<std::vector<int>> matrix(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Cells the column view dropped read as 0.
            const QTableWidgetItem* item = table_->item(row, col);
            bool cellOk = true;
            matrix[static_cast<std::size_t>(row)].push_back(item ? number(item->text(), cellOk)
                                                                 : 0);
            if (!cellOk)
                return refuse();
        }
    std::vector<int> sums(static_cast<std::size_t>(cols), 0);
    for (int row = 0; row < k - 1; ++row)
        for (int col = 0; col < cols; ++col)
            sums[static_cast<std::size_t>(col)] +=
                matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    matrix.insert(matrix.begin() + (k - 1), sums);
    control<TEdit>("Edit1").setText(QString::number(rows + 1));
    table_->setRowCount(rows + 1);
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col < cols; ++col)
            table_->setItem(
                row, col,
                new QTableWidgetItem(QString::number(
                    matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])));
}

// Starts at the current cell: from (1, 1), a line of 7 tab 8 and a line of 9 fill (1, 1), (1, 2)
// and (2, 1). Empty lines take no row, and cells past the table's edge are dropped.
void NaiveWindow::paste() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    for (int line = 0; line < lines.size(); ++line) {
        const QStringList cells = lines[line].split(u'\t');
        for (int cell = 0; cell < cells.size(); ++cell) {
            const int row = current.row() + line;
            const int col = current.column() + cell;
            if (row < table_->rowCount() && col < table_->columnCount())
                table_->setItem(row, col, new QTableWidgetItem(cells[cell]));
        }
    }
}
