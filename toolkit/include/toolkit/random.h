#pragma once

#include <cstdint>

// One program-wide pseudo-random sequence.

// Seeds the sequence from the system clock; meant to be called once per run.
void Randomize();

// A uniform draw from 0 to bound - 1 (bound >= 1), without modulo bias.
std::int32_t Random(std::int32_t bound);
