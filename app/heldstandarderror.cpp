/*
 * Points descriptor 2 at an in-memory file and later back at its old target, so that even output
 * written past stdio is caught. The two functions share the descriptors below, and heldError being
 * -1 means that no hold is active, either because none was begun or because setting it up failed.
 */
#include "heldstandarderror.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The anonymous memory file that standard error writes to while held, and standard error itself.
int heldError = -1;
int savedError = -1;

void writeAll(int descriptor, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t written = write(descriptor, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

// Writes out what the memory file holds, mapped rather than read.
void passOnHeld() {
    struct stat held {};
    if (fstat(heldError, &held) != 0 || held.st_size <= 0)
        return;
    const auto length = static_cast<size_t>(held.st_size);
    // The writers left the file's offset at its end, where a plain read would find nothing; a
    // mapping starts at 0 regardless.
    void* const text = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, heldError, 0);
    if (text == MAP_FAILED)
        return;
    writeAll(STDERR_FILENO, static_cast<const char*>(text), length);
    munmap(text, length);
}

} // namespace

void HoldStandardError() {
    if (heldError != -1)
        return;
    // Text buffered before the hold goes to the real standard error, not into the file.
    std::fflush(stderr);
    heldError = memfd_create("held standard error", MFD_CLOEXEC);
    if (heldError == -1)
        return;
    savedError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedError == -1 || dup2(heldError, STDERR_FILENO) == -1) {
        if (savedError != -1)
            close(savedError);
        close(heldError);
        heldError = -1;
    }
}

void ReleaseStandardError(bool passOn, std::string_view first) {
    // Text still buffered from the hold must reach the file before the descriptor is switched
    // back.
    std::fflush(stderr);
    if (heldError != -1) {
        dup2(savedError, STDERR_FILENO);
        close(savedError);
    }
    writeAll(STDERR_FILENO, first.data(), first.size());
    if (heldError == -1)
        return;
    if (passOn)
        passOnHeld();
    close(heldError);
    heldError = -1;
}
