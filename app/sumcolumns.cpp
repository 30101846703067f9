#include "sumcolumns.h"

#include <stdexcept>

void SumColumns(std::uint32_t k, VelmoraMatrix* m) {
#if defined(_WIN32)
    // There Sum_Col fails by a structured exception, which a C++ catch does not see (g++'s never,
    // MSVC's only under /EHa); Try_Sum_Col does the same work and returns the failure instead.
    if (Try_Sum_Col(k, m) != VELMORA_DONE)
        throw std::overflow_error("a column sum is outside the int32_t range");
#else
    // Here Sum_Col's failure is std::overflow_error itself.
    Sum_Col(k, m);
#endif
}
