#pragma once

class QString;

// A modal message captioned with the application title: no icon, one "OK" button that Enter
// and Esc both press, centred on the screen. Returns once the box is closed, by any means.
void ShowMessage(const QString& text);

// The report of an exception that escaped an event handler: like ShowMessage, with the
// error icon.
void ShowException(const QString& text);
