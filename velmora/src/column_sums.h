// Sum_Col's work, as velmora.h gives it, for the entry points that report its failure each in
// their own way.
#pragma once

#include "velmora.h"

#include <cstdint>

namespace velmora {

// Inserts the column sums of the rows above row k as row k. Returns false, having changed nothing,
// if a column's sum lies outside the int32_t range.
[[nodiscard]] bool insertColumnSums(std::uint32_t k, VelmoraMatrix* m);

} // namespace velmora
