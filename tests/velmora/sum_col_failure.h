// Whether Sum_Col failed in the form that velmora.h gives for this platform.
#pragma once

#include "velmora.h"

#include <gtest/gtest.h>

#include <cstdint>

// Calls Sum_Col(k, m); succeeds if the call raised its out-of-range failure: the non-continuable
// structured exception VELMORA_EXCEPTION_SUM_OUT_OF_RANGE on Windows, std::overflow_error
// elsewhere.
::testing::AssertionResult sumColRaisesOutOfRange(std::uint32_t k, VelmoraMatrix* m);
