/* A program of someone else's, in C, that knows Velmora.dll from its documentation alone: it has
   neither the library's header nor its import library. It loads the DLL at run time, finds the
   functions by their plain names, calls them through its own declarations in the documented
   convention (stdcall on 32-bit x86, the platform's own on x64) on arrays that it lays out itself,
   and checks results, the stack pointer, headers and row pointers, the structured exception of an
   overflowing sum, and the DLL's version resource. Prints one line a check. */
#include "documented_layout.h"
#include "structured_exception.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

/* The documented outcomes of an overflowing column sum. */
#define SUM_OUT_OF_RANGE_EXCEPTION 0xE0564D01u
#define SUM_OUT_OF_RANGE 1

/* Any function, as GetProcAddress finds it, before it is given its type. */
typedef void (*Function)(void);
typedef int32_t(WINAPI* CountChet)(int32_t* vector);
typedef void(WINAPI* SumCol)(uint32_t k, int32_t*** matrix);
typedef int32_t(WINAPI* TrySumCol)(uint32_t k, int32_t*** matrix);

enum { VECTOR_LENGTH = 7 };

typedef struct {
    HeaderWord reference_count;
    HeaderWord length;
    int32_t elements[VECTOR_LENGTH];
} VectorBlock;

static const Values fitting = {{1, 2}, {3, 4}, {9, 9}};
static const Values fitting_summed = {{1, 2}, {3, 4}, {4, 6}};
static const Values overflowing = {{INT32_MAX, 1}, {1, 1}, {9, 9}};

static int passed;
static int failed;

static void check(int holds, const char* what) {
    printf("%s %s\n", holds ? "ok  " : "FAIL", what);
    if (holds)
        ++passed;
    else
        ++failed;
}

/* Calls function with one or two argument words as the documented convention passes them, and
   returns by how many bytes the stack pointer after the call lies below where it was before the
   arguments were pushed: 0 when the function removed exactly its own arguments (on x64, where
   arguments go in registers, when it left the stack pointer as it found it). The stack is put
   back either way. *kept tells whether the function kept the callee-saved registers that hold
   values across the call here (ESI and EDI on x86, RSI on x64). */
static intptr_t stack_shift_of_call(Function function, int words, uintptr_t first, uintptr_t second,
                                    int* kept) {
    intptr_t shift;
    Function called = function;
#if defined(__x86_64__)
    (void)words;
    __asm__ volatile("movq %%rsp, %%rbx\n\t"
                     "andq $-16, %%rsp\n\t"
                     "subq $32, %%rsp\n\t" /* the home space of the register arguments */
                     "movq %%rsp, %%rdi\n\t"
                     "call *%%rsi\n\t"
                     "subq %%rsp, %%rdi\n\t"
                     "movq %%rbx, %%rsp\n\t"
                     : "=D"(shift), "+c"(first), "+d"(second), "+S"(called)
                     :
                     : "rax", "rbx", "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3",
                       "xmm4", "xmm5", "memory", "cc");
    *kept = called == function;
#else
    uintptr_t second_word = second;
    __asm__ volatile("movl %%esp, %%ebx\n\t"
                     "cmpl $2, %%ecx\n\t"
                     "jb 1f\n\t"
                     "pushl %%edi\n"
                     "1:\n\t"
                     "pushl %%edx\n\t"
                     "call *%%esi\n\t"
                     "movl %%ebx, %%ecx\n\t"
                     "subl %%esp, %%ecx\n\t"
                     "movl %%ebx, %%esp\n\t"
                     : "=c"(shift), "+d"(first), "+S"(called), "+D"(second_word)
                     : "0"(words)
                     : "eax", "ebx", "memory", "cc");
    *kept = called == function && second_word == second;
#endif
    return shift;
}

static void check_stack(const char* name, Function function, int words, uintptr_t first,
                        uintptr_t second) {
    char what[160];
    int kept = 0;
    const intptr_t shift = stack_shift_of_call(function, words, first, second, &kept);
    snprintf(what, sizeof what,
             "%s leaves the stack pointer where it was before its %s (%d bytes off)", name,
             words == 1 ? "argument" : "arguments", (int)shift);
    check(shift == 0, what);
    snprintf(what, sizeof what, "%s keeps the callee-saved registers", name);
    check(kept, what);
}

static Function find(HMODULE library, const char* name) {
    Function function = (Function)GetProcAddress(library, name);
    char what[80];
    snprintf(what, sizeof what, "%s is exported by its plain name", name);
    check(function != NULL, what);
    return function;
}

static void check_no_decorated_names(HMODULE library) {
    static const char* const decorated[] = {"_Count_Chet@4", "Count_Chet@4", "_Count_Chet",
                                            "_Sum_Col@8",    "Sum_Col@8",    "_Try_Sum_Col@8"};
    int found = 0;
    size_t i;
    for (i = 0; i < sizeof decorated / sizeof decorated[0]; ++i)
        found = found || GetProcAddress(library, decorated[i]) != NULL;
    check(!found, "no decorated name is exported");
}

