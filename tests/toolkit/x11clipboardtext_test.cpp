#include "toolkit/x11clipboardtext.h"

#include "toolkit/clipboardtext.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include "namedcase.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

std::ostream& operator<<(std::ostream& out, X11ClipboardOutcome outcome) {
    constexpr const char* names[] = {"Fetched",   "Unavailable", "NoOwner",
                                     "OwnedHere", "Refused",     "TimedOut"};
    return out << names[static_cast<int>(outcome)];
}

namespace {

// None but on Qt's X11 platform: its offscreen one answers as X11 too, with no connection.
xcb_connection_t* qtConnection() {
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(std::string_view name) {
    xcb_connection_t* const connection = qtConnection();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return atom->atom;
}

// The clipboard's owner as the X server has it.
xcb_window_t clipboardOwner() {
    xcb_connection_t* const connection = qtConnection();
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atomNamed("CLIPBOARD")), nullptr),
        &std::free);
    return owner->owner;
}

// Notes when Qt dispatches a change of the given property, having taken the time it carries.
class PropertyChangeSeen : public QAbstractNativeEventFilter {
public:
    explicit PropertyChangeSeen(xcb_atom_t property) : property_(property) {
        qGuiApp->installNativeEventFilter(this);
    }
    ~PropertyChangeSeen() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* const event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            static_cast<const xcb_property_notify_event_t*>(message)->atom == property_)
            seen = true;
        return false;
    }

    bool seen = false;

private:
    xcb_atom_t property_;
};

// Qt claims the clipboard with the time of the last event it had from the server. A copy follows a
// key press or a click, so that time is now; here none came, and the server refuses a claim older
// than xclip's last one. A change to a root window's property, which Qt watches, brings it now.
void bringQtTheServersTime() {
    xcb_connection_t* const connection = qtConnection();
    const xcb_atom_t property = atomNamed("MATRIX_TEST_SERVER_TIME");
    const PropertyChangeSeen change(property);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, property,
                        XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection);
    ASSERT_TRUE(QTest::qWaitFor([&change] { return change.seen; }));
}

// Bytes in the most one request can carry to the X server, so the most an owner can write in one
// property: a text longer than that comes over in parts.
qsizetype largestRequestBytes() {
    return qsizetype{4} * xcb_get_maximum_request_length(qtConnection());
}

QByteArray numberBlock(qsizetype bytes) {
    QByteArray block;
    block.reserve(bytes + 16);
    for (int cell = 0; block.size() < bytes; ++cell)
        block += QByteArray::number(cell % 511 - 255) + (cell % 255 == 254 ? '\n' : '\t');
    return block;
}

// On Qt's X11 platform (the suite runs there under Xvfb), with an empty clipboard, or the text
// that xclip, another program, holds on it.
class X11ClipboardTextTest : public ::testing::Test {
public:
    void SetUp() override {
        if (qtConnection() == nullptr)
            GTEST_SKIP() << "on Qt's X11 platform only";
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(QTest::qWaitFor([] { return clipboardOwner() == XCB_NONE; }));
    }

    void TearDown() override {
        if (owner.state() != QProcess::NotRunning) {
            owner.kill();
            owner.waitForFinished();
        }
    }

