#include "engine/dsp/ChorusLine.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr int32_t chorusLineSize = 200000;
constexpr double pi = 3.141592653589793;
constexpr float twoPiSingle = 6.2831855f;

int32_t depthInSamples (float seconds, float sampleRate)
{
    return (int32_t) (seconds * sampleRate * 0.5f);
}
} // namespace

ChorusLine* chorusLineCreate (float depthTime, float sampleRate, float frequency)
{
    auto* line = static_cast<ChorusLine*> (std::malloc (sizeof (ChorusLine)));
    line->buffer = static_cast<float*> (std::calloc ((size_t) chorusLineSize, sizeof (float)));
    line->size = chorusLineSize;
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
    line.readIndex = (line.writeIndex - line.depthSamples + line.size) % line.size;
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

float chorusLineProcess (ChorusLine& line, float x)
{
    line.readIndex = (line.readIndex + 1) % line.size;
    line.writeIndex = (line.writeIndex + 1) % line.size;
    line.buffer[line.writeIndex] = x;

    // The tap uses the phase from before this sample's step.
    const float s = std::sin ((float) line.phase);
    const float position = s * (float) line.depthSamples + (float) line.size + (float) line.readIndex;

    const auto advanced = (float) (line.frequency / line.sampleRate * pi * 2.0 + line.phase);
    line.phase = std::fmod (advanced, twoPiSingle);

    const float frac = position - std::floor (position);
    const int32_t i = (int32_t) position % line.size;
    return (1.0f - frac) * line.buffer[i] + frac * line.buffer[(i + 1) % line.size];
}
