#pragma once

#include "engine/SynthEvent.h"

// Sorts count events by frame offset, keeping events with equal offsets in their order.
// Uses scratch (room for count events) instead of allocating; the result is in whichever of
// the two arrays the returned pointer names, and the other array's contents are undefined.
SynthEvent* sortEventsByOffset (SynthEvent* events, SynthEvent* scratch, int count);
