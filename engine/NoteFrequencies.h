#pragma once

// Equal temperament with note 69 at 440 Hz, one entry per MIDI note.
constexpr int midiNoteCount = 128;

extern const double noteFrequencies[midiNoteCount];

// True for a note number that may index the 128-entry note tables.
constexpr bool isMidiNote (int note) { return note >= 0 && note < midiNoteCount; }
