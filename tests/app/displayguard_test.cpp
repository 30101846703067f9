// The start on X11 and Wayland: what the program says when no platform starts, and Qt's messages
// held while the application object is made and passed on after.
#include "displayguard.h"
#include "namedcase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Only type, category and text are filled in; the fields between stay empty because the expected
// reports are built from category and text alone.
KeptQtMessage qtSays(const char* category, const char* text, QtMsgType type = QtWarningMsg) {
    return {type, {}, 0, {}, category, QString::fromUtf8(text)};
}

// Qt's messages as Qt 6.4 gives them when a platform fails, the fatal one last; Qt prints each
// after its category, but for the default one and none.
const KeptQtMessage x11CannotConnect = qtSays("qt.qpa.xcb", "could not connect to display :7731");
const KeptQtMessage x11Failed =
    qtSays("qt.qpa.plugin",
           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
           "was found.",
           QtInfoMsg);
// No category here and the default one in noPlatform: in either case the report shows the text
// without a prefix.
const KeptQtMessage waylandCannotConnect =
    qtSays("", "Failed to create wl_display (No such file or directory)", QtCriticalMsg);
const KeptQtMessage waylandFailed =
    qtSays("qt.qpa.plugin",
           "Could not load the Qt platform plugin \"wayland\" in \"\" even though "
           "it was found.",
           QtInfoMsg);
const KeptQtMessage waylandMissing =
    qtSays("qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\" in \"\"");
// The text ends in a line break of its own, so in a report that quotes it a blank line follows.
const KeptQtMessage noPlatform =
    qtSays("default",
           "This application failed to start because no Qt platform plugin could be "
           "initialized. Reinstalling the application may fix this problem.\n",
           QtFatalMsg);

// NamedCase is a base class, so each case opens with inner braces around its name. An empty
// display string means that no such display is named.
struct FailureCase : NamedCase {
    std::vector<KeptQtMessage> messages;
    const char* x11Display;
    const char* waylandDisplay;
    // Held without its line break, which the test adds.
    QString firstLine;
    bool qtLinesFollow;
};

class StartFailure : public ::testing::TestWithParam<FailureCase> {};

// The expected report is the first line alone when the display is to blame, else that line
// followed by each kept message in order, as category, colon and text.
TEST_P(StartFailure, BlamesTheDisplayOnlyWhereQtCouldNotConnect) {
    const FailureCase& row = GetParam();
    const QString report = StartFailureReport(QStringLiteral("matrix"), row.messages,
                                              QString::fromUtf8(row.x11Display),
                                              QString::fromUtf8(row.waylandDisplay));

    QString expected = row.firstLine + u'\n';
    if (row.qtLinesFollow)
        for (const KeptQtMessage& message : row.messages)
            expected += (message.category.empty() || message.category == "default"
                             ? QString()
                             : QString::fromStdString(message.category) + QStringLiteral(": ")) +
                        message.text + u'\n';
    // Compared as UTF-8 strings, which a failure prints as readable text.
    EXPECT_EQ(report.toStdString(), expected.toStdString());
}

// Ends in a space because each case appends the part in brackets.
const QString noDisplay =
    QStringLiteral("matrix: не удалось подключиться к дисплею, окно не может быть показано ");
const QString noPlatformLine = QStringLiteral(
    "matrix: не удалось запустить платформу Qt, окно не может быть показано; Qt сообщает:");

// The display is blamed when each platform that failed also said it could not connect. In
// NeitherDisplayThere both x11Failed and waylandFailed have their connection message, so one line
// is enough; in X11PluginNotLoading x11Failed comes without one, so Qt's own lines follow. The
// brackets name just the variables that have a value, or ask for one when both are empty.
INSTANTIATE_TEST_SUITE_P(
    ProgramStart, StartFailure,
    ::testing::Values(
        FailureCase{{"NoDisplayNamed"},
                    {x11CannotConnect, x11Failed, noPlatform},
                    "",
                    "",
                    noDisplay + "(задайте DISPLAY или WAYLAND_DISPLAY)",
                    false},
        FailureCase{{"X11DisplayNotThere"},
                    {x11CannotConnect, x11Failed, noPlatform},
                    ":7731",
                    "",
                    noDisplay + "(DISPLAY=:7731)",
                    false},
        FailureCase{{"WaylandDisplayNotThere"},
                    {waylandCannotConnect, waylandFailed, x11CannotConnect, x11Failed, noPlatform},
                    "",
                    "wayland-9",
                    noDisplay + "(WAYLAND_DISPLAY=wayland-9)",
                    false},
        FailureCase{{"NeitherDisplayThere"},
                    {waylandCannotConnect, waylandFailed, x11CannotConnect, x11Failed, noPlatform},
                    ":1",
                    "wayland-0",
                    noDisplay + "(DISPLAY=:1, WAYLAND_DISPLAY=wayland-0)",
                    false},
        // The Wayland plugin is missing: X11 without its display is not the whole story.
        FailureCase{{"WaylandSessionWithoutItsPlugin"},
                    {waylandMissing, x11CannotConnect, x11Failed, noPlatform},
                    "",
                    "wayland-0",
                    noPlatformLine,
                    true},
        // Wayland without its display, X11 without its library: not the display alone.
        FailureCase{{"WaylandNotThereAndX11PluginNotLoading"},
                    {waylandCannotConnect, waylandFailed, x11Failed, noPlatform},
                    ":0",
                    "wayland-9",
                    noPlatformLine,
                    true},
        // The X11 plugin found but its library not loading: the display was never tried.
        FailureCase{
            {"X11PluginNotLoading"}, {x11Failed, noPlatform}, ":0", "", noPlatformLine, true},
        FailureCase{{"PlatformMissing"},
                    {qtSays("qt.qpa.plugin", "Could not find the Qt platform plugin \"vnc2\" in "
                                             "\"\""),
                     noPlatform},
                    ":0",
                    "",
                    noPlatformLine,
                    true},
        FailureCase{{"OtherFatalMessage"},
                    {qtSays("default", "Out of memory", QtFatalMsg)},
                    ":0",
                    "",
                    noPlatformLine,
                    true}),
    caseName);

