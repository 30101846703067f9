#include "toolkit/clipboardtext.h"

#ifdef TOOLKIT_X11_CLIPBOARD
#include "toolkit/x11clipboardtext.h"
#endif

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace {

// QClipboard::text() asks the owner for "text/plain;charset=utf-8" before plain text: on X11,
// where most programs offer UTF-8 text under another name, that is a second round of questions to
// the X server and the owner before the text comes. Plain text comes as the owner offers it, in
// whatever encoding it names.
QByteArray textAsQtFetchesIt() {
    const QMimeData* const offered = QGuiApplication::clipboard()->mimeData();
    if (offered == nullptr)
        return {};
    if (QByteArray plain = offered->data(QStringLiteral("text/plain")); !plain.isNull())
        return plain;
    // An owner that offers its text under that name alone.
    return offered->text().toUtf8();
}

} // namespace

QByteArray clipboardTextAsUtf8() {
#ifdef TOOLKIT_X11_CLIPBOARD
    X11ClipboardText fetched = fetchX11ClipboardText();
    switch (fetched.outcome) {
    case X11ClipboardOutcome::Fetched:
        return std::move(fetched.text);
    // The X server has said nobody owns the clipboard, or the owner has not answered within the
    // time Qt would wait: asking again through Qt would only learn or wait the same once more.
    case X11ClipboardOutcome::NoOwner:
    case X11ClipboardOutcome::TimedOut:
        return {};
    case X11ClipboardOutcome::Unavailable:
    case X11ClipboardOutcome::OwnedHere:
    case X11ClipboardOutcome::Refused:
        break;
    }
#endif
    return textAsQtFetchesIt();
}
