#pragma once

// What the start-up probes report about their own process.

// Milliseconds from a steady-clock reading in nanoseconds, as a launcher passes it on the
// command line (Python's time.monotonic_ns() reads the same clock), to now.
double millisecondsSince(const char* launchNanoseconds);

// The resident memory now, in KiB (VmRSS).
long residentKiB();
