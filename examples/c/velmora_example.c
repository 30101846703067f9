/* Calling an installed Velmora from C: the arrays laid out by the header's helpers in memory the
   program owns, each function called and its result checked. Exits non-zero if anything differs
   from what velmora.h says.
     cc -o velmora_example velmora_example.c $(pkg-config --cflags --libs velmora)
   or the CMake project beside it. */
#include <velmora.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures = 0;

static void check(int holds, const char* what) {
    printf("%s%s\n", holds ? "ok   " : "FAIL ", what);
    failures += !holds;
}

int main(void) {
    const int32_t values[5] = {1, 2, -4, 7, 0};
    const int32_t rows[3][2] = {{1, 2}, {3, 4}, {0, 0}};
    void* vector_block;
    void* matrix_block;
    VelmoraVector vector;
    VelmoraMatrix matrix;
    intptr_t row;

    /* A library of another minor version works too; the check shows which one was loaded. */
    printf("Velmora %s, built with the header of %s\n", Velmora_Version(), VELMORA_VERSION_STRING);

    vector_block = malloc(velmora_vector_size(5));
    matrix_block = malloc(velmora_matrix_size(3, 2));
    if (vector_block == NULL || matrix_block == NULL) {
        fprintf(stderr, "velmora_example: out of memory\n");
        return 1;
    }

    vector = velmora_vector_layout(vector_block, 5);
    memcpy(vector, values, sizeof values);
    check(Count_Chet(vector) == 3, "Count_Chet counts 3 even elements in 1 2 -4 7 0");

    matrix = velmora_matrix_layout(matrix_block, 3, 2);
    for (row = 0; row < 3; ++row)
        memcpy(matrix[row], rows[row], sizeof rows[row]);
    check(Try_Sum_Col(3, &matrix) == VELMORA_DONE && matrix[2][0] == 4 && matrix[2][1] == 6,
          "Try_Sum_Col(3) writes 4 6 into row 3");

    free(matrix_block);
    free(vector_block);
    printf("velmora_example: %s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
