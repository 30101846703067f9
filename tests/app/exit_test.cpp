/*
 * Ends the event loop by button or by closing the window; each test queues its action with a zero
 * timer first, because Run returns only when the program quits.
 */
#include "windowfixture.h"

#include <QTimer>

namespace {

using Exit = WindowFixture;

TApplication& application() {
    return *static_cast<TApplication*>(qApp);
}

TEST_F(Exit, ByTheExitButtonWithCodeZero) {
    QTimer::singleShot(0, [] { QTest::mouseClick(controls().Button3, Qt::LeftButton); });
    EXPECT_EQ(application().Run(), 0);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(reports.shown().empty()); // no question asked
}

TEST_F(Exit, ByClosingTheWindowWithCodeZero) {
    QTimer::singleShot(0, [] { Form1->close(); });
    EXPECT_EQ(application().Run(), 0);
    EXPECT_FALSE(form().isVisible());
}

} // namespace
