// Sum_Col, Try_Sum_Col and Count_Chet of the real Velmora library against references written from
// the rules in velmora.h, on arrays in the library's layout: any shape up to 255 rows (null and
// zero-length rows and matrices, ragged rows), any k, any values.
//
// Input, read front to back by FuzzedDataProvider: the matrix's kind, its row count, the
// shape of its rows, how values are made, k; the values follow as long as the input lasts.

#include "velmora.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;
// No row is a null row pointer; an empty row is a block of length 0.
using Row = std::optional<Values>;
using Rows = std::vector<Row>;

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    __builtin_trap();
}

void require(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

struct Header {
    std::intptr_t referenceCount;
    std::intptr_t length;
    bool operator==(const Header&) const = default;
};

// Blocks in the library's layout, each malloc'ed to its exact size so that AddressSanitizer
// reports any access past either end. Remembers every header as made.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() {
        for (const Made& block : blocks_)
            std::free(block.where);
    }

    template <class Element>
    Element* make(std::intptr_t referenceCount, const std::vector<Element>& elements) {
        void* block = std::malloc(sizeof(Header) + elements.size() * sizeof(Element));
        if (!block)
            throw std::bad_alloc();
        auto* header = static_cast<Header*>(block);
        *header = {referenceCount, static_cast<std::intptr_t>(elements.size())};
        auto* first = reinterpret_cast<Element*>(header + 1);
        std::copy(elements.begin(), elements.end(), first);
        blocks_.push_back({header, *header});
        return first;
    }

    bool headersIntact() const {
        return std::all_of(blocks_.begin(), blocks_.end(),
                           [](const Made& block) { return *block.where == block.asMade; });
    }

private:
    struct Made {
        Header* where;
        Header asMade;
    };
    std::vector<Made> blocks_;
};

// Where the values of a matrix come from: the input itself, so that the fuzzer steers each
// one (towards an overflow boundary, say), or a generator seeded by it, for large matrices
// from short inputs.
class ValueSource {
public:
    explicit ValueSource(FuzzedDataProvider& input)
        : input_(input), kind_(input.ConsumeIntegralInRange(0, 3)),
          state_(input.ConsumeIntegral<std::uint64_t>()) {}

    std::int32_t next() {
        switch (kind_) {
        case 0:
            return input_.ConsumeIntegral<std::int32_t>();
        case 1: // what the program's fill writes
            return static_cast<std::int32_t>(generated() % 100) - 50;
        case 2: { // near the ends of the range, where sums overflow
            const std::uint64_t draw = generated();
            const auto offset = static_cast<std::int32_t>(draw % 4);
            return (draw >> 2) & 1 ? std::numeric_limits<std::int32_t>::max() - offset
                                   : std::numeric_limits<std::int32_t>::min() + offset;
        }
        default:
            return static_cast<std::int32_t>(generated());
        }
    }

    std::intptr_t referenceCount() { return static_cast<std::intptr_t>(generated()); }

private:
    // splitmix64
    std::uint64_t generated() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    FuzzedDataProvider& input_;
    int kind_;
    std::uint64_t state_;
};

Values valuesOf(std::size_t length, ValueSource& source) {
    Values values(length);
    for (std::int32_t& value : values)
        value = source.next();
    return values;
}

// Rows of one width, or ragged: each row null, zero-length or of its own length. Now and then
// wider than the program's 255 columns, which the library takes in more than one pass.
Rows rowsFrom(FuzzedDataProvider& input, std::size_t count, ValueSource& source) {
    const bool ragged = input.ConsumeBool();
    const std::size_t widest = input.ConsumeIntegralInRange(0, 15) == 0 ? 600 : 255;
    const std::size_t width = input.ConsumeIntegralInRange<std::size_t>(0, widest);
    Rows rows;
    for (std::size_t i = 0; i < count; ++i) {
        if (!ragged) {
            rows.emplace_back(valuesOf(width, source));
            continue;
        }
        switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0:
            rows.emplace_back(std::nullopt);
            break;
        case 1:
            rows.emplace_back(Values());
            break;
        default:
            rows.emplace_back(
                valuesOf(input.ConsumeIntegralInRange<std::size_t>(width / 2, widest), source));
        }
    }
    return rows;
}

std::int32_t referenceEvenCount(const Row& row) {
    if (!row)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(row->begin(), row->end(), [](std::int32_t value) { return value % 2 == 0; }));
}

struct SumColOutcome {
    bool overflows = false;
    Rows rows;
};

