#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws the whole image rotated by angle (radians) about its centre, scaled to the area's
// width (its aspect ratio kept; the area's height is not used), with its top-left corner
// moved to the area's. Leaves g's opacity set to opacity. A null image draws nothing.
void drawRotatedImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area,
                       float opacity, float angle);
