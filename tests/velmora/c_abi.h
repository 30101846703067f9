/* Calls into Velmora made from C, on arrays laid out by the header's helpers in blocks from malloc,
   for the C++ suite to check. */
#ifndef VELMORA_TESTS_C_ABI_H
#define VELMORA_TESTS_C_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Count_Chet on the vector {1, 2, -4, 7, 0} built in C. */
int32_t c_abi_count_chet(void);

/* Sum_Col(3, ...) on the matrix {{1, 2}, {3, 4}, {9, 9}} built in C; the rows afterwards go to
   after. Returns 1 if the call kept the matrix variable and its row pointers, else 0. */
int c_abi_sum_col(int32_t after[3][2]);

/* Try_Sum_Col(3, ...) on the matrix {{INT32_MAX, 1}, {1, 1}, {9, 9}} built in C, whose first
   column's sum leaves int32_t; the rows afterwards go to after. Returns what Try_Sum_Col returned,
   or -1 if the call changed the matrix variable or a row pointer. */
int32_t c_abi_try_sum_col_out_of_range(int32_t after[3][2]);

/* Velmora_Version() called from C. */
const char* c_abi_version(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_TESTS_C_ABI_H */
