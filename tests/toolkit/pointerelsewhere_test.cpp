#include "namedcase.h"
#include "toolkit/pointerelsewhere.h"

#include <QCursor>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the enter events a widget is sent.
class EnterCounter : public QObject {
public:
    int entered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        entered += event->type() == QEvent::Enter;
        return false;
    }
};

// A window with a button, a panel, and a hidden control to its right whose place the panel's
// right end reaches into.
class PointerElsewhereTest : public ::testing::Test {
public:
    void SetUp() override {
        window.resize(400, 200);
        button.setGeometry(10, 10, 80, 30);
        panel.setGeometry(10, 100, 200, 60);
        control.setGeometry(180, 120, 80, 30);
        control.hide();
        control.installEventFilter(&enters);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The pointer moved to pos in the window, as the window system reports it: through the
    // window, which tells the widgets it enters and leaves.
    void pointAt(QPoint pos) {
        QCursor::setPos(window.mapToGlobal(pos));
        QTest::mouseMove(window.windowHandle(), pos);
        QCoreApplication::processEvents();
    }

    QWidget window;
    QWidget button{&window};
    QWidget panel{&window};
    QWidget control{&window};
    EnterCounter enters;
};

struct PointerCase : NamedCase {
    QPoint pointer;
    bool askedNothing;
    int entered;
};

class PointerElsewhereCases : public PointerElsewhereTest,
                              public ::testing::WithParamInterface<PointerCase> {};

// Shown under the pointer, the control hears that the pointer entered it; where the pointer is
// known to be clear of it, Qt asks nothing (the scope holds the grab, which keeps Qt from asking).
TEST_P(PointerElsewhereCases, AsksWhereThePointerIsOnlyWhereItMayBeOverAControl) {
    pointAt(GetParam().pointer);
    fprintf(stderr, "DBG window %d button %d panel %d\n", window.underMouse(), button.underMouse(),
            panel.underMouse());
    {
        const PointerElsewhere switching({&control});
        EXPECT_EQ(QWidget::mouseGrabber() != nullptr, GetParam().askedNothing);
        control.show();
    }
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the grab outlived the scope";
    EXPECT_EQ(enters.entered, GetParam().entered);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerElsewhereCases,
    ::testing::Values(PointerCase{{"onAButtonClearOfTheControl"}, {20, 20}, true, 0},
                      PointerCase{
                          {"onTheWindowsGroundWhereTheControlAppears"}, {240, 135}, false, 1},
                      PointerCase{{"onAPanelReachingUnderTheControl"}, {30, 130}, false, 0}),
    caseName);

// A grab someone else holds stays theirs.
TEST_F(PointerElsewhereTest, LeavesAnotherGrabAlone) {
    pointAt({20, 20});
    button.grabMouse();
    {
        const PointerElsewhere switching({&control});
        control.show();
    }
    EXPECT_EQ(QWidget::mouseGrabber(), &button);
    button.releaseMouse();
}

} // namespace
