#pragma once

#include <juce_graphics/juce_graphics.h>

// The browser's pictures and fonts, decoded from the data compiled into the module
// (presets/resources). Pictures are decoded once and shared through JUCE's image cache.
namespace BrowserAssets
{
// The picture of that name; a null image when it is not compiled in.
juce::Image loadPicture (const char* name);

// A font on a typeface of its own made from the compiled-in font data; JUCE's default
// font at that height when the data is missing.
juce::Font makeFont (const char* name, float height);
} // namespace BrowserAssets
