#pragma once

#include <juce_graphics/juce_graphics.h>

// One palette for every picture. The anchors are the colours the editor and the browser
// fix in code (editor fill, text, envelope curve, browser ground, the invalid-preset red,
// the fader track); the rest are derived from them. Light comes from straight above: shadows
// fall downwards, highlights sit on top edges.
namespace Palette
{
inline const juce::Colour editorFill { 0xffd3e6f2 };
inline const juce::Colour ink { 0xff4a4a4a };
inline const juce::Colour graphite { 0xff4c4e51 };
inline const juce::Colour browserGround { 0xff202020 };
inline const juce::Colour invalidRed { 0xff804a4a };
inline const juce::Colour track { 0xff868a8d };

// Faces of knobs, handles and boxes: the near-white of the editor's small vector knob.
inline const juce::Colour face { 0xfffafafa };
// Plates and other grounds, a step lighter than the editor fill.
inline const juce::Colour plate { 0xffe4f0f7 };
// The plates' panel is a white veil that gives the plate colour over the editor fill: the
// strokes and arrows the editor draws on its background beneath a plate (the narrow
// effects page's feedback arrows, the filter knobs' links) show through it.
inline const juce::Colour plateVeil = juce::Colours::white.withAlpha ((juce::uint8) 0x62);
inline const juce::Colour plateEdge = ink.withAlpha (0.16f);
inline const juce::Colour pressed { 0xffc2d3df };
inline const juce::Colour shadow = juce::Colour (0xff1c2a35);
inline const juce::Colour highlight = juce::Colours::white.withAlpha (0.7f);

// Level meter LEDs, the same hues the meter draws without pictures.
inline const juce::Colour ledGreen { 0xff55dd55 };
inline const juce::Colour ledYellow { 0xffaaee55 };
inline const juce::Colour ledRed { 0xffff5555 };
inline const juce::Colour ledOff { 0xff9fb3c1 };

// Preset browser: light text on the dark ground, button tints.
inline const juce::Colour browserText { 0xffeeeeee };
inline const juce::Colour browserLine { 0xff4a4a4a };
inline const juce::Colour browserHeading { 0xffa8a8a8 };
inline const juce::Colour tintGreen { 0xff58c47a };
inline const juce::Colour tintBlue { 0xff5a9ee0 };
inline const juce::Colour tintRed { 0xffe0615a };
inline const juce::Colour tintOlive { 0xffb0a640 };
inline const juce::Colour tintGrey { 0xff8a8a8a };
inline const juce::Colour trashMuted = invalidRed.brighter (0.3f);
inline const juce::Colour trashBright { 0xffff5555 };
} // namespace Palette
