#include "toolkit/form.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(Form, ColourHoldsRedInItsLowestByte) {
    TForm form;
    form.setColor(0x00C08040);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0x40, 0x80, 0xC0));
    EXPECT_EQ(form.Color(), 0x00C08040);
}

TEST(Form, CentredOnTheDesktopAtFirstShowOnly) {
    TForm form;
    form.resize(300, 200);
    form.show();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_LE((form.frameGeometry().center() - desktop.center()).manhattanLength(), 2);

    form.hide();
    form.move(desktop.topLeft() + QPoint(10, 10));
    form.show();
    EXPECT_EQ(form.pos(), desktop.topLeft() + QPoint(10, 10));
}

TEST(Form, LargerThanTheDesktopStaysAtItsTopLeftCorner) {
    TForm form;
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    form.resize(desktop.size() * 2);
    form.show();
    EXPECT_GE(form.frameGeometry().left(), desktop.left());
    EXPECT_GE(form.frameGeometry().top(), desktop.top());
}

TEST(Form, OnCreateIsRaisedByDoCreateOnly) {
    TForm form;
    int created = 0;
    QObject::connect(&form, &TForm::OnCreate, [&](TObject* sender) {
        EXPECT_EQ(sender, &form);
        ++created;
    });
    form.show();
    EXPECT_EQ(created, 0);
    form.DoCreate();
    EXPECT_EQ(created, 1);
}

} // namespace
