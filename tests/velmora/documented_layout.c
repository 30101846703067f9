/*
 * Builds a matrix inside one CallerMatrix and later compares that same object with expected
 * values. The blocks are linked by address, so the struct must stay where make_matrix filled it: a
 * copy would still point into the first one.
 */
#include "documented_layout.h"

/* Stops the build on a target with 64-bit pointers where _WIN64 is not defined, since HeaderWord
   would then be 4 bytes. */
_Static_assert(sizeof(HeaderWord) == sizeof(int32_t*), "a header word is as wide as a pointer");

void make_matrix(CallerMatrix* matrix, const Values values) {
    int row, column;
    for (row = 0; row < LAYOUT_ROWS; ++row) {
        matrix->rows[row].reference_count = 1;
        matrix->rows[row].length = LAYOUT_COLUMNS;
        for (column = 0; column < LAYOUT_COLUMNS; ++column)
            matrix->rows[row].elements[column] = values[row][column];
        matrix->outer.rows[row] = matrix->rows[row].elements;
    }
    matrix->outer.reference_count = 1;
    matrix->outer.length = LAYOUT_ROWS;
    matrix->variable = matrix->outer.rows;
}

int matrix_holds(const CallerMatrix* matrix, const Values values) {
    /* Addresses are compared, so an equal matrix put elsewhere does not pass. */
    int holds = matrix->variable == matrix->outer.rows && matrix->outer.reference_count == 1 &&
                matrix->outer.length == LAYOUT_ROWS;
    int row, column;
    for (row = 0; row < LAYOUT_ROWS; ++row) {
        const RowBlock* block = &matrix->rows[row];
        holds = holds && matrix->outer.rows[row] == block->elements &&
                block->reference_count == 1 && block->length == LAYOUT_COLUMNS;
        for (column = 0; column < LAYOUT_COLUMNS; ++column)
            holds = holds && block->elements[column] == values[row][column];
    }
    return holds;
}