// Rows 1..n, k clamped to 1..n; in every column that all rows have, the sum of rows 1..k-1
// becomes row k and rows k..n-1 move down one.
SumColOutcome referenceSumCol(std::uint32_t k, const Rows& rows) {
    SumColOutcome outcome{false, rows};
    std::size_t width = std::numeric_limits<std::size_t>::max();
    for (const Row& row : rows)
        width = std::min(width, row ? row->size() : 0);
    if (rows.empty() || width == 0)
        return outcome;
    const std::size_t n = rows.size();
    const std::size_t target = std::clamp<std::uint64_t>(k, 1, n) - 1; // from 0
    for (std::size_t j = 0; j < width; ++j) {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < target; ++i)
            sum += (*rows[i])[j];
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max())
            return {true, rows};
        for (std::size_t i = target + 1; i < n; ++i)
            (*outcome.rows[i])[j] = (*rows[i - 1])[j];
        (*outcome.rows[target])[j] = static_cast<std::int32_t>(sum);
    }
    return outcome;
}

bool rowHolds(VelmoraVector row, const Row& expected) {
    return expected ? std::equal(expected->begin(), expected->end(), row) : row == nullptr;
}

// The caller's variable: absent (a null address), null, a block of zero rows, or rows.
enum class MatrixKind { nullAddress, nullMatrix, zeroRows, rows };

MatrixKind matrixKindFrom(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 15)) {
    case 0:
        return MatrixKind::nullAddress;
    case 1:
        return MatrixKind::nullMatrix;
    case 2:
        return MatrixKind::zeroRows;
    default:
        return MatrixKind::rows;
    }
}

// The caller's matrix variable with its rows, each block with a reference count of its own.
struct CallerMatrix {
    CallerMatrix(MatrixKind kind, const Rows& rows, ValueSource& source) : kind(kind) {
        for (const Row& row : rows)
            rowPointers.push_back(row ? arena.make(source.referenceCount(), *row) : nullptr);
        if (kind == MatrixKind::zeroRows || kind == MatrixKind::rows)
            variable = arena.make(source.referenceCount(), rowPointers);
        made = variable;
    }

    VelmoraMatrix* address() { return kind == MatrixKind::nullAddress ? nullptr : &variable; }

    MatrixKind kind;
    Arena arena;
    std::vector<VelmoraVector> rowPointers;
    VelmoraMatrix variable = nullptr;
    VelmoraMatrix made = nullptr;
};

// After a call of function: the variable, the headers and the row pointers as made, the rows
// holding expected.
void requireHolds(const CallerMatrix& matrix, const Rows& expected, const char* function) {
    const auto requireOf = [function](bool holds, const char* what) {
        if (!holds)
            std::fprintf(stderr, "%s ", function);
        require(holds, what);
    };
    requireOf(matrix.variable == matrix.made, "changed the caller's variable");
    requireOf(matrix.arena.headersIntact(), "changed a header");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        requireOf(matrix.variable[i] == matrix.rowPointers[i], "changed a row pointer");
        requireOf(rowHolds(matrix.rowPointers[i], expected[i]), "left another value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const MatrixKind kind = matrixKindFrom(input);
    const std::size_t rowCount = input.ConsumeIntegralInRange<std::size_t>(1, 255);
    ValueSource source(input);
    const Rows rows = kind == MatrixKind::rows ? rowsFrom(input, rowCount, source) : Rows();
    const std::uint32_t k = input.ConsumeBool()
                                ? input.ConsumeIntegral<std::uint32_t>()
                                : input.ConsumeIntegralInRange<std::uint32_t>(0, rowCount + 2);

    CallerMatrix matrix(kind, rows, source);
    for (std::size_t i = 0; i < rows.size(); ++i)
        require(Count_Chet(matrix.rowPointers[i]) == referenceEvenCount(rows[i]),
                "Count_Chet counted another number of even elements");
    requireHolds(matrix, rows, "Count_Chet");

    const SumColOutcome expected = referenceSumCol(k, rows);
    bool overflowed = false;
    try {
        Sum_Col(k, matrix.address());
    } catch (const std::overflow_error&) {
        overflowed = true;
    }
    require(overflowed == expected.overflows, expected.overflows
                                                  ? "Sum_Col took a column sum outside int32"
                                                  : "Sum_Col threw for sums inside int32");
    requireHolds(matrix, expected.rows, "Sum_Col");

    CallerMatrix tried(kind, rows, source);
    require(Try_Sum_Col(k, tried.address()) ==
                (expected.overflows ? VELMORA_SUM_OUT_OF_RANGE : VELMORA_DONE),
            "Try_Sum_Col returned another outcome");
    requireHolds(tried, expected.rows, "Try_Sum_Col");
    return 0;
}
