#pragma once

#include "engine/InstrumentChannel.h"
#include "engine/InstrumentVoice.h"
#include "engine/dsp/ParameterTable.h"

#include <cmath>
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
// lock held, then a block of frames.
class InstrumentHarness
{
public:
    explicit InstrumentHarness (double hostRate = 44100.0)
        : engine (std::make_unique<InstrumentChannel> (nullptr, nullptr))
    {
        engine->setSampleRate (2.0 * hostRate);
    }

    double rate() const { return engine->getSampleRate(); }

    void set (int index, float plain) { engine->setPlainParameterNow (index, parameterValueFloat (plain)); }

    void set (std::initializer_list<std::pair<int, float>> plainValues)
    {
        for (const auto& [index, plain] : plainValues)
            set (index, plain);
    }

    void midi (uint8_t status, uint8_t data1, uint8_t data2, int frameOffset = 0)
    {
        engine->handleMidiMessage (status, data1, data2, frameOffset, true);
    }

    // One block of n frames; the left and right outputs are appended.
    void render (int n)
    {
        engine->beginBlock();

        for (int i = 0; i < n; ++i)
        {
            float frame[2] = {};
            engine->renderFrame (i, frame);
            left.push_back (frame[0]);
            right.push_back (frame[1]);
        }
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
