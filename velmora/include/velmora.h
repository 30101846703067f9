/* velmora.h -- interface of the Velmora array library

  Velmora works in place on integer arrays that belong to the calling program.
  This header is the whole interface and its manual. It compiles as C (C99 and
  later) and as C++. The four functions have C linkage, use the calling
  convention VELMORA_CALL and are exported under their plain names, Count_Chet,
  Sum_Col, Try_Sum_Col and Velmora_Version; the library exports nothing else.
  The version of this header is in velmora_version.h, which it includes:
  VELMORA_VERSION_MAJOR, _MINOR, _PATCH and VELMORA_VERSION_STRING;
  Velmora_Version() gives the version of the library a program runs with.

  The library is libVelmora.so.1 on Linux and Velmora.dll on Windows, where the
  DLL needs nothing but KERNEL32.DLL and the C run-time MSVCRT.DLL.


  ARRAY LAYOUT

  A variable of either array type is one pointer. The null pointer is the empty
  array. A non-null pointer points at element 0 of a block, and the block's
  header stands immediately in front of it: two pointer-sized signed words
  (intptr_t), the reference count at index -2 and the length at index -1.

        index   -2          -1          0         1               length-1
            +-----------+-----------+---------+---------+-- ... --+---------+
            | reference |  length   | element | element |         | element |
            |   count   |           |         |         |         |         |
            +-----------+-----------+---------+---------+-- ... --+---------+
                                    ^
                                    the array variable points here

  The header is 16 bytes on a 64-bit platform and 8 bytes on a 32-bit one. The
  length counts elements, not bytes, and is never negative; a non-null array
  of length 0 behaves as the empty array. The library reads the length and
  never reads or changes the reference count.

    VelmoraVector  Its elements are int32_t.
    VelmoraMatrix  Its elements are row pointers. Each row is a VelmoraVector
                   laid out as above; a row of length 0 is a null pointer. The
                   matrix's length is its number of rows; m[i][j] is element j
                   of row i (both from 0).

  velmora_length() below reads the length of either kind. The inline helpers
  velmora_vector_size() and velmora_vector_layout(), velmora_matrix_size() and
  velmora_matrix_layout() lay a vector or a whole matrix out in memory that
  the caller provides (see LAYING ARRAYS OUT below).


  CALLING CONVENTION

  VELMORA_CALL is __stdcall on 32-bit x86 Windows: every argument takes one
  32-bit stack slot, pushed last first, and the called function removes its
  own arguments (4 bytes for Count_Chet, 8 for Sum_Col and Try_Sum_Col, none
  for Velmora_Version). The
  DLL exports the names plain all the same, with neither a leading underscore
  nor an @N suffix. Everywhere else VELMORA_CALL expands to nothing: the
  platform's standard C calling convention. A caller that declares its own
  prototypes or function pointers for the functions must use the same
  convention.


  OWNERSHIP

  The caller owns every block, before, during and after a call. The library
  writes element values in place and nothing else: it never allocates, resizes,
  replaces or frees a block, never changes a header, a row pointer or the
  caller's variable, and keeps no pointer after it returns. It never reads or
  writes outside the blocks it is given: the length in each header bounds every
  access. It has no global state, so calls on different arrays may run at the
  same time on different threads; calls that share a block must not.

  Sum_Col writes straight through the row pointers and does not copy on write:
  before the call the caller makes every row its own (reference count 1, and
  no block standing as two rows of the matrix).


  FAILURE

  Count_Chet and Velmora_Version cannot fail.

  Sum_Col and Try_Sum_Col add columns in 64 bits and check every column
  before they write any element: if the sum of any column lies outside the
  range of int32_t, they change nothing. They then report the failure:

    Try_Sum_Col returns VELMORA_SUM_OUT_OF_RANGE (and VELMORA_DONE, 0, when it
      has done its work). It raises nothing, on every platform: the function
      for callers that cannot catch what Sum_Col raises, such as C programs,
      Python's ctypes and other foreign-function interfaces.

    Sum_Col raises the failure during the call, in the form that the
    platform's callers can catch:

    - Windows: the structured (operating-system) exception
      VELMORA_EXCEPTION_SUM_OUT_OF_RANGE, raised by RaiseException as
      non-continuable, with no parameters. No C++ exception ever leaves the
      DLL. A C caller built with MSVC catches it with __try/__except
      (GetExceptionCode() gives the code); a C++ caller with MSVC's catch (...)
      when built with /EHa, or with __try/__except; a mingw-w64 caller, whose
      catch (...) does not see it, with a vectored exception handler
      (AddVectoredExceptionHandler); Delphi and
      other run-times that map operating-system exceptions to their own catch
      it in their catch-all. A caller that does not catch it ends, as with any
      unhandled exception. Sum_Col never returns after raising it: should a
      vectored handler answer it with EXCEPTION_CONTINUE_EXECUTION, Sum_Col
      raises STATUS_NONCONTINUABLE_EXCEPTION (non-continuable), and should that
      be continued as well, it ends the process with that code.

    - Linux and other platforms: the C++ exception std::overflow_error,
      derived from std::exception. C++ callers catch std::exception (or
      std::overflow_error, or catch (...)). A C caller cannot catch it, and the
      behaviour of an exception that meets C code is undefined: a C caller
      that may pass column sums outside int32_t calls Try_Sum_Col instead.


  LAYING ARRAYS OUT

  The helpers below are inline functions of this header, not part of the
  library: they allocate nothing and keep the ownership rules above. The
  caller asks for the size of a block, provides that many bytes (aligned as
  malloc aligns them: for intptr_t and pointers) and has the layout written:

      size_t size = velmora_matrix_size(rows, columns);
      void* block = size ? malloc(size) : NULL;
      VelmoraMatrix m = block ? velmora_matrix_layout(block, rows, columns) : NULL;
      ... m[i][j] = ...; Sum_Col(k, &m); ...
      free(block);

  A matrix comes in one block: the row pointers and every row, each with its
  own header (reference count 1), so Sum_Col may be called on it as it is.
*/