// Catches Qt's messages as the handler the guard stands in front of, from any thread.
class HeldMessages : public ::testing::Test {
protected:
    // Installed before a test makes its guard, so that the guard finds capture in place and passes
    // messages on to it.
    HeldMessages() { previous_ = qInstallMessageHandler(capture); }
    ~HeldMessages() override {
        // The handler is taken out first, so later messages no longer reach the list being
        // cleared. The list is static and would otherwise carry one test's messages into the next.
        qInstallMessageHandler(previous_);
        captured().clear();
    }

    // Returns a copy made under the lock, so a test can read it while other threads still speak.
    static std::vector<QString> passedOn() {
        const std::scoped_lock lock(captureLock());
        return captured();
    }

    // Static because Qt takes a plain function pointer; that is also why the lock and the list are
    // static.
    static void capture(QtMsgType, const QMessageLogContext&, const QString& text) {
        const std::scoped_lock lock(captureLock());
        captured().push_back(text);
    }

private:
    static std::mutex& captureLock() {
        static std::mutex lock;
        return lock;
    }
    static std::vector<QString>& captured() {
        static std::vector<QString> messages;
        return messages;
    }
    QtMessageHandler previous_;
};

TEST_F(HeldMessages, ArePassedOnInOrderOnceOpened) {
    DisplayGuard guard("/usr/bin/matrix");
    qWarning("first");
    qCritical("second");
    EXPECT_TRUE(passedOn().empty());

    guard.Opened();
    EXPECT_EQ(passedOn(),
              (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(HeldMessages, GoTheirUsualWayAfterwards) {
    {
        DisplayGuard guard("/usr/bin/matrix");
        guard.Opened();
        qWarning("opened");
        qWarning("again");
    }
    qWarning("ended");
    EXPECT_EQ(passedOn(), (std::vector<QString>{QStringLiteral("opened"), QStringLiteral("again"),
                                                QStringLiteral("ended")}));
    // The guard's handler is gone, not left forwarding.
    const QtMessageHandler inPlace = qInstallMessageHandler(capture);
    // qInstallMessageHandler returns the handler it replaces, so this shows that capture was back
    // in place once the guard ended.
    EXPECT_EQ(inPlace, &capture);
}

TEST_F(HeldMessages, ArePassedOnWhenTheGuardEndsUnopened) {
    {
        DisplayGuard guard("/usr/bin/matrix");
        qWarning("held");
    }
    EXPECT_EQ(passedOn(), std::vector<QString>{QStringLiteral("held")});
}

// Qt's threads (the X11 event reader among them) speak before and while the guard opens: each
// message is passed on once, and each thread's in the order it gave them.
TEST_F(HeldMessages, OfOtherThreadsArePassedOnOnceAndInOrder) {
    constexpr int threads = 4;
    constexpr int perThread = 5000;
    std::atomic<int> spoken = 0;
    std::vector<std::thread> speakers;
    // Made before the first thread starts, so that the earliest messages meet the guard.
    DisplayGuard guard("/usr/bin/matrix");
    for (int thread = 0; thread < threads; ++thread)
        speakers.emplace_back([thread, &spoken] {
            for (int index = 0; index < perThread; ++index) {
                qWarning("%d %d", thread, index);
                // Counted after the call, so a counted message has already been handed over.
                ++spoken;
            }
        });
    // Waits until 5000 of the 20000 messages have been given, so that the guard has messages to
    // pass on and is likely to open while the threads still speak.
    while (spoken < threads * perThread / 4)
        std::this_thread::yield();
    guard.Opened();
    // Joined before anything is asserted: a failed ASSERT returns at once, and destroying a thread
    // not yet joined would end the program.
    for (std::thread& speaker : speakers)
        speaker.join();

    const std::vector<QString> messages = passedOn();
    ASSERT_EQ(messages.size(), std::size_t{threads * perThread});
    std::vector<int> next(threads, 0);
    for (const QString& message : messages) {
        const int thread = message.section(u' ', 0, 0).toInt();
        // The message "2 17" must come when next[2] is 17, which then becomes 18. Threads may mix,
        // but with the total fixed above, a lost, doubled or reordered message breaks the count.
        ASSERT_EQ(message.section(u' ', 1, 1).toInt(), next[std::size_t(thread)]++) << thread;
    }
}

} // namespace
