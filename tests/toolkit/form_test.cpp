/*
 * Checks TForm's colour format, its placing on the desktop and its creation event. The first show
 * centres the form, later shows leave it where it was moved, and a form too large to centre keeps
 * its top left corner on the desktop. An event filter records the geometry at the making of the
 * native window, to tell a window made in place from one moved afterwards.
 */
#include "toolkit/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Form, ColourHoldsRedInItsLowestByte) {
    TForm form;
    // From the lowest byte up: red 0x40, green 0x80, blue 0xC0.
    form.setColor(0x00C08040);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0x40, 0x80, 0xC0));
    EXPECT_EQ(form.Color(), 0x00C08040);
}

TEST(Form, CentredOnTheDesktopAtFirstShowOnly) {
    TForm form;
    form.resize(300, 200);
    form.show();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Allows for the rounding of the two centres.
    EXPECT_LE((form.frameGeometry().center() - desktop.center()).manhattanLength(), 2);

    form.hide();
    form.move(desktop.topLeft() + QPoint(10, 10));
    form.show();
    EXPECT_EQ(form.pos(), desktop.topLeft() + QPoint(10, 10));
}

// Where the window stood as the platform made it.
class GeometryAtMaking : public QObject {
public:
    std::optional<QRect> geometry;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first making counts; returning false lets the form handle the event as usual.
        if (event->type() == QEvent::WinIdChange && !geometry)
            geometry = static_cast<QWidget*>(watched)->geometry();
        return false;
    }
};

// A window made by its first show is made centred, as a move after the making costs X11 round
// trips before the first frame; one made before it is centred at that show all the same.
TEST(Form, CentredWhetherMadeByItsFirstShowOrBefore) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (const bool madeBefore : {false, true}) {
        SCOPED_TRACE(madeBefore ? "made before" : "made by the show");
        TForm form;
        form.resize(300, 200);
        GeometryAtMaking made;
        form.installEventFilter(&made);
        // Asking for the window id forces the native window into being before the show.
        if (madeBefore)
            form.winId();
        form.show();
        EXPECT_LE((form.frameGeometry().center() - desktop.center()).manhattanLength(), 2);
        ASSERT_TRUE(made.geometry);
        if (!madeBefore) {
            // Equal only if nothing moved the form after its making; a window made earlier is
            // moved by the show, so it is not compared.
            EXPECT_EQ(*made.geometry, form.geometry());
        }
    }
}

TEST(Form, LargerThanTheDesktopStaysAtItsTopLeftCorner) {
    TForm form;
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Plain centring would put a form of width 2000 on a desktop from 0 to 1000 at -500.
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
