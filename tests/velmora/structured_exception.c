#include "structured_exception.h"

/* A vectored handler sees an exception before any frame handler does, on 32-bit and 64-bit
   Windows alike; it lands back in run_catching_structured_exception through GCC's builtin
   setjmp, which restores only the frame and stack pointers and unwinds nothing. */
static void* landing[5];
static RaisedException* caught;

static LONG CALLBACK catch_and_land(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    /* Informational exceptions (debug output, a C++ throw of this compiler) go their way. */
    if ((record->ExceptionCode & ERROR_SEVERITY_ERROR) != ERROR_SEVERITY_ERROR)
        return EXCEPTION_CONTINUE_SEARCH;
    caught->code = record->ExceptionCode;
    caught->flags = record->ExceptionFlags;
    caught->parameters = record->NumberParameters;
    __builtin_longjmp(landing, 1);
}

int run_catching_structured_exception(void (*body)(void* context), void* context,
                                      RaisedException* raised) {
    void* volatile handler = AddVectoredExceptionHandler(1, catch_and_land);
    volatile int was_raised = 0;
    caught = raised;
    if (__builtin_setjmp(landing) == 0)
        body(context);
    else
        was_raised = 1;
    RemoveVectoredExceptionHandler(handler);
    return was_raised;
}
