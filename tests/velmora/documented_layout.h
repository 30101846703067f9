/* A matrix laid out as Velmora's documentation gives the layout, by a caller that has not the
   library's header: the tests' programs of other makers share it. */
#ifndef VELMORA_TESTS_DOCUMENTED_LAYOUT_H
#define VELMORA_TESTS_DOCUMENTED_LAYOUT_H

#include <stdint.h>

/* Before element 0, two header words as wide as a pointer (32 bits on x86, 64 on x64), the
   reference count and then the length; a matrix's elements are row pointers. */
#if defined(_WIN64)
typedef int64_t HeaderWord;
#else
typedef int32_t HeaderWord;
#endif

enum { LAYOUT_ROWS = 3, LAYOUT_COLUMNS = 2 };

typedef struct {
    HeaderWord reference_count;
    HeaderWord length;
    int32_t elements[LAYOUT_COLUMNS];
} RowBlock;

typedef struct {
    HeaderWord reference_count;
    HeaderWord length;
    int32_t* rows[LAYOUT_ROWS];
} OuterBlock;

typedef int32_t Values[LAYOUT_ROWS][LAYOUT_COLUMNS];

/* A matrix as a caller holds it: the blocks, and the variable whose address Sum_Col takes. */
typedef struct {
    RowBlock rows[LAYOUT_ROWS];
    OuterBlock outer;
    int32_t** variable;
} CallerMatrix;

/* Every block with reference count 1 and its length, the rows holding values. */
void make_matrix(CallerMatrix* matrix, const Values values);

/* Whether the variable, every header and every row pointer are as make_matrix left them and the
   rows hold values. */
int matrix_holds(const CallerMatrix* matrix, const Values values);

#endif /* VELMORA_TESTS_DOCUMENTED_LAYOUT_H */
