#pragma once

// Lanes: the same DSP block for many voices at once, its state held as one array per
// field, stepped one sample per lane in loops that the compiler vectorises.
constexpr int dspLaneCapacity = 32;

// Functions that loop over lanes are also compiled for AVX-512 and for AVX2, and the
// widest version the processor runs is chosen when the library loads (the library itself
// targets baseline x86-64). The lane sources are compiled with -ffp-contract=off: no
// version fuses a multiplication into an addition, so all of them round alike and give
// the same samples.
#if defined(__GNUC__) && ! defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
    #define DSP_LANES_DISPATCH __attribute__ ((target_clones ("avx512f", "avx2", "default")))
#else
    #define DSP_LANES_DISPATCH
#endif

// A loop over lanes whose iterations are independent, to be vectorised even where the
// compiler would judge a handful of lanes not worth it (-fopenmp-simd: no threads, no
// library, only this hint; the lane sources are compiled with it).
#if defined(_OPENMP) || defined(TAVOK_OPENMP_SIMD)
    #define DSP_LANES_SIMD _Pragma ("omp simd")
#else
    #define DSP_LANES_SIMD
#endif
