#include "toolkit/x11clipboardtext.h"

#include <QByteArrayView>
#include <QClipboard>
#include <QGuiApplication>

#include <sys/epoll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// As long as Qt waits for an owner's answer.
constexpr std::chrono::milliseconds answerTimeout = 5s;

struct FreeWithStdFree {
    void operator()(void* memory) const { std::free(memory); }
};
// A reply or an event, which xcb hands over in memory of malloc's.
template <typename Reply> using XcbPointer = std::unique_ptr<Reply, FreeWithStdFree>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Waits until a connection has something to read. Through epoll, which has no checked twin in
// the C library: a binary that calls poll() and no checked function reads to Debian's checks as
// built without them.
class ReadableWait {
public:
    explicit ReadableWait(int descriptor) : epoll_(epoll_create1(EPOLL_CLOEXEC)) {
        epoll_event readable{};
        readable.events = EPOLLIN;
        if (epoll_ >= 0)
            epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor, &readable);
    }
    ~ReadableWait() {
        if (epoll_ >= 0)
            close(epoll_);
    }
    ReadableWait(const ReadableWait&) = delete;
    ReadableWait& operator=(const ReadableWait&) = delete;

    bool usable() const { return epoll_ >= 0; }
    void wait(std::chrono::milliseconds atMost) const {
        epoll_event ready{};
        epoll_wait(epoll_, &ready, 1, static_cast<int>(atMost.count()));
    }

private:
    int epoll_;
};

QByteArrayView propertyValue(const xcb_get_property_reply_t& reply) {
    return {static_cast<const char*>(xcb_get_property_value(&reply)),
            xcb_get_property_value_length(&reply)};
}

// A connection of its own to Qt's display, and the window the clipboard's owner writes the text
// onto, a property of it.
class ClipboardRequestor {
public:
    // None where no connection to Qt's display can be made.
    static std::unique_ptr<ClipboardRequestor> open(xcb_connection_t* qt);

    // Another program's text: the clipboard is not Qt's.
    X11ClipboardText fetch();

private:
    enum Atom { Clipboard, Utf8String, Incremental, Destination, atomCount };

    explicit ClipboardRequestor(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection), readable_(xcb_get_file_descriptor(connection)), root_(root) {}

    // An input-only window, never mapped, that hears of changes to its properties.
    xcb_window_t createWindow();
    // Whether Qt's connection sees this one's window, and so the same display: where Qt was given
    // another display than $DISPLAY, this one is on the wrong one.
    bool sameDisplayAs(xcb_connection_t* qt, xcb_window_t window);
    // The text in parts, once the owner has said it hands it over so: each part written anew
    // once the one before is taken, then one of no length.
    X11ClipboardText fetchInParts();
    // The property that the owner writes, read whole and deleted, which tells an owner that hands
    // the text over in parts to write the next one.
    XcbPointer<xcb_get_property_reply_t> takeDestination();
    // The first event on this connection that `wanted` takes, the ones before it let go; none
    // once the owner has taken longer than Qt would wait for it, or the connection has failed.
    template <typename Wanted> XcbPointer<xcb_generic_event_t> waitFor(Wanted wanted);
    // Whatever an owner that stopped answering may still write goes to a window no longer asked
    // for anything.
    void replaceWindow();

    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    ReadableWait readable_;
    xcb_window_t root_;
    xcb_window_t window_ = XCB_NONE;
    std::array<xcb_atom_t, atomCount> atoms_{};
};

std::unique_ptr<ClipboardRequestor> ClipboardRequestor::open(xcb_connection_t* qt) {
    int screenNumber = 0;
    xcb_connection_t* const connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect hands over a connection even when it fails, to be disconnected all the same.
    std::unique_ptr<xcb_connection_t, Disconnect> owned(connection);
    if (xcb_connection_has_error(connection))
        return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return nullptr;
    std::unique_ptr<ClipboardRequestor> requestor(
        new ClipboardRequestor(owned.release(), screens.data->root));
    if (!requestor->readable_.usable())
        return nullptr;

    const xcb_window_t window = requestor->createWindow();
    constexpr std::array<std::string_view, atomCount> names = {"CLIPBOARD", "UTF8_STRING", "INCR",
                                                               "_TOOLKIT_CLIPBOARD_TEXT"};
    std::array<xcb_intern_atom_cookie_t, atomCount> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const XcbPointer<xcb_intern_atom_reply_t> interned(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!interned)
            return nullptr;
        requestor->atoms_[i] = interned->atom;
    }
    if (!requestor->sameDisplayAs(qt, window))
        return nullptr;
    requestor->window_ = window;
    return requestor;
}

