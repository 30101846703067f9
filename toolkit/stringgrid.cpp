#include "stringgrid.h"

#include "gridclipboard.h"
#include "gridcorner.h"
#include "griddelegate.h"
#include "gridmodel.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

namespace {

void makeFixed(QHeaderView* header, int sectionSize) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(sectionSize);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)), corner_(new GridCorner(this)) {
    connect(model_, &GridModel::cornerTextChanged, corner_, &GridCorner::setText);
    connect(model_, &GridModel::cornerTextChanged, this, &TStringGrid::describeCorner);
    setItemDelegate(new GridDelegate(this));
    setModel(model_);

    // Space beyond the cells, headers' included, shows the cell background, not the window's.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    makeFixed(horizontalHeader(), GridModel::cellSize.width());
    makeFixed(verticalHeader(), GridModel::cellSize.height());
    followShape();
}

int TStringGrid::RowCount() const {
    return model_->gridRowCount();
}

void TStringGrid::setRowCount(int rows) {
    model_->setGridRowCount(rows);
    followShape();
}

int TStringGrid::ColCount() const {
    return model_->gridColCount();
}

void TStringGrid::setColCount(int cols) {
    model_->setGridColCount(cols);
    followShape();
}

int TStringGrid::FixedRows() const {
    return model_->fixedRows();
}

int TStringGrid::FixedCols() const {
    return model_->fixedCols();
}

QString TStringGrid::Cells(int col, int row) const {
    return model_->cell(col, row);
}

void TStringGrid::setCells(int col, int row, QString text) {
    model_->setCell(col, row, std::move(text));
}

void TStringGrid::followShape() {
    horizontalHeader()->setVisible(FixedRows() > 0);
    verticalHeader()->setVisible(FixedCols() > 0);
    corner_->setVisible(FixedRows() > 0 && FixedCols() > 0);
    describeCorner();
    // A reset, or a grid that had no ordinary cells, leaves no current cell.
    if (!currentIndex().isValid())
        setCurrentIndex(model_->index(0, 0));
}

void TStringGrid::describeCorner() {
    // Qt's table interface offers the corner only as a nameless pane.
    const QString description = corner_->isHidden() ? QString() : corner_->text();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Nothing here answers a double click, so a click on the current cell edits at once instead
    // of after the double-click interval, in which Qt would drop the keys typed.
    if (trigger == SelectedClicked && editTriggers().testFlag(SelectedClicked))
        trigger = AllEditTriggers;
    return QTableView::edit(index, trigger, event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // An open editor has the focus and so keeps its own copy and paste of the text in it.
    if (exchangeCellsWithClipboard(*this, *event))
        return;
    // Enter opens the editor as F2 does; while editing, the editor's own Enter closes it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && edit(currentIndex(), EditKeyPressed, event))
        return;
    QTableView::keyPressEvent(event);
}

void TStringGrid::updateGeometries() {
    QTableView::updateGeometries();
    corner_->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                         horizontalHeader()->height());
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in the editor means the next control, as it does outside the editor.
    const bool leaves = hint == QAbstractItemDelegate::EditNextItem ||
                        hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, leaves ? QAbstractItemDelegate::NoHint : hint);
    if (leaves)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}
