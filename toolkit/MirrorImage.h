#pragma once

#include <juce_graphics/juce_graphics.h>

// A new ARGB picture of the same size holding the picture mirrored left to right. An
// invalid picture gives an invalid one.
juce::Image mirrorImageHorizontally (const juce::Image& picture);
