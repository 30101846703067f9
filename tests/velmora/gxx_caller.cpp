// A C++ program of someone else's, built with mingw-w64's g++ exactly as docs/windows-dll.md says
// (scripts/build-windows.sh builds it so and runs it with nothing but Velmora.dll beside it): it
// uses the C++ library and its exceptions, and reports Try_Sum_Col's failure as a C++ exception,
// since g++'s catch does not see Sum_Col's structured one. Exits non-zero if a check fails.
#include "velmora.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(bool holds, const std::string& what) {
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what.c_str());
    failures += holds ? 0 : 1;
}

// A matrix in memory of its own, laid out by velmora.h's helpers.
struct Matrix {
    std::vector<unsigned char> block;
    VelmoraMatrix rows;

    Matrix(const std::vector<std::vector<std::int32_t>>& values)
        : block(velmora_matrix_size(static_cast<intptr_t>(values.size()),
                                    static_cast<intptr_t>(values[0].size()))),
          rows(velmora_matrix_layout(block.data(), static_cast<intptr_t>(values.size()),
                                     static_cast<intptr_t>(values[0].size()))) {
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t j = 0; j < values[i].size(); ++j)
                rows[i][j] = values[i][j];
    }
};

void sumColumns(std::uint32_t k, Matrix& matrix) {
    if (Try_Sum_Col(k, &matrix.rows) != VELMORA_DONE)
        throw std::overflow_error("a column sum is outside int32_t");
}

} // namespace

int main() {
    check(std::string(Velmora_Version()) == VELMORA_VERSION_STRING,
          std::string("Velmora_Version() gives ") + Velmora_Version());

    Matrix fitting({{1, 2}, {3, 4}, {9, 9}});
    sumColumns(3, fitting);
    check(fitting.rows[2][0] == 4 && fitting.rows[2][1] == 6,
          "Try_Sum_Col(3) writes 4 6 into row 3");

    Matrix overflowing({{INT32_MAX, 1}, {1, 1}, {9, 9}});
    try {
        sumColumns(3, overflowing);
        check(false, "an overflowing sum is reported");
    } catch (const std::overflow_error& failure) {
        check(overflowing.rows[2][0] == 9 && overflowing.rows[2][1] == 9,
              std::string("an overflowing sum is reported (") + failure.what() +
                  ") and nothing written");
    }
    std::printf("gxx_caller: %s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
