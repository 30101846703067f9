#!/usr/bin/env python3
"""Calling Velmora from Python with ctypes, knowing it from velmora.h alone.

    python3 velmora_ctypes.py [LIBRARY]

LIBRARY is the path of libVelmora.so.1 or Velmora.dll; without it the system's usual search
finds the library (installed by the package libvelmora1, say). The example lays out a vector and
a matrix as the library reads them, calls Count_Chet, Sum_Col and Try_Sum_Col, and checks what
they did; it exits with 1 if anything differs from what velmora.h says, and with 2, saying why,
if it cannot load the library.

Python cannot catch what Sum_Col raises for a column sum outside int32 (a C++ exception on Linux,
a structured exception on Windows): a Python caller that may meet such sums calls Try_Sum_Col,
which returns the outcome instead.
"""

import ctypes
import ctypes.util
import sys

VELMORA_DONE = 0
VELMORA_SUM_OUT_OF_RANGE = 1
INT32_MAX = 2**31 - 1

# Each block starts with two pointer-sized words, the reference count and the length; the
# array variable points at element 0, just after them.
HeaderWord = ctypes.c_ssize_t
Vector = ctypes.POINTER(ctypes.c_int32)
Matrix = ctypes.POINTER(Vector)


def block_type(element_type, length):
    class Block(ctypes.Structure):
        _fields_ = [
            ("reference_count", HeaderWord),
            ("length", HeaderWord),
            ("elements", element_type * length),
        ]

    return Block


class Blocks:
    """Arrays in the library's layout. Keeps every block alive, as the caller owns them."""

    def __init__(self):
        self.kept = []

    def array(self, element_type, values):
        if not values:
            return None
        block = block_type(element_type, len(values))(1, len(values), tuple(values))
        self.kept.append(block)
        return ctypes.cast(ctypes.addressof(block.elements), ctypes.POINTER(element_type))

    def vector(self, values):
        return self.array(ctypes.c_int32, values)

    def matrix(self, rows):
        return self.array(Vector, [self.vector(row) for row in rows])

    def headers_intact(self):
        return all(
            block.reference_count == 1 and block.length == len(block.elements)
            for block in self.kept
        )


def length_of(array):
    """The length word just before element 0; 0 for the null array."""
    if not array:
        return 0
    address = ctypes.cast(array, ctypes.c_void_p).value
    return HeaderWord.from_address(address - ctypes.sizeof(HeaderWord)).value


def address_of(array):
    return ctypes.cast(array, ctypes.c_void_p).value


def rows_of(matrix):
    return [list(matrix[i][: length_of(matrix[i])]) for i in range(length_of(matrix))]


class Checks:
    """Prints one line a check and counts them."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def __call__(self, holds, what):
        print(("ok   " if holds else "FAIL ") + what)
        if holds:
            self.passed += 1
        else:
            self.failed += 1


class LibraryNotLoaded(Exception):
    pass


def load(path):
    """The library at path, or the one the system's search finds; raises LibraryNotLoaded."""
    if path is None:
        path = ctypes.util.find_library("Velmora")
        # CDLL(None) would give the running Python itself, which has none of the functions.
        if path is None:
            raise LibraryNotLoaded(
                "the Velmora library was not found on this system's library path; install it "
                "(the package libvelmora1) or name it: velmora_ctypes.py PATH/libVelmora.so.1 "
                "(PATH\\Velmora.dll on Windows)"
            )
    # stdcall on 32-bit Windows (WinDLL), the C convention everywhere else (CDLL).
    loader = ctypes.WinDLL if sys.platform == "win32" else ctypes.CDLL
    try:
        library = loader(path)
    except OSError as error:
        raise LibraryNotLoaded(f"cannot load the Velmora library {path}: {error}") from None
    if not hasattr(library, "Velmora_Version"):
        raise LibraryNotLoaded(f"{path} has no Velmora_Version: not Velmora, or older than 1.2")
    library.Velmora_Version.argtypes = []
    library.Velmora_Version.restype = ctypes.c_char_p
    library.Count_Chet.argtypes = [Vector]
    library.Count_Chet.restype = ctypes.c_int32
    library.Sum_Col.argtypes = [ctypes.c_uint32, ctypes.POINTER(Matrix)]
    library.Sum_Col.restype = None
    library.Try_Sum_Col.argtypes = [ctypes.c_uint32, ctypes.POINTER(Matrix)]
    library.Try_Sum_Col.restype = ctypes.c_int32
    return library


def main():
    try:
        library = load(sys.argv[1] if len(sys.argv) > 1 else None)
    except LibraryNotLoaded as error:
        print(f"velmora_ctypes: {error}", file=sys.stderr)
        return 2
    print(f"Velmora {library.Velmora_Version().decode()}")
    blocks = Blocks()
    check = Checks()

    vector = blocks.vector([1, 2, -4, 7, 0])
    check(library.Count_Chet(vector) == 3, "Count_Chet counts 3 even elements in 1 2 -4 7 0")
    check(library.Count_Chet(None) == 0, "Count_Chet gives 0 for the null vector")

    # Sum_Col and Try_Sum_Col take the address of the caller's matrix variable.
    matrix = blocks.matrix([[1, 2], [3, 4], [9, 9]])
    made = address_of(matrix), [address_of(matrix[i]) for i in range(3)]
    library.Sum_Col(3, ctypes.byref(matrix))
    check(rows_of(matrix) == [[1, 2], [3, 4], [4, 6]], "Sum_Col(3) writes 4 6 into row 3")
    check(
        (address_of(matrix), [address_of(matrix[i]) for i in range(3)]) == made,
        "Sum_Col keeps the variable and every row pointer",
    )

    before = [[INT32_MAX, 1], [1, 1], [9, 9]]
    matrix = blocks.matrix(before)
    outcome = library.Try_Sum_Col(3, ctypes.byref(matrix))
    check(
        outcome == VELMORA_SUM_OUT_OF_RANGE and rows_of(matrix) == before,
        "Try_Sum_Col returns VELMORA_SUM_OUT_OF_RANGE for a sum beyond INT32_MAX, matrix unchanged",
    )
    matrix = blocks.matrix([[5], [6], [0]])
    outcome = library.Try_Sum_Col(9, ctypes.byref(matrix))
    check(
        outcome == VELMORA_DONE and rows_of(matrix) == [[5], [6], [11]],
        "Try_Sum_Col(9) returns VELMORA_DONE and writes 11 into the last row",
    )
    check(blocks.headers_intact(), "no call changed a header")

    print(f"velmora_ctypes: {check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
