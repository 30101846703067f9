/*
 * Checks DynArray through its interface and through the memory around its elements. An array is
 * one pointer to element 0, null when empty, with a reference count and a length stored before it.
 * Copies share the block and raise the count; SetLength gives a sharer a block of its own, and
 * Release drops one reference. The matrix tests apply the same rules to arrays whose elements are
 * arrays.
 */
#include "toolkit/dynarray.h"

#include <gtest/gtest.h>

namespace {

using Vector = DynArray<std::int32_t>;
using Matrix = DynArray<Vector>;

// The two words before element 0: reference count, then length.
std::intptr_t word(const void* elements, int index) {
    // Index -1 is the length and -2 the count, so `elements` must not be null.
    return static_cast<const std::intptr_t*>(elements)[index];
}

TEST(DynArray, EmptyIsTheNullPointer) {
    Vector vector;
    EXPECT_EQ(vector.Data(), nullptr);
    EXPECT_EQ(vector.Length(), 0);
    vector.SetLength(0);
    EXPECT_EQ(vector.Data(), nullptr);
}

TEST(DynArray, HeaderHoldsCountThenLength) {
    Vector vector;
    vector.SetLength(3);
    EXPECT_EQ(word(vector.Data(), -2), 1);
    EXPECT_EQ(word(vector.Data(), -1), 3);
    EXPECT_EQ(*vector.Address(), vector.Data());
}

TEST(DynArray, SetLengthKeepsLeadingElementsAndZeroFillsTheRest) {
    Vector vector;
    vector.SetLength(2);
    vector[0] = 7;
    vector[1] = 8;
    vector.SetLength(1);
    vector.SetLength(4);
    EXPECT_EQ(vector.Length(), 4);
    EXPECT_EQ(vector[0], 7);
    EXPECT_EQ(vector[1], 0); // dropped by the shrink, so not brought back
    EXPECT_EQ(vector[2], 0);
    EXPECT_EQ(vector[3], 0);
    EXPECT_EQ(word(vector.Data(), -1), 4);
}

TEST(DynArray, CopiesShareOneBlockUntilOneIsResized) {
    Vector first;
    first.SetLength(2);
    first[0] = 5;
    Vector second = first;
    EXPECT_EQ(second.Data(), first.Data());
    EXPECT_EQ(word(first.Data(), -2), 2);

    second.SetLength(3);
    EXPECT_NE(second.Data(), first.Data());
    EXPECT_EQ(word(first.Data(), -2), 1);
    EXPECT_EQ(word(second.Data(), -2), 1);
    EXPECT_EQ(second[0], 5);
    second[0] = 6;
    EXPECT_EQ(first[0], 5);
}

TEST(DynArray, ReleaseDropsOneReferenceAndTheLastFrees) {
    Vector first;
    first.SetLength(1);
    {
        Vector second = first;
        // Gives up the reference before the scope ends; the destructor then finds an empty array
        // and must not lower the count again.
        second.Release();
        EXPECT_EQ(second.Data(), nullptr);
        EXPECT_EQ(word(first.Data(), -2), 1);
    }
    first.Release(); // LeakSanitizer and ASan watch the block itself
    EXPECT_EQ(first.Data(), nullptr);
}

TEST(DynArray, MatrixRowsAreArraysOfTheirOwn) {
    Matrix matrix;
    matrix.SetLength(2);
    EXPECT_EQ(matrix[0].Data(), nullptr); // a new row is empty
    matrix[0].SetLength(3);
    matrix[1].SetLength(3);
    matrix[1][2] = 9;
    // A row is stored as its bare element pointer, so the outer block can be read as an array of
    // pointers.
    EXPECT_EQ(reinterpret_cast<std::int32_t* const*>(matrix.Data())[1], matrix[1].Data());

    matrix.SetLength(3); // grows the outer array: existing rows keep their blocks
    EXPECT_EQ(matrix[1][2], 9);
    EXPECT_EQ(matrix[2].Data(), nullptr);

    Matrix shared = matrix;
    shared.SetLength(1); // a shared matrix copies; its kept rows are shared, not copied
    EXPECT_EQ(shared[0].Data(), matrix[0].Data());
    // Row 0 is now held by both matrices; row 1 only by `matrix`, since `shared` kept one row.
    EXPECT_EQ(word(matrix[0].Data(), -2), 2);
    EXPECT_EQ(word(matrix[1].Data(), -2), 1);
}

TEST(DynArray, RefusesImpossibleLengths) {
    Vector vector;
    EXPECT_THROW(vector.SetLength(-1), std::bad_array_new_length);
    EXPECT_THROW(vector.SetLength(PTRDIFF_MAX), std::bad_array_new_length);
    // A refused length leaves the array as it was.
    EXPECT_EQ(vector.Data(), nullptr);
}

} // namespace
