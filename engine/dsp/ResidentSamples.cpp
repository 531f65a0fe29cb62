#include "engine/dsp/ResidentSamples.h"

#include <cstdlib>

float* allocateResidentSamples (std::size_t count)
{
    auto* samples = static_cast<float*> (std::calloc (count, sizeof (float)));

    if (samples == nullptr)
        return nullptr;

    // One write per page (no system pages are smaller than 4 KiB); through a volatile
    // pointer, which the compiler may not drop as a store of what calloc already gave.
    constexpr std::size_t samplesPerPage = 4096 / sizeof (float);
    auto* const touch = static_cast<volatile float*> (samples);

    for (std::size_t i = 0; i < count; i += samplesPerPage)
        touch[i] = 0.0f;

    if (count > 0)
        touch[count - 1] = 0.0f;

    return samples;
}
