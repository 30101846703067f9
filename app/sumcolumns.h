#pragma once

// Sum_Col's work with its failure thrown as a C++ exception on every platform, so that the
// handlers' one catch sees it.

#include "velmora.h"

#include <cstdint>

// Sum_Col(k, m); a column sum outside int32_t throws std::overflow_error, the matrix left as
// Sum_Col leaves it then: unchanged.
void SumColumns(std::uint32_t k, VelmoraMatrix* m);