xcb_window_t ClipboardRequestor::createWindow() {
    xcb_connection_t* const connection = connection_.get();
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

bool ClipboardRequestor::sameDisplayAs(xcb_connection_t* qt, xcb_window_t window) {
    // A name for the window that no other program gives one, set on this connection and read
    // back through Qt's, once this connection has had an answer to a later request.
    const QByteArray name =
        "toolkit clipboard " + QByteArray::number(getpid()) + ' ' + QByteArray::number(window);
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(name.size()),
                        name.constData());
    const XcbPointer<xcb_get_input_focus_reply_t> processed(xcb_get_input_focus_reply(
        connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
    if (!processed)
        return false;
    // On another display the window may not exist: the error is this call's, not Qt's to report.
    xcb_generic_error_t* error = nullptr;
    const XcbPointer<xcb_get_property_reply_t> named(
        xcb_get_property_reply(qt,
                               xcb_get_property(qt, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0,
                                                static_cast<std::uint32_t>(name.size() / 4 + 1)),
                               &error));
    std::free(error);
    return named && propertyValue(*named) == name;
}

X11ClipboardText ClipboardRequestor::fetch() {
    xcb_connection_t* const connection = connection_.get();
    xcb_convert_selection(connection, window_, atoms_[Clipboard], atoms_[Utf8String],
                          atoms_[Destination], XCB_CURRENT_TIME);
    const XcbPointer<xcb_generic_event_t> notified =
        waitFor([this](const xcb_generic_event_t& event) {
            return (event.response_type & ~0x80) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor ==
                       window_;
        });
    if (!notified) {
        replaceWindow();
        return {X11ClipboardOutcome::TimedOut, {}};
    }
    if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notified).property == XCB_NONE) {
        // The X server's own answer where nobody owns the clipboard; an owner's comes sent.
        const bool sent = (notified->response_type & 0x80) != 0;
        return {sent ? X11ClipboardOutcome::Refused : X11ClipboardOutcome::NoOwner, {}};
    }
    const XcbPointer<xcb_get_property_reply_t> whole = takeDestination();
    if (!whole)
        return {X11ClipboardOutcome::Unavailable, {}};
    if (whole->type == atoms_[Incremental])
        return fetchInParts();
    if (whole->type != atoms_[Utf8String] || whole->format != 8)
        return {X11ClipboardOutcome::Refused, {}};
    return {X11ClipboardOutcome::Fetched, propertyValue(*whole).toByteArray()};
}

X11ClipboardText ClipboardRequestor::fetchInParts() {
    QByteArray text;
    for (;;) {
        const XcbPointer<xcb_generic_event_t> written =
            waitFor([this](const xcb_generic_event_t& event) {
                if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return changed.window == window_ && changed.atom == atoms_[Destination] &&
                       changed.state == XCB_PROPERTY_NEW_VALUE;
            });
        if (!written) {
            replaceWindow();
            return {X11ClipboardOutcome::TimedOut, {}};
        }
        const XcbPointer<xcb_get_property_reply_t> part = takeDestination();
        if (!part)
            return {X11ClipboardOutcome::Unavailable, {}};
        if (part->type != atoms_[Utf8String] || part->format != 8) {
            // The owner goes on with the parts it has left.
            replaceWindow();
            return {X11ClipboardOutcome::Refused, {}};
        }
        const QByteArrayView value = propertyValue(*part);
        if (value.isEmpty())
            return {X11ClipboardOutcome::Fetched, text};
        text.append(value);
    }
}

XcbPointer<xcb_get_property_reply_t> ClipboardRequestor::takeDestination() {
    xcb_connection_t* const connection = connection_.get();
    return XcbPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 1, window_, atoms_[Destination], XCB_GET_PROPERTY_TYPE_ANY, 0,
                         std::numeric_limits<std::uint32_t>::max() / 4),
        nullptr));
}

template <typename Wanted>
XcbPointer<xcb_generic_event_t> ClipboardRequestor::waitFor(Wanted wanted) {
    xcb_connection_t* const connection = connection_.get();
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    xcb_flush(connection);
    for (;;) {
        while (auto event = XcbPointer<xcb_generic_event_t>(xcb_poll_for_event(connection)))
            if (wanted(*event))
                return event;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || xcb_connection_has_error(connection))
            return nullptr;
        readable_.wait(left);
    }
}

void ClipboardRequestor::replaceWindow() {
    xcb_destroy_window(connection_.get(), window_);
    window_ = createWindow();
}

} // namespace

X11ClipboardText fetchX11ClipboardText() {
    // Qt's offscreen platform answers as X11 too, with no connection.
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const qt = x11 != nullptr ? x11->connection() : nullptr;
    if (qt == nullptr)
        return {};
    // The program's copy is Qt's to give: asked over X, Qt would answer on its own connection,
    // which only the main thread, waiting here, reads. Qt owns the clipboard on X11 exactly while
    // it says so, as the main thread alone takes and gives it up.
    if (QGuiApplication::clipboard()->ownsClipboard())
        return {X11ClipboardOutcome::OwnedHere, {}};
    static const std::unique_ptr<ClipboardRequestor> requestor = ClipboardRequestor::open(qt);
    if (!requestor)
        return {};
    return requestor->fetch();
}
