/*
 * Builds MIDI sequences for rendering, with timestamps in seconds, either generated in code or
 * read from a Standard MIDI File. The generated phrases put their notes on channel 1 as
 * note-on/note-off pairs through addNote, and every builder calls updateMatchedPairs last so each
 * note-on is linked to its note-off. byName maps a phrase name to one of the generators.
 */
#include "tools/render/Phrases.h"

namespace Phrases
{
namespace
{
void addNote (juce::MidiMessageSequence& sequence, int note, double start, double length, float velocity)
{
    sequence.addEvent (juce::MidiMessage::noteOn (1, note, velocity), start);
    sequence.addEvent (juce::MidiMessage::noteOff (1, note), start + length);
}
}

juce::MidiMessageSequence demo()
{
    juce::MidiMessageSequence sequence;
    constexpr double beat = 0.5; // 120 BPM

    // Four voices at the default volume would pass full scale: the controller for
    // "Main Volume" takes the level down first.
    sequence.addEvent (juce::MidiMessage::controllerEvent (1, 7, 44), 0.0);

    // Am, F, C, G: one bar each, held chords under a melody in eighths and quarters.
    const int chords[4][3] = { { 57, 60, 64 }, { 53, 57, 60 }, { 55, 60, 64 }, { 55, 59, 62 } };

    for (int bar = 0; bar < 4; ++bar)
        for (int note : chords[bar])
            addNote (sequence, note, bar * 4 * beat, 4 * beat - 0.05, 0.55f);

    struct MelodyNote
    {
        int note;
        double beats;
    };
    const MelodyNote melody[] = {
        { 76, 1.0 },
        { 72, 0.5 },
        { 74, 0.5 },
        { 76, 1.0 },
        { 79, 1.0 },
        { 77, 1.5 },
        { 76, 0.5 },
        { 74, 1.0 },
        { 72, 1.0 },
        { 72, 1.0 },
        { 74, 0.5 },
        { 76, 0.5 },
        { 79, 1.0 },
        { 84, 1.0 },
        { 83, 1.0 },
        { 79, 1.0 },
        { 74, 2.0 },
    };

    double time = 0.0;

    for (const auto& m : melody)
    {
        // Each note sounds for 90% of its length, leaving a gap between repeated pitches such as
        // the two 72s. Time still advances by the full length, and the lengths add up to 16 beats,
        // 8 seconds, matching the four chord bars.
        addNote (sequence, m.note, time, m.beats * beat * 0.9, 0.8f);
        time += m.beats * beat;
    }

    sequence.updateMatchedPairs();
    return sequence;
}

juce::MidiMessageSequence sustainedChord (int count, double seconds)
{
    juce::MidiMessageSequence sequence;

    // Note i is 36 + 2i, so 32 notes span 36 to 98.
    for (int i = 0; i < count; ++i)
        addNote (sequence, 36 + 2 * i, 0.0, seconds, 0.8f);

    sequence.updateMatchedPairs();
    return sequence;
}

bool byName (const juce::String& name, juce::MidiMessageSequence& sequence)
{
    // "chordN": N held notes, 1..32.
    const int chordSize = name.startsWith ("chord") && name.substring (5).containsOnly ("0123456789")
                              ? name.substring (5).getIntValue()
                              : 0;

    if (name == "demo")
        sequence = demo();
    else if (name == "silence")
        sequence = {};
    else if (chordSize >= 1 && chordSize <= 32)
        sequence = sustainedChord (chordSize, 10.0);
    else
        return false;

    return true;
}

bool readMidiFile (const juce::File& file, juce::MidiMessageSequence& sequence, juce::String& error)
{
    juce::FileInputStream in (file);

    if (! in.openedOk())
    {
        error = "Cannot open " + file.getFullPathName();
        return false;
    }

    juce::MidiFile midiFile;

    if (! midiFile.readFrom (in))
    {
        error = "Not a Standard MIDI File: " + file.getFullPathName();
        return false;
    }

    // Ticks are turned into seconds from the file's tempo events before the tracks are merged, so
    // all tracks share one time base.
    midiFile.convertTimestampTicksToSeconds();
    sequence.clear();

    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        sequence.addSequence (*midiFile.getTrack (track), 0.0);

    // Rebuilt after the merge so that note-ons and note-offs are paired across the combined
    // sequence.
    sequence.updateMatchedPairs();
    return true;
}
}
