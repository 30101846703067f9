/* Included first, so that this file shows velmora.h compiles as C on its own. */
#include "velmora.h"

#include "c_abi.h"

#include <stdlib.h>
#include <string.h>

enum { HEADER_WORDS = 2, ROWS = 3, COLUMNS = 2 };

/* A block in the library's layout: reference count 1, the length, then the elements. */
static void* make_block(const void* elements, intptr_t length, size_t element_size) {
    intptr_t* header = malloc(HEADER_WORDS * sizeof(intptr_t) + (size_t)length * element_size);
    if (header == NULL)
        abort();
    header[0] = 1;
    header[1] = length;
    memcpy(header + HEADER_WORDS, elements, (size_t)length * element_size);
    return header + HEADER_WORDS;
}

static void free_block(void* elements) {
    free((intptr_t*)elements - HEADER_WORDS);
}

int32_t c_abi_count_chet(void) {
    const int32_t values[] = {1, 2, -4, 7, 0};
    VelmoraVector vector = make_block(values, 5, sizeof(int32_t));
    int32_t evens = Count_Chet(vector);
    free_block(vector);
    return evens;
}

/* A matrix of ROWS rows of COLUMNS elements; its row pointers go to rows as well. */
static VelmoraMatrix make_matrix(const int32_t values[ROWS][COLUMNS], VelmoraVector rows[ROWS]) {
    intptr_t row;
    for (row = 0; row < ROWS; ++row)
        rows[row] = make_block(values[row], COLUMNS, sizeof(int32_t));
    return make_block(rows, ROWS, sizeof(VelmoraVector));
}

/* Whether the matrix variable, the outer length and the row pointers and lengths are still those
   of make_matrix; copies the rows to after and frees the matrix. */
static int kept_and_freed(VelmoraMatrix matrix, VelmoraMatrix made, VelmoraVector rows[ROWS],
                          int32_t after[ROWS][COLUMNS]) {
    int kept = matrix == made && velmora_length(matrix) == ROWS;
    intptr_t row;
    for (row = 0; row < ROWS; ++row) {
        kept = kept && matrix[row] == rows[row] && velmora_length(rows[row]) == COLUMNS;
        memcpy(after[row], rows[row], sizeof after[row]);
        free_block(rows[row]);
    }
    free_block(made);
    return kept;
}

int c_abi_sum_col(int32_t after[ROWS][COLUMNS]) {
    const int32_t before[ROWS][COLUMNS] = {{1, 2}, {3, 4}, {9, 9}};
    VelmoraVector rows[ROWS];
    VelmoraMatrix matrix = make_matrix(before, rows);
    const VelmoraMatrix made = matrix;

    Sum_Col(3, &matrix);

    return kept_and_freed(matrix, made, rows, after);
}

int32_t c_abi_try_sum_col_out_of_range(int32_t after[ROWS][COLUMNS]) {
    const int32_t before[ROWS][COLUMNS] = {{INT32_MAX, 1}, {1, 1}, {9, 9}};
    VelmoraVector rows[ROWS];
    VelmoraMatrix matrix = make_matrix(before, rows);
    const VelmoraMatrix made = matrix;

    const int32_t outcome = Try_Sum_Col(3, &matrix);

    return kept_and_freed(matrix, made, rows, after) ? outcome : -1;
}
