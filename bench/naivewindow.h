#pragma once

#include <QObject>

class QTableWidget;

// The program's window as a typical Qt program would run it: a QTableWidget of the counts in
// the grid's place, one QTableWidgetItem per cell, and handlers of its own in place of the
// window's. The controls around it are the window's own, so that both are painted with the same
// window around them.
class NaiveWindow : public QObject {
public:
    // Takes over the window Form1 holds: its grid hidden, its counts, buttons and edits bound to
    // this window's handlers.
    NaiveWindow();

    QTableWidget& table() { return *table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeCounts();
    void fillRandom();
    void countEvens();
    void insertColumnSums();
    void paste();
    void showMatrixView(bool matrix);

    QTableWidget* table_;
};
