/* Catching a Windows structured exception from C built with mingw-w64, which has no __try. */
#ifndef VELMORA_TESTS_STRUCTURED_EXCEPTION_H
#define VELMORA_TESTS_STRUCTURED_EXCEPTION_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    DWORD code;
    DWORD flags;
    DWORD parameters;
} RaisedException;

/* Runs body(context) on this thread. Returns 1 if a structured exception of severity error was
   raised during it, with what was raised in *raised: body then ends where it was raised, no
   handler of its own running. Returns 0 when body returned. Not re-entrant. */
int run_catching_structured_exception(void (*body)(void* context), void* context,
                                      RaisedException* raised);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_TESTS_STRUCTURED_EXCEPTION_H */
