/* Included first, so that this file shows velmora.h compiles as C on its own. */
#include "velmora.h"

#include "c_abi.h"

#include <stdlib.h>
#include <string.h>

enum { ROWS = 3, COLUMNS = 2 };

/* A block of size bytes from malloc, as a C caller gets one. */
static void* allocate(size_t size) {
    void* block = size ? malloc(size) : NULL;
    if (block == NULL)
        abort();
    return block;
}

int32_t c_abi_count_chet(void) {
    const int32_t values[] = {1, 2, -4, 7, 0};
    const intptr_t length = sizeof values / sizeof values[0];
    void* block = allocate(velmora_vector_size(length));
    VelmoraVector vector = velmora_vector_layout(block, length);
    int32_t evens;
    memcpy(vector, values, sizeof values);
    evens = Count_Chet(vector);
    free(block);
    return evens;
}

/* A matrix of ROWS rows of COLUMNS elements in one block, with its row pointers copied to rows. */
static VelmoraMatrix make_matrix(void* block, const int32_t values[ROWS][COLUMNS],
                                 VelmoraVector rows[ROWS]) {
    VelmoraMatrix matrix = velmora_matrix_layout(block, ROWS, COLUMNS);
    intptr_t row;
    for (row = 0; row < ROWS; ++row) {
        memcpy(matrix[row], values[row], sizeof values[row]);
        rows[row] = matrix[row];
    }
    return matrix;
}

/* Whether the matrix variable, the outer length and the row pointers and lengths are still those
   of make_matrix; copies the rows to after. */
static int kept(VelmoraMatrix matrix, VelmoraMatrix made, VelmoraVector rows[ROWS],
                int32_t after[ROWS][COLUMNS]) {
    int holds = matrix == made && velmora_length(matrix) == ROWS;
    intptr_t row;
    for (row = 0; row < ROWS; ++row) {
        holds = holds && matrix[row] == rows[row] && velmora_length(rows[row]) == COLUMNS;
        memcpy(after[row], rows[row], sizeof after[row]);
    }
    return holds;
}

int c_abi_sum_col(int32_t after[ROWS][COLUMNS]) {
    const int32_t before[ROWS][COLUMNS] = {{1, 2}, {3, 4}, {9, 9}};
    void* block = allocate(velmora_matrix_size(ROWS, COLUMNS));
    VelmoraVector rows[ROWS];
    VelmoraMatrix matrix = make_matrix(block, before, rows);
    const VelmoraMatrix made = matrix;
    int kept_all;

    Sum_Col(3, &matrix);

    kept_all = kept(matrix, made, rows, after);
    free(block);
    return kept_all;
}

int32_t c_abi_try_sum_col_out_of_range(int32_t after[ROWS][COLUMNS]) {
    const int32_t before[ROWS][COLUMNS] = {{INT32_MAX, 1}, {1, 1}, {9, 9}};
    void* block = allocate(velmora_matrix_size(ROWS, COLUMNS));
    VelmoraVector rows[ROWS];
    VelmoraMatrix matrix = make_matrix(block, before, rows);
    const VelmoraMatrix made = matrix;
    int32_t outcome = Try_Sum_Col(3, &matrix);

    if (!kept(matrix, made, rows, after))
        outcome = -1;
    free(block);
    return outcome;
}

const char* c_abi_version(void) {
    return Velmora_Version();
}
