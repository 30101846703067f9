#pragma once

#include <QByteArray>

// The clipboard's text as UTF-8, asked for once, for a paste: on Qt's X11 platform another
// program's text straight from its owner (x11clipboardtext.h), otherwise as Qt fetches it. Empty
// when the clipboard holds no text.
QByteArray clipboardTextAsUtf8();