#ifndef VELMORA_H
#define VELMORA_H

#include "velmora_version.h"

#include <stddef.h>
#include <stdint.h>

/* VELMORA_BUILDING is defined only while the library itself is built. */
#if defined(_WIN32)
#if defined(VELMORA_BUILDING)
#define VELMORA_EXPORT __declspec(dllexport)
#else
#define VELMORA_EXPORT __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define VELMORA_EXPORT __attribute__((visibility("default")))
#else
#define VELMORA_EXPORT
#endif

#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
#define VELMORA_CALL __stdcall
#else
#define VELMORA_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What Try_Sum_Col returns. */
#define VELMORA_DONE 0
#define VELMORA_SUM_OUT_OF_RANGE 1

/* The code of the structured exception that Sum_Col raises on Windows: a
   customer code (bit 29 set) of severity error. */
#define VELMORA_EXCEPTION_SUM_OUT_OF_RANGE 0xE0564D01u

typedef int32_t* VelmoraVector;
typedef VelmoraVector* VelmoraMatrix;

/* The length of a vector or a matrix (its number of rows): 0 for null,
   otherwise the header word at index -1. */
static inline intptr_t velmora_length(const void* array) {
    return array ? ((const intptr_t*)array)[-1] : 0;
}

/* For the helpers below: the bytes of a block of the header and length
   elements of element_size bytes, rounded up to whole header words so that
   blocks may follow each other; 0 if length is negative or the size does not
   fit size_t. */
static inline size_t velmora_block_size(intptr_t length, size_t element_size) {
    const size_t word = sizeof(intptr_t);
    const size_t most = (SIZE_MAX - 3 * word) / element_size;
    if (length < 0 || (uintmax_t)length > most)
        return 0;
    return (2 * word + (size_t)length * element_size + word - 1) / word * word;
}

/* For the helpers below: writes a header of reference count 1 and length at
   the start of block and returns the address of element 0, just after it. */
static inline void* velmora_block_layout(void* block, intptr_t length) {
    intptr_t* header = (intptr_t*)block;
    header[0] = 1;
    header[1] = length;
    return header + 2;
}

/* The bytes a vector of length elements takes, header included; 0 if length
   is negative or too large for memory. */
static inline size_t velmora_vector_size(intptr_t length) {
    return velmora_block_size(length, sizeof(int32_t));
}

/* Lays a vector of length elements out in block, which holds at least
   velmora_vector_size(length) bytes: writes the header, sets every element to
   0 and returns the vector (element 0 of the block). Null for a null block. */
static inline VelmoraVector velmora_vector_layout(void* block, intptr_t length) {
    VelmoraVector vector;
    intptr_t i;
    if (!block)
        return NULL;
    vector = (VelmoraVector)velmora_block_layout(block, length);
    for (i = 0; i < length; ++i)
        vector[i] = 0;
    return vector;
}

/* The bytes a matrix of rows rows of columns elements takes in one block: its
   row pointers and every row, headers included; 0 if either count is negative
   or the matrix is too large for memory. */
