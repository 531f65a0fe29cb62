#pragma once

#include <cstddef>

// A zeroed sample buffer whose every page the operating system has already backed with
// memory. Fresh zeroed memory is mapped lazily: left alone, the first write to each page
// faults into the kernel, and for a line that the audio thread runs through whole (the
// chorus's), that happens there, page by page, through its first pass. Touching the pages
// once where the buffer is made takes that cost there, and costs no memory that the line
// would not take anyway. Returns null when the memory is not available; free with
// std::free.
float* allocateResidentSamples (std::size_t count);
