#include "engine/InstrumentChannel.h"
#include "engine/dsp/ParameterTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

// The engine with every effect on, driven as the processor drives it (every parameter's
// target at every block of 512 host samples, two engine frames per host sample, silent
// frames passed over in spans), under four loads: silence (no note ever played), one, eight
// and all 32 sustained voices. Voices are measured against a reference loop of as many bare
// voices (a sine oscillator and a biquad low-pass each) at the same engine rate.
//
// Counters: ns per engine frame and per voice-frame, the real-time factor (seconds of audio
// per second of one core) and the engine's cost as a multiple of the reference loop's.

namespace
{
constexpr int hostBlock = 512;

std::unique_ptr<InstrumentChannel> makeBusyEngine (double hostRate, int voices)
{
    auto engine = std::make_unique<InstrumentChannel> (nullptr, nullptr);
    engine->setSampleRate (2.0 * hostRate);

    const auto set = [&engine] (int index, float plain) { engine->setPlainParameterNow (index, parameterValueFloat (plain)); };

    // Long notes that never leave their sustain, every modulation and effect audible.
    set (paramOscSustain, 1.0f);
    set (paramOscRelease, 0.5f);
    set (paramRotationMagX, 0.5f);
    set (paramRotationMagY, 0.3f);
    set (paramLfoPitch, 0.1f);
    set (paramLfoGain, 0.3f);
    set (paramLfoLp, 0.5f);
    set (paramLfoHp, 0.5f);
    set (paramLpTime, 2.0f);
    set (paramLpOffset, 0.8f);
    set (paramDelayMix, 0.4f);
    set (paramDelayFeedback, 0.5f);
    set (paramChorusLevel, 0.5f);
    set (paramChorusDepth, 0.005f);
    set (paramEqLow, 1.2f);
    set (paramEqHigh, 0.8f);
    engine->hostTempo = 120.0;

    for (int i = 0; i < voices; ++i)
        engine->noteOn (1, 36 + i * 2, 0.8f, 0, false);

    return engine;
}

// One host block as the processor renders it: the targets, then the frames, with the
// bar running at 120 BPM.
float renderBlock (InstrumentChannel& engine, const float* targets, double hostRate, SynthBase::Channel::BarClock& bar)
{
    for (int p = 0; p < (int) parameterCount; ++p)
        engine.setParameterTarget (p, targets[p], (2.0 * hostBlock) / hostRate);

    engine.beginBlock();
    constexpr int frames = 2 * hostBlock;
    static float left[frames], right[frames];

    if (engine.renderFrames (0, frames, left, right, bar))
        return 0.0f;

    bar.start = (bar.start + frames) % bar.length;
    return left[frames - 1];
}

struct BareVoice
{
    double phase = 0.0, increment = 0.0;
    float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    BareVoice (double frequency, double rate)
    {
        increment = frequency / rate;

        // Butterworth low-pass at 5 kHz.
        const double w = std::tan (3.141592653589793 * 5000.0 / rate);
        const double n = 1.0 / (1.0 + std::sqrt (2.0) * w + w * w);
        b0 = (float) (w * w * n);
        b1 = 2.0f * b0;
        b2 = b0;
        a1 = (float) (2.0 * (w * w - 1.0) * n);
        a2 = (float) ((1.0 - std::sqrt (2.0) * w + w * w) * n);
    }

    float next()
    {
        phase += increment;
        phase -= std::floor (phase);
        const float x = std::sin ((float) (6.283185307179586 * phase));
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void engineAgainstBareVoices (benchmark::State& state)
{
    const int voices = (int) state.range (0);
    const double hostRate = (double) state.range (1);
    const double engineRate = 2.0 * hostRate;
    const int frames = 2 * hostBlock;

    auto engine = makeBusyEngine (hostRate, voices);

    // The targets the engine holds after its set-up, as a host would send them back.
    float targets[parameterCount];
    for (int p = 0; p < (int) parameterCount; ++p)
        targets[p] = engine->getParameterTarget (p);

    std::vector<BareVoice> bare;
    for (int i = 0; i < voices; ++i)
        bare.emplace_back (65.4 * std::pow (2.0, i / 6.0), engineRate);

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0.0, referenceSeconds = 0.0;
    float sink = 0.0f;
    SynthBase::Channel::BarClock bar { 0, (uint64_t) (4 * 0.5 * engineRate) };

    for (auto _ : state)
    {
        auto start = Clock::now();
        sink += renderBlock (*engine, targets, hostRate, bar);
        auto middle = Clock::now();

        for (int i = 0; i < frames && voices > 0; ++i)
        {
            float sum = 0.0f;
            for (auto& v : bare)
                sum += v.next();
            sink += sum;
        }

        auto end = Clock::now();
        const double engineTime = std::chrono::duration<double> (middle - start).count();
        engineSeconds += engineTime;
        referenceSeconds += std::chrono::duration<double> (end - middle).count();
        state.SetIterationTime (engineTime);
    }

    benchmark::DoNotOptimize (sink);

    const double engineFrames = (double) state.iterations() * frames;
    const double audioSeconds = (double) state.iterations() * hostBlock / hostRate;
    state.counters["ns_per_frame"] = engineSeconds * 1e9 / engineFrames;
    state.counters["realtime_factor"] = audioSeconds / engineSeconds;

    if (voices > 0)
    {
        state.counters["ns_per_voice_frame"] = engineSeconds * 1e9 / (engineFrames * voices);
        state.counters["reference_ns_per_voice_frame"] = referenceSeconds * 1e9 / (engineFrames * voices);
        state.counters["cost_vs_reference"] = engineSeconds / referenceSeconds;
    }
}
} // namespace

BENCHMARK (engineAgainstBareVoices)
    ->ArgNames ({ "voices", "hostRate" })
    ->ArgsProduct ({ { 0, 1, 8, 32 }, { 44100, 48000, 96000 } })
    ->UseManualTime()
    ->Unit (benchmark::kMicrosecond);
