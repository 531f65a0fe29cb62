#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// MIDI to play through the instrument: the built-in phrases and MIDI files. Timestamps
// are in seconds.
namespace Phrases
{
// A short melody over a chord progression, about eight seconds at 120 BPM.
juce::MidiMessageSequence demo();

// count notes a whole tone apart from MIDI note 36, struck together and held for
// seconds: every voice busy for the whole render.
juce::MidiMessageSequence sustainedChord (int count, double seconds);

// The named built-in phrase: "demo", "silence" (no MIDI at all) or "chordN", N of the
// sustained chord's notes held for ten seconds (1..32); false for an unknown name.
bool byName (const juce::String& name, juce::MidiMessageSequence& sequence);

// Every track of a Standard MIDI File merged into one sequence; false with a message
// when the file cannot be read.
bool readMidiFile (const juce::File& file, juce::MidiMessageSequence& sequence, juce::String& error);
}
