/*
 * Turns mouse drags and wheel steps into changes of a normalised 0..1 value.
 */
#include "toolkit/ValueDrag.h"

#include <algorithm>

float dragValueChange (int pixels, float factor, bool fine, int length) noexcept
{
    auto change = (float) pixels * factor;

    if (fine)
        change *= 0.1f;

    // Lengths under 60 count as 60: 30 pixels at factor 1 give 0.5.
    return change / std::max (60.0f, (float) length);
}

float valueAfterWheel (float value, float wheelDeltaY, bool fine) noexcept
{
    const auto step = (double) wheelDeltaY * (fine ? 0.02 : 0.2);
    return std::clamp ((float) ((double) value + step), 0.0f, 1.0f);
}
