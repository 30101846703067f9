/*
 * Brings up the program's window for a test and drives it through simulated keys, clicks and
 * direct writes to grid cells. The constructor collects Qt's messages only while the form is being
 * created, then shows the form and waits for it to become active, since focus and key tests depend
 * on that. The destructor deletes the form and clears Form1. The helpers reach the controls
 * through Form1 at each call, so they need a living fixture.
 */
#include "windowfixture.h"

#include <QAbstractButton>

namespace {

// A Qt message handler is a plain function and can capture nothing, so it finds its list here.
// Null means that nothing is collected.
QStringList* warningsSink = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (warningsSink && type != QtDebugMsg && type != QtInfoMsg)
        *warningsSink << message;
}

} // namespace

WindowFixture::WindowFixture() {
    warningsSink = &creationWarnings;
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    static_cast<TApplication*>(qApp)->CreateForm(Form1);
    qInstallMessageHandler(previous);
    warningsSink = nullptr;
    Form1->show();
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
}

WindowFixture::~WindowFixture() {
    delete Form1;
    Form1 = nullptr;
}

FormControls controls() {
    return FormControls(*Form1);
}

void expectView(View view) {
    const FormControls window = controls();
    const bool matrix = view == View::Matrix;
    for (const QWidget* control :
         {static_cast<QWidget*>(window.Label4), static_cast<QWidget*>(window.Edit2),
          static_cast<QWidget*>(window.Label5), static_cast<QWidget*>(window.Edit3)})
        EXPECT_EQ(!control->isHidden(), matrix) << control->objectName().toStdString();
    EXPECT_EQ(!window.Label7->isHidden(), !matrix);
    EXPECT_EQ(!window.Label8->isHidden(), !matrix);
}

int WindowFixture::failureReports() const {
    return static_cast<int>(
        std::count_if(reports.shown().begin(), reports.shown().end(),
                      [](const ShownBox& box) { return box.text == u"Некорректные данные!"; }));
}

void WindowFixture::type(WindowedLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    // keyClicks() with an empty text sends no key and would leave the old text selected but in
    // place, so Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Delete);
    else
        QTest::keyClicks(&edit, text);
}

void WindowFixture::click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

// The headers take row 0 and column 0, and setCells() wants the column first: rows[1][2] goes to
// cell (3, 2). Cells outside the given rows keep their texts.
void WindowFixture::setMatrix(const Rows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid().setCells(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
}

Rows WindowFixture::matrix(int rows, int cols) const {
    const TStringGrid& grid = *controls().StringGrid1;
    Rows cells(static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            cells[static_cast<std::size_t>(r - 1)].push_back(grid.Cells(c, r));
    return cells;
}

QStringList WindowFixture::headerRow() const {
    const TStringGrid& grid = *controls().StringGrid1;
    QStringList texts;
    for (int c = 1; c < grid.ColCount(); ++c)
        texts << grid.Cells(c, 0);
    return texts;
}

QStringList WindowFixture::headerColumn() const {
    const TStringGrid& grid = *controls().StringGrid1;
    QStringList texts;
    for (int r = 1; r < grid.RowCount(); ++r)
        texts << grid.Cells(0, r);
    return texts;
}
