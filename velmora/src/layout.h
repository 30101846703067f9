// Typed access to the arrays described in velmora.h, bounded by their headers.
#pragma once

#include "velmora.h"

#include <cstddef>
#include <span>

namespace velmora {

// The elements of a vector, or the row pointers of a matrix; empty for null.
template <typename Element> std::span<Element> elementsOf(Element* first) {
    return {first, static_cast<std::size_t>(velmora_length(first))};
}

} // namespace velmora
