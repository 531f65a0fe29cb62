#pragma once

#include <algorithm>
#include <cmath>

// The six note lengths that the synced LFO and delay choose from, by index:
// "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16".
constexpr int noteLengthCount = 6;

// Beats of one cycle, and cycles in a four-beat bar; their product is 4 in every row.
constexpr float beatsPerCycle[noteLengthCount] = { 4.0f, 3.0f, 2.0f, 1.5f, 1.0f, 0.5f };
constexpr float cyclesPerBar[noteLengthCount] = { 1.0f, 4.0f / 3.0f, 2.0f, 8.0f / 3.0f, 4.0f, 8.0f };

// A length parameter's plain value (0..5) to the nearest index, halves away from zero;
// values outside the table (or not numbers) are held to it.
inline int noteLengthIndex (float plain)
{
    if (! (plain > 0.0f))
        return 0;

    return (int) std::min (std::round (plain), (float) (noteLengthCount - 1));
}

// The note length that a length parameter's normalised value (0..1) selects: the plain
// value runs linearly over 0..5, so this is the index the synced LFO and delay play.
// Widgets that show a note length take it from here, so they show what is heard.
inline int noteLengthIndexOfNormalised (float normalised)
{
    return noteLengthIndex (normalised * (float) (noteLengthCount - 1));
}
