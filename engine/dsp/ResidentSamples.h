#pragma once

#include <cstddef>

// A zeroed sample buffer whose every page the operating system has already backed with
// memory. Fresh zeroed memory is mapped lazily: left alone, the first write to each page
// of a delay or chorus line faults into the kernel on the audio thread, page after page
// through the line's first pass, and again whenever a longer delay reaches pages not yet
// written. Touching the pages once where the buffer is made takes that cost there, at the
// price of keeping the whole buffer in memory from the start. Returns null when the memory
// is not available; free with std::free.
float* allocateResidentSamples (std::size_t count);
