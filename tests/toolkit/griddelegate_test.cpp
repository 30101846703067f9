#include "namedcase.h"
#include "toolkit/stringgrid.h"

#include <QDir>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// A text no cell can show whole, in digits, letters and marks.
QString longMixedText() {
    return QStringLiteral("12 abc Щж ").repeated(300);
}

struct PaintCase : NamedCase {
    // Writes cells, selects, focuses: done to both grids alike.
    std::function<void(TStringGrid&)> arrange;
    int fontPixels;
    qreal devicePixelRatio;
};

// Two grids in one state, the toolkit's and one drawn by Qt's own item delegate, whose
// drawing is the style's: the cells must look the same.
class GridPaintTest : public ::testing::TestWithParam<PaintCase> {
public:
    void SetUp() override {
        for (TStringGrid* grid : {&ours, &styles}) {
            QFont font = grid->font();
            font.setPixelSize(GetParam().fontPixels);
            grid->setFont(font);
            grid->resize(353, 169);
            grid->show();
        }
        styles.setItemDelegate(new QStyledItemDelegate(&styles));
    }

    QImage painted(TStringGrid& grid) const {
        QCoreApplication::processEvents();
        const qreal ratio = GetParam().devicePixelRatio;
        QImage image(grid.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        grid.viewport()->render(&image);
        return image;
    }

    TStringGrid ours;
    TStringGrid styles;
};

TEST_P(GridPaintTest, CellsLookAsTheStyleDrawsThem) {
    // One after the other, as each takes the focus from the other.
    GetParam().arrange(styles);
    const QImage expected = painted(styles);
    GetParam().arrange(ours);
    const QImage actual = painted(ours);
    if (actual != expected) {
        const QString stem = QDir::temp().filePath(QString::fromLatin1(GetParam().name));
        expected.save(stem + u"-style.png"_qs);
        actual.save(stem + u"-toolkit.png"_qs);
        ADD_FAILURE() << "pictures kept as " << stem.toStdString() << "-{style,toolkit}.png";
    }
}

void fillTexts(TStringGrid& grid) {
    const QString texts[] = {u"-50"_qs, u"7"_qs,       u"2147483647"_qs,    u"Некорректные"_qs,
                             u""_qs,    u"שלום 12"_qs, u"e\u0301\u0301"_qs, u"\U0001F600x"_qs};
    int next = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col)
            grid.setCells(col, row, texts[next++ % std::size(texts)]);
}

void selectBlock(TStringGrid& grid) {
    fillTexts(grid);
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(0, 1), grid.model()->index(2, 3)),
        QItemSelectionModel::ClearAndSelect);
}

void focusCurrentCell(TStringGrid& grid) {
    fillTexts(grid);
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
}

void longTexts(TStringGrid& grid) {
    grid.setCells(1, 1, longMixedText());
    grid.setCells(2, 1, QString(5000, u'4'));
    grid.setCells(1, 2, u"1\n2"_qs);
    grid.setCells(2, 2, QString(3000, u'\u0301'));
    grid.selectionModel()->select(grid.model()->index(1, 0), QItemSelectionModel::Select);
}

// Wider than a cell but no longer than what a cell lays out: which end of a right-to-left run
// shows at the left depends on all of it.
void longRightToLeftTexts(TStringGrid& grid) {
    grid.setCells(1, 1, u"שלום 12 "_qs.repeated(12));
    grid.setCells(2, 1, u"12 مرحبا "_qs.repeated(10));
    grid.setCells(3, 1, u"abc "_qs.repeated(20) + u"שלום"_qs.repeated(10));
}

INSTANTIATE_TEST_SUITE_P(
    States, GridPaintTest,
    ::testing::Values(PaintCase{{"ShortTexts"}, fillTexts, 11, 1.0},
                      PaintCase{{"SelectedBlock"}, selectBlock, 11, 1.0},
                      PaintCase{{"FocusedCurrentCell"}, focusCurrentCell, 11, 1.0},
                      PaintCase{{"LongTexts"}, longTexts, 11, 1.0},
                      PaintCase{{"LargerFont"}, selectBlock, 13, 1.0},
                      PaintCase{{"LargestFont"}, focusCurrentCell, 17, 1.0},
                      PaintCase{{"LongRightToLeftTexts"}, longRightToLeftTexts, 11, 1.0},
                      PaintCase{{"OtherFonts"}, selectBlock, 12, 1.0},
                      PaintCase{{"SmallFont"}, longTexts, 9, 1.0},
                      PaintCase{{"HighDpiSelected"}, selectBlock, 11, 2.0},
                      PaintCase{{"HighDpiFocused"}, focusCurrentCell, 11, 2.0},
                      PaintCase{{"HighDpiLongTexts"}, longTexts, 11, 2.0}),
    caseName);

// Qt's own delegate would lay out the whole megabyte at every frame; the beginning of it is
// what shows.
TEST(GridPaint, AHugeTextLooksAsItsBeginning) {
    TStringGrid huge;
    TStringGrid beginning;
    const QString text = u"7 Щж"_qs.repeated(250'000);
    for (TStringGrid* grid : {&huge, &beginning}) {
        grid->resize(353, 169);
        grid->show();
        grid->setCells(2, 1, grid == &huge ? text : text.first(1000));
        grid->selectionModel()->select(grid->model()->index(0, 1), QItemSelectionModel::Select);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(huge.viewport()->grab().toImage(), beginning.viewport()->grab().toImage());
    EXPECT_EQ(huge.Cells(2, 1), text);
}

// What a view would size a column by: Qt's own delegate's hint for a text the cell holds
// whole, and for the beginning of one too long to lay out at every call.
TEST(GridDelegate, SizeHintsFitShortTextsAndStayBoundedForHugeOnes) {
    TStringGrid grid;
    TStringGrid qts;
    qts.setItemDelegate(new QStyledItemDelegate(&qts));
    const QString huge(1'000'000, u'4');
    const QString texts[] = {u"12345"_qs, u"Некорректные данные!"_qs, huge};
    for (int col = 0; col < static_cast<int>(std::size(texts)); ++col) {
        grid.setCells(col + 1, 1, texts[col]);
        qts.setCells(col + 1, 1, texts[col] == huge ? huge.first(256) : texts[col]);
    }
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.widget = &grid;
    option.rect = grid.visualRect(grid.model()->index(0, 0));
    for (int col = 0; col < static_cast<int>(std::size(texts)); ++col)
        EXPECT_EQ(grid.itemDelegate()->sizeHint(option, grid.model()->index(0, col)),
                  qts.itemDelegate()->sizeHint(option, qts.model()->index(0, col)))
            << col;
}

} // namespace
