/*
 * Gives the tests one gtest result for an overflow, whichever way the platform raises it. On
 * Windows the call runs under run_catching_structured_exception, and the record that fills is
 * checked for code, flags and parameter count; elsewhere a try block waits for
 * std::overflow_error.
 */
#include "sum_col_failure.h"

#if defined(_WIN32)

#include "structured_exception.h"

namespace {

struct SumColCall {
    std::uint32_t k;
    VelmoraMatrix* m;
};

// The catcher passes its body a single pointer, so both arguments travel in a SumColCall.
void callSumCol(void* context) {
    const auto* call = static_cast<const SumColCall*>(context);
    Sum_Col(call->k, call->m);
}

} // namespace

::testing::AssertionResult sumColRaisesOutOfRange(std::uint32_t k, VelmoraMatrix* m) {
    SumColCall call{k, m};
    RaisedException raised{};
    // The record describes an exception only when 1 comes back, so a plain return is ruled out
    // before its fields are read.
    if (!run_catching_structured_exception(callSumCol, &call, &raised))
        return ::testing::AssertionFailure() << "Sum_Col returned";
    if (raised.code != VELMORA_EXCEPTION_SUM_OUT_OF_RANGE)
        return ::testing::AssertionFailure()
               << "Sum_Col raised the exception 0x" << std::hex << raised.code;
    if ((raised.flags & EXCEPTION_NONCONTINUABLE) == 0)
        return ::testing::AssertionFailure() << "Sum_Col raised a continuable exception";
    if (raised.parameters != 0)
        return ::testing::AssertionFailure()
               << "Sum_Col raised " << raised.parameters << " exception parameters";
    return ::testing::AssertionSuccess();
}

#else

#include <stdexcept>

::testing::AssertionResult sumColRaisesOutOfRange(std::uint32_t k, VelmoraMatrix* m) {
    try {
        Sum_Col(k, m);
    } catch (const std::overflow_error&) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "Sum_Col returned";
}

#endif
