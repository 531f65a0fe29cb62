#include "engine/dsp/ChorusLine.h"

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
    line->buffer = static_cast<float*> (std::calloc ((size_t) chorusLineCapacity, sizeof (float)));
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

// The phase after `count` steps, as many phaseStep calls would leave it. Within one binade
// of single precision (and below 2 pi, where no wrap happens) every step adds the same
// number of units of the last place: the double sum rounds the increment the same way for
// every phase there, because a single-precision phase has no bits where that rounding
// looks, and so does the rounding to single precision, unless the increment falls exactly
// halfway between two units and the phase's last bit decides. So the steps within a
// binade go in one multiplication; a step that leaves the binade, a wrap, a tie or an
// unusual phase go one by one.
double skipPhase (double phase, double increment, int64_t count)
{
    while (count > 0)
    {
        const auto single = (float) phase;
        const double next = phaseStep (phase, increment);
        --count;

        const bool ordinary = (double) single == phase && single > 0.0f && single < twoPiSingle && increment > 0.0
                              && std::isfinite (increment) && next >= phase;

        if (! ordinary || count == 0)
        {
            phase = next;
            continue;
        }

        int exponent = 0;
        std::frexp (single, &exponent); // single lies in [2^(exponent - 1), 2^exponent)
        const float top = std::fmin (std::ldexp (1.0f, exponent), twoPiSingle);

        if ((float) next >= top)
        {
            phase = next;
            continue;
        }

        const double unit = std::ldexp (1.0, exponent - 1 - 23);
        const double unrounded = (increment + phase) - phase; // exact: both in one binade
        const double units = unrounded / unit;

        if (units - std::floor (units) == 0.5)
        {
            phase = next;
            continue;
        }

        // Every step adds `stepUnits` units while the result stays below `top`.
        const auto here = (int64_t) (phase / unit);
        const auto stepUnits = (int64_t) ((next - phase) / unit);
        const auto topUnits = (int64_t) ((double) top / unit);
        const int64_t more = stepUnits == 0 ? count : std::min (count, (topUnits - 1 - (here + stepUnits)) / stepUnits);

        phase = (double) (float) ((double) (here + stepUnits * (1 + more)) * unit);
        count -= more;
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
    line.readIndex = wrap (line, line.readIndex + 1);
    line.writeIndex = wrap (line, line.writeIndex + 1);
    line.buffer[line.writeIndex] = x;

    // The tap uses the phase from before this sample's step.
    const float s = std::sin ((float) line.phase);
    const float position = s * (float) line.depthSamples + (float) line.size + (float) line.readIndex;

    line.phase = phaseStep (line.phase, phaseIncrement (line));

    const float frac = position - std::floor (position);
    const int32_t i = wrap (line, (int32_t) position);
    return (1.0f - frac) * line.buffer[i] + frac * line.buffer[wrap (line, i + 1)];
}