    // xclip holds `text`, as UTF8_STRING unless `options` say otherwise.
    void holdInAnotherProgram(const QByteArray& text, const QStringList& options = {}) {
        owner.start(u"xclip"_qs,
                    QStringList{u"-selection"_qs, u"clipboard"_qs, u"-quiet"_qs} + options);
        ASSERT_TRUE(owner.waitForStarted()) << "xclip is missing";
        owner.write(text);
        // Written here, rather than a pipe's worth each time the waits below run the event loop.
        while (owner.bytesToWrite() > 0)
            ASSERT_TRUE(owner.waitForBytesWritten());
        owner.closeWriteChannel();
        ASSERT_TRUE(QTest::qWaitFor([] { return clipboardOwner() != XCB_NONE; }, 10'000));
    }

    QProcess owner;
};

struct FetchedCase : NamedCase {
    std::function<QByteArray()> text;
};

class X11ClipboardFetchedTest : public X11ClipboardTextTest,
                                public ::testing::WithParamInterface<FetchedCase> {};

TEST_P(X11ClipboardFetchedTest, AnotherProgramsTextArrivesWhole) {
    const QByteArray text = GetParam().text();
    holdInAnotherProgram(text);

    const X11ClipboardText fetched = fetchX11ClipboardText();
    EXPECT_EQ(fetched.outcome, X11ClipboardOutcome::Fetched);
    EXPECT_TRUE(fetched.text == text) << fetched.text.size() << " bytes of " << text.size();
    EXPECT_TRUE(clipboardTextAsUtf8() == text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, X11ClipboardFetchedTest,
    ::testing::Values(
        FetchedCase{{"SmallBlock"}, [] { return QByteArray("1\t-2\t3\n40\t\t-255\n"); }},
        FetchedCase{{"NonAscii"},
                    [] { return QByteArray("Матрица\t№ 5\n\xe2\x88\x91\t\xf0\x9f\x98\x80"); }},
        FetchedCase{{"Empty"}, [] { return QByteArray(""); }},
        FetchedCase{{"BlockOf255x255"}, [] { return numberBlock(255 * 255 * 3); }},
        FetchedCase{{"LargerThanTheLargestRequest"},
                    [] { return numberBlock(largestRequestBytes() + 1000); }}),
    caseName);

struct DeclinedCase : NamedCase {
    // Puts the text on the clipboard, or nothing.
    std::function<void(X11ClipboardTextTest&)> hold;
    X11ClipboardOutcome outcome;
    QByteArray pasted;
};

class X11ClipboardDeclinedTest : public X11ClipboardTextTest,
                                 public ::testing::WithParamInterface<DeclinedCase> {};

// What this fetch does not take, Qt's does, as before.
TEST_P(X11ClipboardDeclinedTest, LeavesTheTextToQt) {
    GetParam().hold(*this);

    EXPECT_EQ(fetchX11ClipboardText().outcome, GetParam().outcome);
    EXPECT_EQ(clipboardTextAsUtf8(), GetParam().pasted);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, X11ClipboardDeclinedTest,
    ::testing::Values(
        DeclinedCase{{"NoOwner"}, [](X11ClipboardTextTest&) {}, X11ClipboardOutcome::NoOwner, ""},
        DeclinedCase{{"OwnerOffersNoUtf8"},
                     [](X11ClipboardTextTest& test) {
                         test.holdInAnotherProgram("a\tb\n1\t2", {u"-t"_qs, u"text/plain"_qs});
                     },
                     X11ClipboardOutcome::Refused,
                     "a\tb\n1\t2"},
        DeclinedCase{{"ProgramsOwnCopy"},
                     [](X11ClipboardTextTest&) {
                         bringQtTheServersTime();
                         QGuiApplication::clipboard()->setText(u"Своё\t1\n2\t3"_qs);
                         // The server's owner: QClipboard::ownsClipboard() answers from Qt's
                         // own record, claim refused or not.
                         ASSERT_NE(clipboardOwner(), XCB_NONE);
                     },
                     X11ClipboardOutcome::OwnedHere,
                     "Своё\t1\n2\t3"}),
    caseName);

// An owner that stops answering holds the paste up no longer than Qt's wait; its answer, when it
// comes, is not taken for the next paste's text.
TEST_F(X11ClipboardTextTest, AnOwnerThatStopsAnsweringTimesOutAndItsLateAnswerIsNotTaken) {
    // xclip answers one request, then ends.
    holdInAnotherProgram("late", {u"-loops"_qs, u"1"_qs});
    ASSERT_EQ(::kill(static_cast<pid_t>(owner.processId()), SIGSTOP), 0);
    EXPECT_EQ(fetchX11ClipboardText().outcome, X11ClipboardOutcome::TimedOut);
    ASSERT_EQ(::kill(static_cast<pid_t>(owner.processId()), SIGCONT), 0);
    ASSERT_TRUE(owner.waitForFinished());

    holdInAnotherProgram("on time");
    const X11ClipboardText fetched = fetchX11ClipboardText();
    EXPECT_EQ(fetched.outcome, X11ClipboardOutcome::Fetched);
    EXPECT_EQ(fetched.text.toStdString(), "on time");
}

} // namespace
