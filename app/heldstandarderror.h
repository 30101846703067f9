#pragma once

#include <string_view>

// Holds back what is written straight to standard error, past Qt's message handler, by the
// libraries under Qt (Wayland's client library says why it cannot connect, for one), from
// HoldStandardError until ReleaseStandardError. One hold at a time, for the whole process.
void HoldStandardError();

// Standard error goes out again: first is written to it, then what was held if passOn.
void ReleaseStandardError(bool passOn, std::string_view first = {});
