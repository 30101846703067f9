/*
 * Pastes a tab-separated block one row and one column larger than the matrix with Ctrl+V, then
 * checks that the surplus is cut off and that headers, sizes, edits, label and visible controls
 * stay as they were. Texts such as 1.1 are not integers, yet storing them must report nothing.
 */
#include "windowfixture.h"

#include <QClipboard>

namespace {

using Clipboard = WindowFixture;

// Six rows of five cells "row.column", one more each way than the matrix has.
QString largerBlock() {
    QStringList lines;
    for (int row = 1; row <= 6; ++row) {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << QStringLiteral("%1.%2").arg(row).arg(col);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

QStringList shownControls() {
    QStringList names;
    // isHidden looks at the control's own flag, so the list does not depend on the window being
    // visible.
    for (const QWidget* control : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            names << control->objectName();
    return names;
}

TEST_F(Clipboard, PastingFillsTheMatrixOnlyAndRunsNoHandler) {
    const QStringList shownBefore = shownControls();
    QGuiApplication::clipboard()->setText(largerBlock());
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();

    Rows pasted(5);
    // Cells are named from 1 but Rows is indexed from 0, so the text 1.1 belongs in pasted[0].
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 4; ++col)
            pasted[row - 1].push_back(QStringLiteral("%1.%2").arg(row).arg(col));
    EXPECT_EQ(matrix(5, 4), pasted);
    EXPECT_EQ(grid().Cells(5, 1), QString()); // beyond the matrix
    EXPECT_EQ(grid().Cells(1, 6), QString());
    EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(headerColumn(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));

    EXPECT_EQ(MatrixRows, 5);
    EXPECT_EQ(MatrixCols, 4);
    EXPECT_EQ(controls().Edit1->text(), u"5");
    EXPECT_EQ(controls().Edit2->text(), u"4");
    EXPECT_EQ(controls().Label8->text(), u"...");
    EXPECT_EQ(shownControls(), shownBefore);
    EXPECT_TRUE(reports.shown().empty());
}

} // namespace
