/*
 * Works out the milliseconds since a given steady-clock time and reads resident memory from
 * /proc/self/status.
 */
#include "processfigures.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

double millisecondsSince(const char* launchNanoseconds) {
    const std::chrono::nanoseconds launch(std::strtoll(launchNanoseconds, nullptr, 10));
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now - launch).count();
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    // Reached when the file cannot be opened or has no such field.
    return -1;
}
