#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The strokes, captions, frames and pictures that tie the instrument's controls together
// on the composed background: the "WHEEL" group under the four mod-wheel switches, the
// lines from the filter knobs to their resonance knobs, the LFO frame with its dashed
// routing, the stroke beside the delay's swap switch, the feedback arrows and the
// brackets beside the equaliser. Drawn in content-area units during the background's
// composition, from the controls' bounds of the layout just applied.
struct InstrumentBackgroundGeometry
{
    std::array<juce::Rectangle<int>, 4> wheelSwitches; // LFO to LP, HP, gain, pitch by mod wheel
    juce::Rectangle<int> hpFreq, hpReso, lpFreq, lpReso;
    juce::Rectangle<int> lfoPad;
    juce::Rectangle<int> delaySwap;
    juce::Rectangle<int> eqLow, eqMid, eqHigh;
    juce::Font captionFont; // the first wheel switch's label font, at half its style's height
};

// The wide layout's drawing: the whole window. editorHeight is how far the LFO frame's
// outer lines reach down.
void paintWideBackground (juce::Graphics& g, float width, float editorHeight,
                          const InstrumentBackgroundGeometry& geometry, const juce::Image& feedbackArrows);

// The narrow layout's drawing, which belongs to the page on show (0 oscillator, 1 LFO and
// filter, 2 effects, 3 master).
void paintNarrowBackground (juce::Graphics& g, int page, const InstrumentBackgroundGeometry& geometry,
                            const juce::Image& feedbackArrows);

// The narrow LFO page's mod-wheel group: lower strokes and a caption set into the line.
void paintWheelGroup (juce::Graphics& g, const InstrumentBackgroundGeometry& geometry);
