// The two entry points to the column sums: Sum_Col raises a failure in the form the platform's
// callers catch, Try_Sum_Col returns it.
#include "column_sums.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <stdexcept>
#endif

namespace {

// A C++ exception cannot cross into code of another compiler or language, which on Windows is
// every caller: there the failure is a structured exception, which they all can catch.
[[noreturn]] void raiseSumOutOfRange() {
#if defined(_WIN32)
    RaiseException(VELMORA_EXCEPTION_SUM_OUT_OF_RANGE, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    // A vectored handler that answers EXCEPTION_CONTINUE_EXECUTION brings RaiseException back
    // even so, and there is nothing to go on with: fail as Windows fails a continued
    // non-continuable exception, and should that be continued too, end the process.
    RaiseException(static_cast<DWORD>(STATUS_NONCONTINUABLE_EXCEPTION), EXCEPTION_NONCONTINUABLE, 0,
                   nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(STATUS_NONCONTINUABLE_EXCEPTION));
    __builtin_trap();
#else
    throw std::overflow_error("Sum_Col: a column sum is outside the int32_t range");
#endif
}

} // namespace

void VELMORA_CALL Sum_Col(uint32_t k, VelmoraMatrix* m) {
    if (!velmora::insertColumnSums(k, m))
        raiseSumOutOfRange();
}

int32_t VELMORA_CALL Try_Sum_Col(uint32_t k, VelmoraMatrix* m) {
    return velmora::insertColumnSums(k, m) ? VELMORA_DONE : VELMORA_SUM_OUT_OF_RANGE;
}
