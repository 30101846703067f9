/*
 * Counts a vector's even elements, giving 0 for null.
 */
#include "layout.h"

#include <algorithm>
#include <cstdint>

int32_t VELMORA_CALL Count_Chet(VelmoraVector v) {
    // Negatives work too: -3 % 2 is -1, not 0.
    const auto isEven = [](std::int32_t value) { return value % 2 == 0; };
    return static_cast<std::int32_t>(std::ranges::count_if(velmora::elementsOf(v), isEven));
}
