#include "engine/InstrumentChannel.h"
#include "engine/dsp/ParameterTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

// 32 sustained voices with every effect on, rendered as the processor does (one block of
// host samples at a time, two engine frames per host sample), against a reference loop of 32
// bare voices (a sine oscillator and a biquad low-pass each) at the same engine rate.
//
// Counters: ns per voice-frame, the real-time factor (seconds of audio per second of one
// core) and the engine's cost as a multiple of the reference loop's.

namespace
{
constexpr int voices = InstrumentChannel::voiceCount;
constexpr int hostBlock = 512;

std::unique_ptr<InstrumentChannel> makeBusyEngine (double hostRate)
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

    engine->beginBlock();
    return engine;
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
    const double hostRate = (double) state.range (0);
    const double engineRate = 2.0 * hostRate;
    const int frames = 2 * hostBlock;

    auto engine = makeBusyEngine (hostRate);

    std::vector<BareVoice> bare;
    for (int i = 0; i < voices; ++i)
        bare.emplace_back (65.4 * std::pow (2.0, i / 6.0), engineRate);

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0.0, referenceSeconds = 0.0;
    float sink = 0.0f;

    for (auto _ : state)
    {
        auto start = Clock::now();
        engine->beginBlock();

        for (int i = 0; i < frames; ++i)
        {
            float frame[2] = {};
            engine->barPhase = (double) i / frames;
            engine->renderFrame (i, frame);
            sink += frame[0];
        }

        auto middle = Clock::now();

        for (int i = 0; i < frames; ++i)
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

    const double voiceFrames = (double) state.iterations() * frames * voices;
    const double audioSeconds = (double) state.iterations() * hostBlock / hostRate;
    state.counters["ns_per_voice_frame"] = engineSeconds * 1e9 / voiceFrames;
    state.counters["realtime_factor"] = audioSeconds / engineSeconds;
    state.counters["reference_ns_per_voice_frame"] = referenceSeconds * 1e9 / voiceFrames;
    state.counters["cost_vs_reference"] = engineSeconds / referenceSeconds;
}
} // namespace

BENCHMARK (engineAgainstBareVoices)->Arg (44100)->Arg (48000)->Arg (96000)->UseManualTime()->Unit (benchmark::kMicrosecond);
