#pragma once

#include "engine/InstrumentChannel.h"
#include "engine/InstrumentVoice.h"
#include "engine/dsp/ParameterTable.h"

#include <cmath>
#include <memory>
#include <vector>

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

    // Delay, chorus and equaliser out of the way: the output is the voices' sum delayed by
    // three frames, times 0.4.
    void neutralEffects()
    {
        set (paramDelayMix, 0.0f);
        set (paramChorusLevel, 0.0f);
        set (paramEqLow, 1.0f);
        set (paramEqMid, 1.0f);
        set (paramEqHigh, 1.0f);
        set (paramMainVolume, 1.0f);
    }

    // A plain sine at the note's sounding frequency: no rotation, LFO, velocity routing or
    // low-pass offset, filters wide open and flat, an envelope that holds full level.
    void cleanSine()
    {
        neutralEffects();
        set (paramOscShape, 0.0f);
        set (paramOscPwm, 0.0f);
        set (paramRotationMagX, 0.0f);
        set (paramRotationMagY, 0.0f);
        for (int index : { paramLfoLp, paramLfoHp, paramLfoGain, paramLfoPitch })
            set (index, 0.0f);
        set (paramHpFreq, 0.0f);
        set (paramLpFreq, 1.0f);
        set (paramLpReso, 3.0f - std::sqrt (2.0f));
        set (paramLpOffset, 0.5f);
        for (int index : { paramGainVelMod, paramLpFreqVelMod, paramLpOffsetVelMod })
            set (index, 0.0f);
        set (paramOscAttack, 0.0f);
        set (paramOscSustain, 1.0f);
    }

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
