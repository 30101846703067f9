#include "toolkit/stringgrid.h"

#include "toolkit/bandedscrollbarstyle.h"
#include "toolkit/celleditor.h"
#include "toolkit/gridclipboard.h"
#include "toolkit/gridcorner.h"
#include "toolkit/griddelegate.h"
#include "toolkit/gridheader.h"
#include "toolkit/gridlines.h"
#include "toolkit/handlerscope.h"
#include "toolkit/scrollbarstacking.h"
#include "toolkit/undohistory.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

// A change of the grid's texts and counts alone, as a paste or the cell editor makes.
class GridStep : public UndoStep {
public:
    GridStep(TStringGrid& grid, GridChange change) : grid_(grid), change_(std::move(change)) {}

    void undo() override { change_.undo(grid_); }
    void redo() override { change_.redo(grid_); }
    std::size_t bytesHeld() const override { return change_.bytesHeld(); }

private:
    TStringGrid& grid_;
    GridChange change_;
};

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
    : QTableView(parent), model_(new GridModel(this)), corner_(new GridCorner(this)),
      history_(new UndoHistory(this)) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    connect(model_, &GridModel::cornerTextChanged, corner_, &GridCorner::setText);
    connect(model_, &GridModel::cornerTextChanged, this, &TStringGrid::describeCorner);
    setItemDelegate(new GridDelegate(this));
    setModel(model_);

    // Space beyond the cells, headers' included, shows the cell background, not the window's.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    // So too between the frame's lines, where a fractional scale leaves a pixel they miss.
    setAutoFillBackground(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked | DoubleClicked);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The view keeps the line's pixel at each cell's right and bottom edge; paintEvent draws it.
    setGridStyle(Qt::NoPen);
    setTextElideMode(Qt::ElideNone);
    makeFixed(horizontalHeader(), GridModel::cellSize.width());
    makeFixed(verticalHeader(), GridModel::cellSize.height());
    // Count changes and scrolling repaint the scroll bars.
    auto* bands = new BandedScrollBarStyle;
    bands->setParent(this);
    verticalScrollBar()->setStyle(bands);
    horizontalScrollBar()->setStyle(bands);
    new ScrollBarStacking(*this);
    // A handler that changes the counts has the view lay its cells out anew once it returns,
    // not from a zero-delay timer after the frame: the new shape and the cells written then
    // reach the screen in one frame, not as a frame of headers and labels and then one of cells.
    connect(&RunningHandlers::instance(), &RunningHandlers::allReturned, this,
            [this] { executeDelayedItemsLayout(); });
    for (QAction* action : {history_->undoAction(), history_->redoAction()}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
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

TStringGrid::UpdateScope::UpdateScope(TStringGrid& grid) : model_(grid.model_) {
    model_->beginUpdate();
}

TStringGrid::UpdateScope::~UpdateScope() {
    if (model_)
        model_->endUpdate();
}

TStringGrid::ChangeRecording::ChangeRecording(TStringGrid& grid)
    : grid_(grid), recording_(!grid.model_->writeLogged()), before_(grid.counts()) {
    if (!recording_)
        return;
    if (grid.editedCell_)
        grid.settleEdit(grid.editorOn(*grid.editedCell_));
    grid_.model_->setWriteLog(&writes_);
}

TStringGrid::ChangeRecording::~ChangeRecording() {
    if (recording_)
        grid_.model_->setWriteLog(nullptr);
}

void TStringGrid::ChangeRecording::takeWhole(const QRect& block) {
    if (!recording_)
        return;
    block_ = GridChange::Block::of(block, *grid_.model_);
    grid_.model_->setWriteLog(&writes_, block);
}

GridChange TStringGrid::ChangeRecording::finish() {
    if (!std::exchange(recording_, false))
        return {before_, before_, {}, {}, *grid_.model_};
    grid_.model_->setWriteLog(nullptr);
    return {before_, grid_.counts(), std::move(writes_), std::move(block_), *grid_.model_};
}

void TStringGrid::keepStep(GridChange change) {
    if (!change.isEmpty())
        history_->push(std::make_unique<GridStep>(*this, std::move(change)));
}

QWidget* TStringGrid::editorOn(QPoint cell) const {
    return indexWidget(model_->index(cell.y() - FixedRows(), cell.x() - FixedCols()));
}

void TStringGrid::settleEdit(QWidget* editor) {
    auto* cellEditor = dynamic_cast<CellEditor*>(editor);
    if (!editedCell_ || !cellEditor)
        return;
    const GridChange::Counts shape = counts();
    keepStep({shape,
              shape,
              {{editedCell_->x(), editedCell_->y(), cellEditor->takeTextBeforeEdit()}},
              {},
              *model_});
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
    // A click on the current cell edits at once rather than after the double-click interval, in
    // which Qt would drop the keys typed; a double click that follows finds the editor open.
    if (trigger == SelectedClicked && editTriggers().testFlag(SelectedClicked))
        trigger = AllEditTriggers;
    if (!QTableView::edit(index, trigger, event))
        return false;
    // A reset of the model closes an editor without closeEditor: the cell is the open editor's.
    if (state() == EditingState && !(editedCell_ && editorOn(*editedCell_)))
        editedCell_ = QPoint(index.column() + FixedCols(), index.row() + FixedRows());
    return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // An open editor has the focus and so keeps its own copy and paste of the text in it; keys it
    // leaves come here, so only a paste is recorded.
    if (event->matches(QKeySequence::Paste)) {
        ChangeRecording paste(*this);
        pasteCellsFromClipboard(*this, paste);
        keepStep(paste.finish());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyCellsToClipboard(*this);
        return;
    }
    // Enter opens the editor as F2 does; while editing, the editor's own Enter closes it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && edit(currentIndex(), EditKeyPressed, event))
        return;
    QTableView::keyPressEvent(event);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // Qt takes a double click whose first press this view did not see on the cell as a press
    // only; a double click asks for the editor all the same.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && state() != EditingState)
        edit(index, DoubleClicked, event);
}

void TStringGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const QHeaderView& across = *horizontalHeader();
    const QHeaderView& down = *verticalHeader();
    if (across.count() == 0 || down.count() == 0)
        return;
    // The lines of the cells in the part repainted, which ends at the last cell.
    const QRect area = event->rect().intersected(
        QRect(0, 0, across.length() - across.offset(), down.length() - down.offset()));
    if (area.isEmpty())
        return;
    const int firstColumn = across.visualIndexAt(area.left());
    const int lastColumn = std::max(across.visualIndexAt(area.right()), firstColumn);
    const int firstRow = down.visualIndexAt(area.top());
    const int lastRow = std::max(down.visualIndexAt(area.bottom()), firstRow);
    QPainter painter(viewport());
    GridLines lines(painter, gridLineColour(*this));
    for (int row = firstRow; row <= lastRow; ++row)
        lines.horizontal(rowViewportPosition(row) + rowHeight(row) - 1, area.left(), area.right());
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int left = columnViewportPosition(column);
        lines.vertical(isRightToLeft() ? left : left + columnWidth(column) - 1, area.top(),
                       area.bottom());
    }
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
    settleEdit(editor);
    editedCell_.reset();
    QTableView::closeEditor(editor, leaves ? QAbstractItemDelegate::NoHint : hint);
    if (leaves)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}
