/*
 * Compares the window as it stands right after creation with fixed expected values: its settings,
 * its controls against one table, the grid's headers and cells, the focus and the Tab order.
 * GoogleTest builds a new fixture, and so a new window, for each fixture test, so hiding edits or
 * resizing the form in one does not carry over to the next. The last test constructs the form
 * without the fixture, to tell what construction sets from what OnCreate adds.
 */
#include "windowfixture.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

struct ControlAtStart {
    const char* name;
    QRect geometry;
    const char* text; // nullptr for the grid
    bool shown;
};

// In the order the window creates them.
const ControlAtStart controlsAtStart[] = {
    {"Label1",
     {24, 2, 397, 32},
     "Задача 1. Определить кол-во четных элементов в линейном динамическом массиве.",
     true},
    {"Label2", {32, 136, 108, 13}, "Исходный массив, A:", true},
    {"Label3", {32, 96, 94, 13}, "Количество строк:", true},
    {"Label4", {192, 96, 112, 13}, "Количество столбцов:", true},
    {"Label5", {192, 136, 93, 13}, "Номер строки, k =", true},
    {"Label6",
     {24, 40, 428, 32},
     "Задача 2.  Вычислить суммы элементов в столбцах до k-й строки. Полученные суммы вставить "
     "как строку перед k-й строкой.",
     true},
    {"Label7", {24, 336, 139, 13}, "Кол-во четных элементов =", false},
    {"Label8", {176, 336, 9, 13}, "...", true},
    {"StringGrid1", {24, 160, 353, 169}, nullptr, true},
    {"Edit1", {136, 88, 50, 21}, "5", true},
    {"Edit2", {312, 88, 49, 21}, "4", true},
    {"Button1", {396, 160, 75, 25}, "Random", true},
    {"Button4", {396, 241, 75, 25}, "Задача 2", true},
    {"Button3", {396, 280, 75, 25}, "Выход", true},
    {"Edit3", {312, 128, 49, 21}, "3", true},
    {"Button2", {396, 202, 75, 25}, "Задача 1", true},
};

// QWidget has no text() of its own, so each kind that has one is tried in turn. The grid matches
// none of them and would give an empty string; its table row holds nullptr, so it is not asked.
QString textOf(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* edit = qobject_cast<const TEdit*>(&control))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

using WindowAtStart = WindowFixture;

TEST_F(WindowAtStart, WindowSettings) {
    EXPECT_EQ(form().windowTitle(), u"ЛР №6. Применение DLL.");
    EXPECT_EQ(form().size(), QSize(479, 366));
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(128, 255, 255));
    EXPECT_TRUE(form().autoFillBackground());
    EXPECT_EQ(form().font().pixelSize(), 11);
    EXPECT_NE(QFontInfo(form().font()).family(), u"MS Sans Serif"); // stood in for
    EXPECT_TRUE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(creationWarnings.isEmpty()) << creationWarnings.join(u'\n').toStdString();
}

TEST_F(WindowAtStart, CentredOnTheDesktop) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The frame counts, not just the client area. manhattanLength() adds the two offsets, so being
    // off by (1, 1) passes and by (2, 1) fails.
    EXPECT_LE((form().frameGeometry().center() - desktop.center()).manhattanLength(), 2);
}

