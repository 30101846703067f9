/* Sum_Col's failure answered by a vectored handler with EXCEPTION_CONTINUE_EXECUTION, which
   Windows lets through for a vectored handler even though the exception is non-continuable: the
   process must end there, with STATUS_NONCONTINUABLE_EXCEPTION, and Sum_Col must never return nor
   run on into other code. The program runs itself once per kind of handler as the child that
   calls Sum_Col, and checks how each child ended. Prints one line a kind. */
#include "documented_layout.h"
#include "velmora.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* What the child exits with when Sum_Col returned. */
enum { RETURNED = 1 };
/* A handler continues at most this often, so that a fault after a continued exception ends the
   child with its own code instead of looping. */
enum { MOST_CONTINUED = 4 };

static LONG continued;

static LONG CALLBACK continue_every_error(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if ((code & ERROR_SEVERITY_ERROR) != ERROR_SEVERITY_ERROR || continued >= MOST_CONTINUED)
        return EXCEPTION_CONTINUE_SEARCH;
    ++continued;
    return EXCEPTION_CONTINUE_EXECUTION;
}

static LONG CALLBACK continue_velmora_failure(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != VELMORA_EXCEPTION_SUM_OUT_OF_RANGE ||
        continued >= MOST_CONTINUED)
        return EXCEPTION_CONTINUE_SEARCH;
    ++continued;
    return EXCEPTION_CONTINUE_EXECUTION;
}

/* An exception no handler took ends the child with its code, as on Windows without a debugger;
   Wine would start its debugger instead. */
static LONG WINAPI end_with_code(EXCEPTION_POINTERS* exception) {
    (void)exception;
    return EXCEPTION_EXECUTE_HANDLER;
}

static const struct {
    const char* name;
    PVECTORED_EXCEPTION_HANDLER handler;
} kinds[] = {
    {"continues every error", continue_every_error},
    {"continues Velmora's failure only", continue_velmora_failure},
};
enum { KINDS = sizeof kinds / sizeof kinds[0] };

static int call_sum_col_under(PVECTORED_EXCEPTION_HANDLER handler) {
    static const Values overflowing = {{INT32_MAX, 1}, {1, 1}, {9, 9}};
    CallerMatrix matrix;
    make_matrix(&matrix, overflowing);
    SetUnhandledExceptionFilter(end_with_code);
    AddVectoredExceptionHandler(1, handler);
    Sum_Col(LAYOUT_ROWS, &matrix.variable);
    return RETURNED;
}

/* Runs this program as "child KIND" and returns its exit code. */
static DWORD run_child(int kind) {
    char program[MAX_PATH];
    char command[MAX_PATH + 32];
    STARTUPINFOA startup;
    PROCESS_INFORMATION process;
    DWORD exit_code = 0;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    GetModuleFileNameA(NULL, program, MAX_PATH);
    snprintf(command, sizeof command, "\"%s\" child %d", program, kind);
    if (!CreateProcessA(program, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        printf("FAIL cannot start %s\n", program);
        exit(2);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exit_code;
}

int main(int argc, char** argv) {
    int failed = 0;
    if (argc == 3 && strcmp(argv[1], "child") == 0)
        return call_sum_col_under(kinds[atoi(argv[2]) % KINDS].handler);
    for (int kind = 0; kind < KINDS; ++kind) {
        const DWORD exit_code = run_child(kind);
        const int ended = exit_code == (DWORD)STATUS_NONCONTINUABLE_EXCEPTION;
        printf("%s a handler that %s: ", ended ? "ok  " : "FAIL", kinds[kind].name);
        if (ended)
            printf("the process ended with STATUS_NONCONTINUABLE_EXCEPTION\n");
        else if (exit_code == RETURNED)
            printf("Sum_Col returned\n");
        else
            printf("the process ended with 0x%08lX\n", (unsigned long)exit_code);
        failed += !ended;
    }
    return failed != 0;
}
