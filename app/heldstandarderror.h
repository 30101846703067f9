#pragma once

// Holds back what is written straight to standard error, past Qt's message handler, by the
// libraries under Qt (Wayland's client library says why it cannot connect, for one), from
// HoldStandardError until ReleaseStandardError, which passes it on or drops it. Where nothing can
// hold it (not Linux), it goes out at once as ever. One hold at a time, for the whole process.
void HoldStandardError();
void ReleaseStandardError(bool passOn);
