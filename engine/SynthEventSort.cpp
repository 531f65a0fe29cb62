#include "engine/SynthEventSort.h"

#include <algorithm>

namespace
{
bool isSorted (const SynthEvent* events, int count)
{
    for (int i = 1; i < count; ++i)
        if (events[i].frameOffset < events[i - 1].frameOffset)
            return false;

    return true;
}

// Merges the sorted runs [begin, middle) and [middle, end) of from into to; on equal offsets
// the left run's event goes first, which keeps the merge stable.
void merge (const SynthEvent* from, SynthEvent* to, int begin, int middle, int end)
{
    int left = begin, right = middle, out = begin;

    while (left < middle && right < end)
        to[out++] = from[right].frameOffset < from[left].frameOffset ? from[right++] : from[left++];

    while (left < middle)
        to[out++] = from[left++];

    while (right < end)
        to[out++] = from[right++];
}
} // namespace

SynthEvent* sortEventsByOffset (SynthEvent* events, SynthEvent* scratch, int count)
{
    // The host delivers MIDI in time order, so the queue is nearly always sorted already.
    if (isSorted (events, count))
        return events;

    // Bottom-up merge sort, passing the runs back and forth between the two arrays.
    SynthEvent* from = events;
    SynthEvent* to = scratch;

    for (int width = 1; width < count; width *= 2)
    {
        for (int begin = 0; begin < count; begin += 2 * width)
        {
            const int middle = std::min (begin + width, count);
            const int end = std::min (begin + 2 * width, count);
            merge (from, to, begin, middle, end);
        }

        std::swap (from, to);
    }

    return from;
}