TEST_F(WindowAtStart, ControlsInOrderWithTheirPlacesTextsAndVisibility) {
    QStringList created;
    // children() lists objects in the order they were added as long as no widget is raised or
    // lowered, so this compares the creation order. Unnamed children and those that are not
    // widgets are left out.
    for (const QObject* child : form().children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            created << child->objectName();
    QStringList expected;
    for (const ControlAtStart& control : controlsAtStart)
        expected << QString::fromUtf8(control.name);
    EXPECT_EQ(created, expected);

    for (const ControlAtStart& control : controlsAtStart) {
        SCOPED_TRACE(control.name);
        const auto* widget = form().findChild<QWidget*>(QString::fromUtf8(control.name));
        ASSERT_NE(widget, nullptr);
        if (qobject_cast<const TLabel*>(widget)) {
            // A label takes the size of its text in the window's font, of the metrics the
            // window is laid out for.
            EXPECT_EQ(widget->pos(), control.geometry.topLeft());
            // Text metrics vary a little between fonts: Label2, expected 108 wide, passes from 106
            // to 110.
            EXPECT_NEAR(widget->width(), control.geometry.width(), 2);
            EXPECT_NEAR(widget->height(), control.geometry.height(), 2);
        } else {
            EXPECT_EQ(widget->geometry(), control.geometry);
        }
        if (control.text) {
            EXPECT_EQ(textOf(*widget), QString::fromUtf8(control.text));
        }
        // isHidden() is the control's own flag, whatever the state of its parent, so it tells a
        // control that was hidden from one whose window is not up.
        EXPECT_EQ(!widget->isHidden(), control.shown);
        EXPECT_EQ(widget->font().pixelSize(),
                  widget == controls().Label1 || widget == controls().Label6 ? 13 : 11);
    }
    EXPECT_TRUE(controls().Label1->font().underline());
    EXPECT_TRUE(controls().Label6->font().underline());
    EXPECT_FALSE(controls().Label2->font().underline());
}

// One header row and one header column surround the matrix, so 5 x 4 values need a grid of 6 rows
// by 5 columns. The values themselves must still be blank, and no failure report may have appeared
// on the way.
TEST_F(WindowAtStart, GridIsSizedAndNumberedByFormCreate) {
    EXPECT_EQ(MatrixRows, 5);
    EXPECT_EQ(MatrixCols, 4);
    EXPECT_EQ(grid().RowCount(), 6);
    EXPECT_EQ(grid().ColCount(), 5);
    EXPECT_EQ(grid().Cells(0, 0), u"A[i,j]");
    EXPECT_EQ(headerRow(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(headerColumn(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    EXPECT_EQ(matrix(5, 4), Rows(5, std::vector<QString>(4)));
    EXPECT_EQ(failureReports(), 0);
}

TEST_F(WindowAtStart, FocusIsInTheGridOnTheFirstCell) {
    EXPECT_EQ(QApplication::focusWidget(), &grid());
    EXPECT_EQ(grid().currentIndex().row(), 0); // model (0, 0) is cell (1, 1)
    EXPECT_EQ(grid().currentIndex().column(), 0);
}

// Notes the focused control before each Tab press, so the first entry is where the focus already
// was. One step more than there are stops shows that the cycle closes on its starting point. Some
// widget must hold the focus at each step, as focusWidget() is dereferenced.
QStringList tabCycle(int steps) {
    QStringList visited;
    for (int step = 0; step < steps; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

// The order is that of creation in controlsAtStart, not of position: Edit3 follows Button3
// although it stands above it. Eight stops and the return to the grid make nine steps.
TEST_F(WindowAtStart, TabVisitsTheControlsInOrder) {
    EXPECT_EQ(tabCycle(9), (QStringList{u"StringGrid1"_qs, u"Edit1"_qs, u"Edit2"_qs, u"Button1"_qs,
                                        u"Button4"_qs, u"Button3"_qs, u"Edit3"_qs, u"Button2"_qs,
                                        u"StringGrid1"_qs}));
}

TEST_F(WindowAtStart, TabSkipsTheEditsHiddenByTheVectorView) {
    // Without these two edits six stops remain, hence seven steps to get back to the grid.
    controls().Edit2->hide();
    controls().Edit3->hide();
    EXPECT_EQ(tabCycle(7),
              (QStringList{u"StringGrid1"_qs, u"Edit1"_qs, u"Button1"_qs, u"Button4"_qs,
                           u"Button3"_qs, u"Button2"_qs, u"StringGrid1"_qs}));
}

TEST_F(WindowAtStart, ResizingMovesNoControl) {
    form().resize(900, 700);
    EXPECT_EQ(grid().geometry(), QRect(24, 160, 353, 169));
    EXPECT_EQ(controls().Button3->geometry(), QRect(396, 280, 75, 25));
}

} // namespace

namespace {

TEST(WindowDescription, ApplyingItRunsNoHandler) {
    // The counts are globals that outlive a form, so an earlier test may have left 5 and 4 in
    // them. Starting from zero makes a write by a handler visible. The grid has its 6 rows
    // already, but its header cells stay blank until OnCreate.
    MatrixRows = 0;
    MatrixCols = 0;
    TForm1 form; // construction alone: OnCreate is raised by the application afterwards
    EXPECT_EQ(MatrixRows, 0);
    EXPECT_EQ(MatrixCols, 0);
    const FormControls controls(form);
    EXPECT_EQ(controls.StringGrid1->RowCount(), 6);
    EXPECT_EQ(controls.StringGrid1->Cells(0, 0), QString());
    EXPECT_EQ(controls.StringGrid1->Cells(0, 1), QString());
    EXPECT_EQ(controls.Edit1->text(), u"5");
}

} // namespace
