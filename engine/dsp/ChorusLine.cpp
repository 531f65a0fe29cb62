#include "engine/dsp/ChorusLine.h"

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/FastMaths.h"
#include "engine/dsp/ResidentSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{

constexpr double pi = 3.141592653589793;
constexpr float twoPiSingle = 6.2831855f;

int32_t depthInSamples (float seconds, float sampleRate)
{
    return (int32_t) (seconds * sampleRate * 0.5f);
}

// index mod the line's size; the size is always chorusLineCapacity, which lets the compiler
// divide by a constant.
int32_t wrap (const ChorusLine& line, int32_t index)
{
    return line.size == chorusLineCapacity ? index % chorusLineCapacity : index % line.size;
}

// fmod (a, 2 pi) in single precision. A phase below 2 pi that advanced by less than 2 pi
// needs at most one subtraction, which is exact there (as fmod is).
float wrapPhase (float advanced)
{
    if (advanced >= 0.0f && advanced < twoPiSingle)
        return advanced;

    if (advanced >= twoPiSingle && advanced < 2.0f * twoPiSingle)
        return advanced - twoPiSingle;

    return std::fmod (advanced, twoPiSingle);
}
} // namespace

ChorusLine* chorusLineCreate (float depthTime, float sampleRate, float frequency)
{
    auto* line = static_cast<ChorusLine*> (std::malloc (sizeof (ChorusLine)));
    line->buffer = allocateResidentSamples ((size_t) chorusLineCapacity);
    line->size = chorusLineCapacity;
    line->depthTime = depthTime;
    line->depthSamples = depthInSamples (depthTime, sampleRate);
    line->writeIndex = 0;
    line->readIndex = line->size - line->depthSamples;
    line->sampleRate = sampleRate;
    line->frequency = frequency;
    line->phase = 0.0;
    return line;
}

void chorusLineDestroy (ChorusLine* line)
{
    std::free (line->buffer);
    std::free (line);
}

void chorusLineSetDepth (ChorusLine& line, float seconds)
{
    line.depthSamples = depthInSamples (seconds, line.sampleRate);
    line.readIndex = wrap (line, line.writeIndex - line.depthSamples + line.size);
}

void chorusLineSetFrequency (ChorusLine& line, float hz)
{
    line.frequency = hz;
}

void chorusLineSetPhase (ChorusLine& line, double radians)
{
    line.phase = radians;
}

void chorusLineSetSampleRate (ChorusLine& line, float rate)
{
    line.sampleRate = rate;
    line.writeIndex = 0;
    line.depthSamples = depthInSamples (line.depthTime, rate);
    line.readIndex = line.size - line.depthSamples;
}

namespace
{
// The modulation phase after one sample: the advance in double precision, rounded to
// single precision and wrapped.
double phaseStep (double phase, double increment)
{
    return wrapPhase ((float) (increment + phase));
}

double phaseIncrement (const ChorusLine& line)
{
    return line.frequency / line.sampleRate * pi * 2.0;
}

// Within one binade of single precision (and below 2 pi, where no wrap happens) every
// phase step adds the same number of units of the last place: the double sum rounds the
// increment the same way for every phase there, because a single-precision phase has no
// bits where that rounding looks, and so does the rounding to single precision, unless the
// increment falls exactly halfway between two units and the phase's last bit decides.
// Such a run of steps is an arithmetic progression: the phase after k of them is
// (first + k x stepUnits) x unit, exactly, for k up to `steps`.
struct PhaseRun
{
    double unit;
    double first;
    double stepUnits;
    int64_t steps;
};

// The run of steps from `phase`, at most `count` (at least 1) long. A run of no steps means
// that the next step must go alone: it leaves the binade, wraps, is a tie, the phase is
// unusual, or only one step is asked for.
PhaseRun phaseRun (double phase, double increment, int64_t count)
{
    const PhaseRun alone { 0.0, 0.0, 0.0, 0 };
    const auto single = (float) phase;
    const double next = phaseStep (phase, increment);

    const bool ordinary = (double) single == phase && single > 0.0f && single < twoPiSingle && increment > 0.0
                          && std::isfinite (increment) && next >= phase;

    if (! ordinary || count <= 1)
        return alone;

    int exponent = 0;
    std::frexp (single, &exponent); // single lies in [2^(exponent - 1), 2^exponent)
    const float top = std::fmin (std::ldexp (1.0f, exponent), twoPiSingle);

    if ((float) next >= top)
        return alone;

    const double unit = std::ldexp (1.0, exponent - 1 - 23);
    const double unrounded = (increment + phase) - phase; // exact: both in one binade
    const double units = unrounded / unit;

    if (units - std::floor (units) == 0.5)
        return alone;

    // Every step adds `stepUnits` units while the result stays below `top`.
    const auto here = (int64_t) (phase / unit);
    const auto stepUnits = (int64_t) ((next - phase) / unit);
    const auto topUnits = (int64_t) ((double) top / unit);
    const int64_t more = stepUnits == 0 ? count - 1 : std::min (count - 1, (topUnits - 1 - (here + stepUnits)) / stepUnits);
    return { unit, (double) here, (double) stepUnits, 1 + more };
}

double phaseAfterRun (const PhaseRun& run)
{
    return (double) (float) ((run.first + run.stepUnits * (double) run.steps) * run.unit);
}

// The phase after `count` steps, as many phaseStep calls would leave it: runs in one
// multiplication each, other steps one by one.
double skipPhase (double phase, double increment, int64_t count)
{
    while (count > 0)
    {
        const auto run = phaseRun (phase, increment, count);

        if (run.steps == 0)
        {
            phase = phaseStep (phase, increment);
            --count;
            continue;
        }

        phase = phaseAfterRun (run);
        count -= run.steps;
    }

    return phase;
}
} // namespace

