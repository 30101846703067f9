/* A C program built as MSVC builds one (here by clang in MSVC mode and lld-link): it includes
   velmora.h, links Velmora.lib and catches Sum_Col's structured exception with __try/__except.
   It has no C run-time start-up of its own; printf and __except's frame handler come from
   msvcrt.dll. Prints one line a check and exits 0 if every check holds. */
#include "velmora.h"

#include "documented_layout.h"

int __cdecl printf(const char* format, ...);

static int failed;

static void check(int holds, const char* what) {
    printf("%s %s\n", holds ? "ok  " : "FAIL", what);
    failed += !holds;
}

/* The code of the structured exception that Sum_Col raised, 0 if it returned. */
static unsigned long exception_of_sum_col(uint32_t k, VelmoraMatrix* m) {
    unsigned long code = 0;
    __try {
        Sum_Col(k, m);
    } __except (code = _exception_code(), 1) {
    }
    return code;
}

int mainCRTStartup(void) {
    static const Values fitting = {{1, 2}, {3, 4}, {9, 9}};
    static const Values fitting_summed = {{1, 2}, {3, 4}, {4, 6}};
    static const Values overflowing = {{INT32_MAX, 1}, {1, 1}, {9, 9}};
    static RowBlock vector = {1, LAYOUT_COLUMNS, {-4, 7}};
    CallerMatrix matrix;

    check(Count_Chet(vector.elements) == 1, "Count_Chet counts 1 even element in -4 7");

    make_matrix(&matrix, fitting);
    Sum_Col(3, &matrix.variable);
    check(matrix_holds(&matrix, fitting_summed), "Sum_Col(3) writes 4 6 into row 3");

    make_matrix(&matrix, overflowing);
    check(Try_Sum_Col(3, &matrix.variable) == VELMORA_SUM_OUT_OF_RANGE &&
              matrix_holds(&matrix, overflowing),
          "Try_Sum_Col returns VELMORA_SUM_OUT_OF_RANGE, matrix unchanged");

    check(exception_of_sum_col(3, &matrix.variable) == VELMORA_EXCEPTION_SUM_OUT_OF_RANGE,
          "__except catches VELMORA_EXCEPTION_SUM_OUT_OF_RANGE from Sum_Col");
    check(matrix_holds(&matrix, overflowing), "the matrix is unchanged when it is raised");

    printf("MSVC-built caller, %d-bit: %d failed\n", (int)sizeof(void*) * 8, failed);
    return failed;
}
