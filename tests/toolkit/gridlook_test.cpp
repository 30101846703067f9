#include "namedcase.h"
#include "toolkit/gridlines.h"
#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct LookCase : NamedCase {
    const char* style;
    qreal devicePixelRatio;
};

// A run of pixels of one colour along a scan line.
struct ColourRun {
    QRgb colour;
    int length;
};

// The grid of the window at start, drawn whole under a style at a scale.
class GridLook : public ::testing::TestWithParam<LookCase> {
public:
    void SetUp() override {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(GetParam().style),
                                            Qt::CaseInsensitive))
            GTEST_SKIP() << "no style " << GetParam().style << " here";
        formerStyle = QApplication::style()->name();
        QApplication::setStyle(QString::fromLatin1(GetParam().style));
        grid = std::make_unique<TStringGrid>();
        grid->setRowCount(6);
        grid->setColCount(5);
        grid->setCells(0, 0, u"A[i,j]"_qs);
        for (int i = 1; i <= 5; ++i)
            grid->setCells(0, i, QString::number(i));
        for (int j = 1; j <= 4; ++j)
            grid->setCells(j, 0, QString::number(j));
        grid->resize(353, 169);
        grid->show();
        QCoreApplication::processEvents();
        const qreal ratio = GetParam().devicePixelRatio;
        image = QImage(grid->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        grid->render(&image);
        lineWidth = std::max(1, static_cast<int>(std::lround(ratio)));
    }

    void TearDown() override {
        grid.reset();
        if (!formerStyle.isEmpty())
            QApplication::setStyle(formerStyle);
    }

    // The device pixel under the logical point of the grid.
    int device(int logical) const {
        return static_cast<int>(logical * GetParam().devicePixelRatio);
    }

    // Runs of colour along device row y (or column x) between the device pixels where logical
    // `from` and `to` fall, as a widget's edges do: rounded.
    std::vector<ColourRun> runs(bool across, int at, int from, int to) const {
        const qreal ratio = GetParam().devicePixelRatio;
        std::vector<ColourRun> found;
        for (int p = qRound(from * ratio); p < qRound(to * ratio); ++p) {
            const QRgb colour = across ? image.pixel(p, device(at)) : image.pixel(device(at), p);
            if (!found.empty() && found.back().colour == colour)
                ++found.back().length;
            else
                found.push_back({colour, 1});
        }
        return found;
    }

    // Along a scan line through fixed cells away from their texts: the button face, broken only
    // by grid lines of one width, one at each cell's edge.
    void expectFaceAndLines(bool across, int at, int from, int to, int lines) const {
        const QRgb face = grid->palette().color(QPalette::Button).rgb();
        const QRgb line = gridLineColour(*grid).rgb();
        int linesSeen = 0;
        for (const ColourRun& run : runs(across, at, from, to)) {
            if (run.colour == line) {
                ++linesSeen;
                EXPECT_EQ(run.length, lineWidth);
            } else {
                EXPECT_EQ(run.colour, face)
                    << "a run of " << run.length << " pixels of #" << std::hex << run.colour;
            }
        }
        EXPECT_EQ(linesSeen, lines);
    }

    QString formerStyle;
    std::unique_ptr<TStringGrid> grid;
    QImage image;
    int lineWidth = 1;
};

TEST_P(GridLook, TheHeaderRowIsButtonFaceWithALineAfterEachCell) {
    const QRect row = grid->horizontalHeader()->geometry();
    // Above the texts, from the corner's left edge to the last column's right edge.
    expectFaceAndLines(true, row.top() + 3, grid->verticalHeader()->x(),
                       row.left() + grid->horizontalHeader()->length(), 5);
}

TEST_P(GridLook, TheHeaderColumnIsButtonFaceWithALineAfterEachCell) {
    const QRect column = grid->verticalHeader()->geometry();
    // Right of the numbers, from the corner's top edge to the last row's bottom edge.
    expectFaceAndLines(false, column.right() - 3, grid->horizontalHeader()->y(),
                       column.top() + grid->verticalHeader()->length(), 6);
}

// Across the cells of row 2 and down the cells of column 2: lines of one width at each edge,
// the header column's and row's too.
TEST_P(GridLook, LinesBetweenTheCellsHaveOneWidth) {
    const QRect cells = grid->viewport()->geometry();
    const QRgb line = gridLineColour(*grid).rgb();
    for (const bool across : {true, false}) {
        SCOPED_TRACE(across ? "across row 2" : "down column 2");
        const std::vector<ColourRun> found =
            across ? runs(true, cells.top() + 25 + 12, 0, cells.left() + 4 * 65)
                   : runs(false, cells.left() + 65 + 40, 0, cells.top() + 5 * 25);
        int lines = 0;
        for (const ColourRun& run : found)
            if (run.colour == line) {
                ++lines;
                EXPECT_EQ(run.length, lineWidth);
            }
        EXPECT_EQ(lines, across ? 5 : 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, GridLook,
                         ::testing::Values(LookCase{{"WindowsVista"}, "windowsvista", 1.0},
                                           LookCase{{"WindowsVistaAt150"}, "windowsvista", 1.5},
                                           LookCase{{"Windows"}, "windows", 1.0},
                                           LookCase{{"WindowsAt150"}, "windows", 1.5},
                                           LookCase{{"WindowsAt200"}, "windows", 2.0},
                                           LookCase{{"Fusion"}, "fusion", 1.0},
                                           LookCase{{"FusionAt125"}, "fusion", 1.25},
                                           LookCase{{"FusionAt150"}, "fusion", 1.5},
                                           LookCase{{"FusionAt200"}, "fusion", 2.0}),
                         caseName);

} // namespace