void chorusLineSkipSilence (ChorusLine& line, int32_t count)
{
    if (count <= 0)
        return;

    line.readIndex = (int32_t) (((int64_t) line.readIndex + count) % line.size);
    line.writeIndex = (int32_t) (((int64_t) line.writeIndex + count) % line.size);
    line.phase = skipPhase (line.phase, phaseIncrement (line), count);
}

float chorusLineProcess (ChorusLine& line, float x)
{
    float sine;
    chorusLineModulate (line, 1, &sine);
    return chorusLineProcessWithSine (line, x, sine);
}

DSP_LANES_DISPATCH
void chorusLineProcessSpan (ChorusLine& line, const float* in, const float* sines, float* out, int32_t count)
{
    constexpr int32_t capacity = chorusLineCapacity;

    if (line.size != capacity)
    {
        for (int32_t n = 0; n < count; ++n)
            out[n] = chorusLineProcessWithSine (line, in[n], sines[n]);
        return;
    }

    float* const buffer = line.buffer;
    const auto depth = (float) line.depthSamples;
    const int32_t firstWrite = line.writeIndex, firstRead = line.readIndex;

    // Indices inside the buffer, as they always are, wrap by a comparison; anything else
    // takes the general way.
    if (firstWrite < 0 || firstWrite >= capacity || firstRead < 0 || firstRead >= capacity || line.depthSamples < 0
        || line.depthSamples >= capacity)
    {
        for (int32_t n = 0; n < count; ++n)
            out[n] = chorusLineProcessWithSine (line, in[n], sines[n]);
        return;
    }

    // The writes, by the stretches between wraps.
    for (int32_t n = 0; n < count;)
    {
        int32_t at = firstWrite + 1 + n;
        at = at >= capacity ? at - capacity : at;
        const int32_t run = std::min (count - n, capacity - at);

        for (int32_t k = 0; k < run; ++k)
            buffer[at + k] = in[n + k];

        n += run;
    }

    // The reads: the tap lies within the buffer's size plus two of its size (read index
    // plus up to the depth), which at most two subtractions bring back. The taps' places
    // side by side, in stretches, then the reads from them.
    constexpr int32_t stretch = 64;

    for (int32_t from = 0; from < count; from += stretch)
    {
        const int32_t length = std::min (stretch, count - from);
        int32_t taps[stretch], nextTaps[stretch];
        float fractions[stretch];

        DSP_LANES_SIMD
        for (int32_t k = 0; k < length; ++k)
        {
            const int32_t n = from + k;
            int32_t read = firstRead + n + 1;
            read = read >= capacity ? read - capacity : read;
            const float position = sines[n] * depth + (float) capacity + (float) read;
            fractions[k] = position - std::floor (position);
            int32_t i = (int32_t) position;
            i = i >= capacity ? i - capacity : i;
            i = i >= capacity ? i - capacity : i;
            taps[k] = i;
            nextTaps[k] = i + 1 == capacity ? 0 : i + 1;
        }

        for (int32_t k = 0; k < length; ++k)
            out[from + k] = (1.0f - fractions[k]) * buffer[taps[k]] + fractions[k] * buffer[nextTaps[k]];
    }

    line.writeIndex = (firstWrite + count) % capacity;
    line.readIndex = (firstRead + count) % capacity;
}

DSP_LANES_DISPATCH
void chorusLineModulate (ChorusLine& line, int32_t count, float* sines)
{
    // The tap uses the phase from before the sample's step. The phases go one after the
    // other; their sines, correctly rounded (the maths library's sinf is one unit off for
    // about one phase in a thousand, and differently on each system), side by side.
    const double increment = phaseIncrement (line);
    double phase = line.phase;

    for (int32_t n = 0; n < count;)
    {
        const auto run = phaseRun (phase, increment, count - n);

        if (run.steps == 0)
        {
            sines[n++] = (float) phase;
            phase = phaseStep (phase, increment);
            continue;
        }

        for (int32_t k = 0; k < (int32_t) run.steps; ++k)
            sines[n + k] = (float) ((run.first + run.stepUnits * (double) k) * run.unit);

        phase = phaseAfterRun (run);
        n += (int32_t) run.steps;
    }

    line.phase = phase;

    DSP_LANES_SIMD
    for (int32_t n = 0; n < count; ++n)
        sines[n] = fastSinOfFloat (sines[n]);
}
