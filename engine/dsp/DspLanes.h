#pragma once

// Lanes: the same DSP block for many voices at once, its state held as one array per
// field, stepped one sample per lane in loops that the compiler vectorises.
constexpr int dspLaneCapacity = 32;

// Functions that loop over lanes are also compiled for AVX2 and chosen when the processor
// has it (the library itself targets baseline x86-64). FMA stays off in every version, so
// all of them round alike and give the same samples.
#if defined(__GNUC__) && ! defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
    #define DSP_LANES_DISPATCH __attribute__ ((target_clones ("avx2", "default")))
#else
    #define DSP_LANES_DISPATCH
#endif
