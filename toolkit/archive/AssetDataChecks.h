#pragma once

#include <cstddef>

// JUCE's image and font loaders cannot cope with damaged data (a truncated PNG or a file
// of garbage bytes brings the whole program down), so the archive's bytes are checked with
// the same libraries first and only data that passes reaches JUCE.

// The largest width or height accepted for a picture: far beyond any artwork of the
// instrument, small enough that decoding it cannot exhaust the host's memory.
constexpr unsigned int largestAssetImageSide = 8192;

// True when libpng decodes the data completely as a PNG: signature, every row of every
// pass, and every chunk up to the end, with the transforms JUCE's PNG loader applies.
bool isCompletePng (const void* data, size_t size);

// True when FreeType opens the data as a font face that JUCE's font loader can use: the
// face has a character map and an ascender above its descender.
bool isUsableFont (const void* data, size_t size);