static inline size_t velmora_matrix_size(intptr_t rows, intptr_t columns) {
    const size_t outer = velmora_block_size(rows, sizeof(VelmoraVector));
    const size_t row = velmora_vector_size(columns);
    if (outer == 0 || row == 0)
        return 0;
    /* Rows of no elements are null pointers and take no room. */
    if (columns == 0)
        return outer;
    if ((size_t)rows > (SIZE_MAX - outer) / row)
        return 0;
    return outer + (size_t)rows * row;
}

/* Lays a matrix of rows rows of columns elements out in block, which holds at
   least velmora_matrix_size(rows, columns) bytes: the row pointers first, then
   the rows, every header written and every element 0. Returns the matrix
   (the first row pointer); null for a null block. With columns 0 every row
   pointer is null, as the layout has it. */
static inline VelmoraMatrix velmora_matrix_layout(void* block, intptr_t rows, intptr_t columns) {
    VelmoraMatrix matrix;
    unsigned char* row;
    intptr_t i;
    if (!block)
        return NULL;
    matrix = (VelmoraMatrix)velmora_block_layout(block, rows);
    row = (unsigned char*)block + velmora_block_size(rows, sizeof(VelmoraVector));
    for (i = 0; i < rows; ++i) {
        matrix[i] = columns == 0 ? NULL : velmora_vector_layout(row, columns);
        row += columns == 0 ? 0 : velmora_vector_size(columns);
    }
    return matrix;
}

/* Count_Chet -- the number of even elements of v.

  v is the value of the caller's vector variable (not its address). Zero and
  negative even values count: -2 is even, -1 is odd, INT32_MIN is even. Returns
  0 for the null vector. The length comes from v's header; v holds at most
  INT32_MAX elements. v is only read.
*/
VELMORA_EXPORT int32_t VELMORA_CALL Count_Chet(VelmoraVector v);

/* Sum_Col -- insert the column sums of the rows above row k as a new row k.

  m is the address of the caller's matrix variable, *m the matrix. Here rows
  are numbered from 1 to n, n being the matrix's length. Row n is the room for
  the sums: whatever it holds is overwritten. k may be any value; it is
  clamped to 1..n. Then, for every column j:

      sum       = row 1[j] + ... + row k-1[j]    (0 when k is 1)
      row i[j]  = row i-1[j]   for i = n down to k+1
      row k[j]  = sum

  Rows move by value: the elements are copied, while every row pointer, every
  header and the variable *m stay as they were at the call. So:
    - k = 0 and k = 1 put a row of zeros on top and move every row down by one;
      the values of the last row are lost.
    - 1 < k < n inserts the sums as row k and moves rows k..n-1 down by one.
    - k = n, and any k beyond n, write the sums of rows 1..n-1 into row n and
      move nothing.
    - A matrix of one row becomes a row of zeros.

  Ragged matrices: columns are counted to the shortest row. A column takes
  part only if every row has an element there; the elements of longer rows
  beyond the shortest row are neither added nor moved and keep their values.
  Hence a matrix with a null row (or any row of length 0) is left as it is.

  Nothing is done for a null m, a null matrix *m, or a matrix whose shortest
  row has length 0.

  If a column's sum lies outside the int32_t range, nothing is changed and the
  failure is raised: the structured exception VELMORA_EXCEPTION_SUM_OUT_OF_RANGE
  on Windows, std::overflow_error elsewhere (see FAILURE above). Only rows
  1..k-1 are added, so the values of rows k..n cannot make a call overflow.
*/
VELMORA_EXPORT void VELMORA_CALL Sum_Col(uint32_t k, VelmoraMatrix* m);

/* Try_Sum_Col -- Sum_Col's work, with its outcome returned rather than raised.

  Takes k and m as Sum_Col does and does the same to the matrix. Returns
  VELMORA_DONE (0) when it has done so, including every case in which Sum_Col
  does nothing. If a column's sum lies outside the int32_t range, it changes
  nothing and returns VELMORA_SUM_OUT_OF_RANGE. It raises nothing.
*/
VELMORA_EXPORT int32_t VELMORA_CALL Try_Sum_Col(uint32_t k, VelmoraMatrix* m);

/* Velmora_Version -- the version of the library, as text: "MAJOR.MINOR.PATCH".

  The library's own VELMORA_VERSION_STRING, in static storage that the caller
  must not change or free. A program built against this header can tell the
  library it runs with from the header it was built with, which may be older
  or newer within the major version:
      strcmp(Velmora_Version(), VELMORA_VERSION_STRING)
*/
VELMORA_EXPORT const char* VELMORA_CALL Velmora_Version(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_H */
