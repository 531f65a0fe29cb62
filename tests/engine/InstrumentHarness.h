#pragma once

#include "engine/InstrumentChannel.h"
#include "engine/InstrumentVoice.h"
#include "engine/dsp/ParameterTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Plain values (by parameter index) that take the delay, chorus and equaliser out of the
// way: the output is the voices' sum delayed by three frames, times 0.4.
inline const std::vector<std::pair<int, float>>& neutralEffectSettings()
{
    static const std::vector<std::pair<int, float>> settings {
        { paramDelayMix, 0.0f }, { paramChorusLevel, 0.0f }, { paramMainVolume, 1.0f }, { paramEqLow, 1.0f }, { paramEqMid, 1.0f }, { paramEqHigh, 1.0f }
    };
    return settings;
}

// The neutral effects plus a plain sine at the note's sounding frequency: no rotation, LFO,
// velocity routing or low-pass offset, filters wide open and flat, an envelope that holds
// full level.
inline const std::vector<std::pair<int, float>>& cleanSineSettings()
{
    static const std::vector<std::pair<int, float>> settings = [] {
        auto all = neutralEffectSettings();
        all.insert (all.end(), { { paramOscShape, 0.0f }, { paramOscPwm, 0.0f }, { paramRotationMagX, 0.0f }, { paramRotationMagY, 0.0f }, { paramLfoLp, 0.0f }, { paramLfoHp, 0.0f }, { paramLfoGain, 0.0f }, { paramLfoPitch, 0.0f }, { paramHpFreq, 0.0f }, { paramLpFreq, 1.0f }, { paramLpReso, 3.0f - std::sqrt (2.0f) }, { paramLpOffset, 0.5f }, { paramGainVelMod, 0.0f }, { paramLpFreqVelMod, 0.0f }, { paramLpOffsetVelMod, 0.0f }, { paramOscAttack, 0.0f }, { paramOscSustain, 1.0f } });
        return all;
    }();
    return settings;
}

// Drives an InstrumentChannel the way the processor does: parameters, MIDI with the host
// lock held, then a block of frames, passing over those the engine says are silent.
class InstrumentHarness
{
public:
    explicit InstrumentHarness (double hostRate = 44100.0)
        : engine (std::make_unique<InstrumentChannel> (nullptr, nullptr))
    {
        engine->setSampleRate (2.0 * hostRate);

        for (int i = 0; i < (int) parameterCount; ++i)
            targets[(size_t) i] = parameterTable[i].defaultValue;
    }

    double rate() const { return engine->getSampleRate(); }

    // Plain values take effect at once, unless `hostTargets`: then they become the targets
    // that every block sends for all parameters, ramped over twice the block's length (in
    // host samples), as the processor sends them.
    void set (int index, float plain)
    {
        const auto& row = parameterTable[index];
        targets[(size_t) index] = (plain - row.minimum.f) / (row.maximum.f - row.minimum.f);

        if (! hostTargets)
            engine->setPlainParameterNow (index, parameterValueFloat (plain));
    }

    void set (std::initializer_list<std::pair<int, float>> plainValues)
    {
        for (const auto& [index, plain] : plainValues)
            set (index, plain);
    }

    void midi (uint8_t status, uint8_t data1, uint8_t data2, int frameOffset = 0)
    {
        engine->handleMidiMessage (status, data1, data2, frameOffset, true);
    }

    // One block of n frames, rendered as the processor renders it; the left and right
    // outputs are appended. With a bar length, every frame gets the bar phase the processor
    // would give it.
    void render (int n)
    {
        if (hostTargets)
            for (int i = 0; i < (int) parameterCount; ++i)
                engine->setParameterTarget (i, targets[(size_t) i], n / rate() * 2.0);

        engine->beginBlock();

        SynthBase::Channel::BarClock bar;

        if (barFrames > 0)
        {
            bar.length = (uint64_t) barFrames;
            bar.start = (uint64_t) barPosition % bar.length;
            barPosition = (int64_t) ((bar.start + (uint64_t) n - 1) % bar.length + 1);
        }

        const size_t at = left.size();
        left.resize (at + (size_t) n, 0.0f);
        right.resize (at + (size_t) n, 0.0f);
        engine->renderFrames (0, n, left.data() + at, right.data() + at, bar);
    }

    // A four-beat bar at this tempo from the next frame on: the engine's host tempo and
    // bar phase follow it. 0 stops it.
    void playBar (double bpm)
    {
        engine->hostTempo = bpm;
        barFrames = bpm > 0.0 ? (int64_t) (4.0 * 60.0 / bpm * rate()) : 0;
        barPosition = 0;
    }

    // Feeds one mono frame straight into the effects chain, voices bypassed.
    std::pair<float, float> step (float x)
    {
        float frame[2] = { x, x };
        engine->endFrame (frame);
        return { frame[0], frame[1] };
    }

    void set (const std::vector<std::pair<int, float>>& plainValues)
    {
        for (const auto& [index, plain] : plainValues)
            set (index, plain);
    }

    void neutralEffects() { set (neutralEffectSettings()); }
    void cleanSine() { set (cleanSineSettings()); }

    InstrumentVoice* playingVoice (int i = 0) const
    {
        return static_cast<InstrumentVoice*> (engine->getPlayingVoice (i));
    }

    std::unique_ptr<InstrumentChannel> engine;
    std::vector<float> left, right;
    bool hostTargets = false;

private:
    std::array<float, parameterCount> targets {};
    int64_t barFrames = 0;
    int64_t barPosition = 0; // 1..barFrames, as the processor counts
};

// Frequency of a steady periodic signal from its rising zero crossings, from frame `from` on.
inline double measureFrequency (const std::vector<float>& signal, size_t from, double rate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;

    for (size_t i = from + 1; i < signal.size(); ++i)
    {
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
        {
            const double t = (double) (i - 1) + signal[i - 1] / (double) (signal[i - 1] - signal[i]);
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }

    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0.0;
}
