/*
 * Checks the message boxes that ShowMessage() and ShowException() open: their look, the ways they
 * close and their hold on other windows. The calls block while the box is open, so each test first
 * sets up a ModalWatcher, which sees to the closing and keeps a record of the box to inspect
 * afterwards.
 */
#include "modalwatcher.h"
#include "toolkit/apptitle.h"
#include "toolkit/messages.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ShowMessage, CaptionTextIconAndOneOkButton) {
    ModalWatcher watcher;
    ShowMessage(QStringLiteral("Некорректные данные!"));

    // Stops the test before front() is called on an empty record.
    ASSERT_EQ(watcher.shown().size(), 1u);
    const ShownBox& box = watcher.shown().front();
    EXPECT_EQ(box.title, ApplicationTitle());
    EXPECT_EQ(box.text, u"Некорректные данные!");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{u"OK"_qs});
    EXPECT_EQ(box.defaultButton, u"OK");
    EXPECT_EQ(box.escapeButton, u"OK");
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the horizontal plus the vertical offset, so a box 2 pixels off each way
    // passes and one off by 3 and 2 fails.
    EXPECT_LE((box.geometry.center() - screenCentre).manhattanLength(), 4);
}

// However the box is closed, ShowMessage returns.
struct ClosingWay {
    const char* name;
    ModalWatcher::Closer close;
};

// GoogleTest finds this by argument lookup and names the way of closing in a failure message.
void PrintTo(const ClosingWay& way, std::ostream* out) {
    *out << way.name;
}

class ShowMessageCloses : public ::testing::TestWithParam<ClosingWay> {};

TEST_P(ShowMessageCloses, AndReturns) {
    ModalWatcher watcher;
    watcher.closeWith(GetParam().close);
    ShowMessage(QStringLiteral("x"));
    EXPECT_EQ(watcher.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ShowMessageCloses,
    ::testing::Values(
        ClosingWay{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        ClosingWay{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
        ClosingWay{"Closed", [](QMessageBox& box) { box.close(); }},
        ClosingWay{"OkClicked", [](QMessageBox& box) { box.buttons().front()->click(); }}),
    [](const ::testing::TestParamInfo<ClosingWay>& info) { return info.param.name; });

TEST(ShowMessage, BlocksInputToOtherWindowsWhileOpen) {
    QWidget window;
    window.show();
    // Begins false, so the test also fails if the closer never runs.
    bool windowBlocked = false;
    ModalWatcher watcher;
    watcher.closeWith([&](QMessageBox& box) {
        // Read while the box is still open, since it stops being the active modal widget once
        // closed.
        windowBlocked = QApplication::activeModalWidget() == &box && !window.isActiveWindow();
        box.close();
    });
    ShowMessage(QStringLiteral("x"));
    EXPECT_TRUE(windowBlocked);
}

TEST(ShowException, HasTheErrorIcon) {
    ModalWatcher watcher;
    ShowException(QStringLiteral("boom"));
    ASSERT_EQ(watcher.shown().size(), 1u);
    EXPECT_EQ(watcher.shown().front().icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.shown().front().title, ApplicationTitle());
    EXPECT_EQ(watcher.shown().front().buttons, QStringList{u"OK"_qs});
}

} // namespace