static void check_count_chet(CountChet count_chet) {
    VectorBlock vector = {1, VECTOR_LENGTH, {1, 2, -4, 7, 0, INT32_MIN, -1}};
    const VectorBlock made = vector;
    check(count_chet(vector.elements) == 4,
          "Count_Chet counts 4 even elements in 1 2 -4 7 0 min -1");
    check(memcmp(&vector, &made, sizeof vector) == 0, "Count_Chet leaves header and elements");
    check(count_chet(NULL) == 0, "Count_Chet gives 0 for the null vector");
    check_stack("Count_Chet", (Function)count_chet, 1, (uintptr_t)vector.elements, 0);
}

static void check_sum_col(SumCol sum_col) {
    CallerMatrix matrix;
    make_matrix(&matrix, fitting);
    sum_col(3, &matrix.variable);
    check(matrix_holds(&matrix, fitting_summed),
          "Sum_Col(3) writes 4 6 into row 3; variable, headers, row pointers kept");
    make_matrix(&matrix, fitting);
    check_stack("Sum_Col", (Function)sum_col, 2, 3, (uintptr_t)&matrix.variable);
    check(matrix_holds(&matrix, fitting_summed), "Sum_Col called so did its work too");
}

static void check_try_sum_col(TrySumCol try_sum_col) {
    CallerMatrix matrix;
    make_matrix(&matrix, fitting);
    check(try_sum_col(3, &matrix.variable) == 0 && matrix_holds(&matrix, fitting_summed),
          "Try_Sum_Col(3) returns 0 and does Sum_Col's work");
    make_matrix(&matrix, overflowing);
    check(try_sum_col(3, &matrix.variable) == SUM_OUT_OF_RANGE &&
              matrix_holds(&matrix, overflowing),
          "Try_Sum_Col returns 1 for a sum beyond INT32_MAX, matrix unchanged");
    check_stack("Try_Sum_Col", (Function)try_sum_col, 2, 3, (uintptr_t)&matrix.variable);
}

typedef struct {
    SumCol sum_col;
    CallerMatrix* matrix;
} OverflowingCall;

static void call_overflowing(void* context) {
    OverflowingCall* call = context;
    call->sum_col(3, &call->matrix->variable);
}

static void check_sum_col_raises(SumCol sum_col) {
    CallerMatrix matrix;
    OverflowingCall call = {sum_col, &matrix};
    RaisedException raised = {0, 0, 0};
    char what[120];
    make_matrix(&matrix, overflowing);
    check(run_catching_structured_exception(call_overflowing, &call, &raised),
          "Sum_Col raises a structured exception for a sum beyond INT32_MAX");
    snprintf(what, sizeof what, "its code is 0x%08lX, non-continuable, no parameters",
             (unsigned long)raised.code);
    check(raised.code == SUM_OUT_OF_RANGE_EXCEPTION &&
              (raised.flags & EXCEPTION_NONCONTINUABLE) != 0 && raised.parameters == 0,
          what);
    check(matrix_holds(&matrix, overflowing), "the matrix is unchanged when it is raised");
}

static void check_version(HMODULE library) {
    char path[MAX_PATH];
    DWORD ignored;
    DWORD size;
    static char data[4096];
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    char what[80];
    GetModuleFileNameA(library, path, sizeof path);
    size = GetFileVersionInfoSizeA(path, &ignored);
    if (size == 0 || size > sizeof data || !GetFileVersionInfoA(path, 0, sizeof data, data) ||
        !VerQueryValueA(data, "\\", (void**)&fixed, &length) || length < sizeof *fixed) {
        check(0, "the DLL has a version resource");
        return;
    }
    snprintf(what, sizeof what, "its file version is %u.%u.%u",
             (unsigned)HIWORD(fixed->dwFileVersionMS), (unsigned)LOWORD(fixed->dwFileVersionMS),
             (unsigned)HIWORD(fixed->dwFileVersionLS));
    check(HIWORD(fixed->dwFileVersionMS) == EXPECTED_VERSION_MAJOR &&
              LOWORD(fixed->dwFileVersionMS) == EXPECTED_VERSION_MINOR &&
              HIWORD(fixed->dwFileVersionLS) == EXPECTED_VERSION_PATCH,
          what);
}

int main(void) {
    HMODULE library = LoadLibraryA("Velmora.dll");
    check(library != NULL, "LoadLibrary finds Velmora.dll");
    if (library != NULL) {
        CountChet count_chet = (CountChet)find(library, "Count_Chet");
        SumCol sum_col = (SumCol)find(library, "Sum_Col");
        TrySumCol try_sum_col = (TrySumCol)find(library, "Try_Sum_Col");
        check_no_decorated_names(library);
        if (count_chet)
            check_count_chet(count_chet);
        if (sum_col) {
            check_sum_col(sum_col);
            check_sum_col_raises(sum_col);
        }
        if (try_sum_col)
            check_try_sum_col(try_sum_col);
        check_version(library);
    }
    printf("foreign caller, %d-bit: %d passed, %d failed\n", (int)sizeof(void*) * 8, passed,
           failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
