#include "engine/InstrumentVoiceLanes.h"

#include "engine/dsp/FastMaths.h"

// A voice's render, step by step, as functions of one lane's values (written with selects
// where the voice's render branches, with the same operations in the same precision, so
// that a lane's sample differs from the voice's only by the polynomial sine, cosine and
// 2^x), and two ways of running them over a span:
// - a group of lanes, frame after frame, each step for all its lanes at once;
// - one lane alone, each step for all the span's frames at once, where a group holds only a
//   few sounding voices and the group's work would be mostly wasted.
// What a step carries from frame to frame (the recurrences) runs frame after frame in both;
// the rest runs over whole rows, which the compiler vectorises.
namespace
{
constexpr int G = voiceLaneGroup;
constexpr int N = voiceSpanFrames;
constexpr float lowestLowPassDamping = 0.04f;
constexpr double pi = 3.141592653589793;

// The glide, never past its target.
FAST_MATHS_INLINE float glideStep (float current, float target, float step)
{
    const float moved = current + step;
    const float upwards = moved > target ? target : moved;
    const float downwards = moved < target ? target : moved;
    const float stepped = step > 0.0f ? upwards : downwards;
    const float glided = step == 0.0f ? target : stepped;
    return target != current ? glided : current;
}

// The LFO's fade-in.
FAST_MATHS_INLINE float fadeStep (float fade, float step)
{
    const float raised = fade + step;
    const float limited = 1.0f < raised ? 1.0f : raised;
    return fade < 1.0f ? limited : fade;
}

// The modulation wheel's share of an LFO term: the wheel where the voice's switch (1 or 0)
// says so, else 1, which leaves the term exact.
FAST_MATHS_INLINE double wheelShare (double modWheelSwitch, double wheel)
{
    return modWheelSwitch * wheel + (1.0 - modWheelSwitch);
}

// The factors the LFO gives both cutoffs, the gain and the pitch.
struct Modulation
{
    float lowPass, highPass, gain, pitchExponent;
};

FAST_MATHS_INLINE Modulation modulation (float lfoValue, float fade, const InstrumentFrame& in, double lowPassWheel,
                                         double highPassWheel, double gainWheel, double pitchWheel)
{
    const float l = lfoValue * fade;
    return { (float) (1.0 + (double) (l * in.lfoLowPass) * lowPassWheel),
             (float) (1.0 + (double) (l * in.lfoHighPass) * highPassWheel),
             (float) (1.0 - (double) ((0.5f * l + 0.5f) * in.lfoGain) * gainWheel),
             (float) (1.0 + (double) (in.lfoPitch * l) * pitchWheel) };
}

// base plus the rotation's sine of the phase times the magnitude, folded as the oscillator
// folds it; a sine with no magnitude adds nothing and is not computed.
FAST_MATHS_INLINE float swing (float base, double phase, float magnitude, bool isWidth)
{
    const float swung = magnitude != 0.0f ? base + fastSinOfFloat ((float) phase) * magnitude : base + 0.0f;
    return isWidth ? shapeOscillatorFoldWidth (swung) : shapeOscillatorFold (swung);
}

// The sounding frequency: 2^(1 + pitch term) octaves above the bent note frequency.
FAST_MATHS_INLINE float soundingFrequency (float pitchExponent, float bendFactor, float currentFrequency)
{
    return fastExp2OfFloat (pitchExponent) * (bendFactor * currentFrequency);
}

// The decaying low-pass offset after its step; `decaying` says whether it applies.
FAST_MATHS_INLINE double filterEnvelopeAfter (double offset, double step, bool& decaying)
{
    const double next = offset + step;
    decaying = (offset != 0.0) & (step != 0.0);
    const bool reachedZero = step > 0.0 ? next > 0.0 : next < 0.0;
    const double afterStep = reachedZero ? 0.0 : next;
    return decaying ? afterStep : offset;
}

// Oscillator times envelope and gains, and both filters' settings: the high-pass's cutoff,
// the low-pass's cutoff (with the offset's value before its step when it decays; without,
// the factor is 1, which leaves the base exact) and damping.
struct Amplified
{
    float sample;
    double highPassCutoff, lowPassCutoff, lowPassDamping;
};

FAST_MATHS_INLINE Amplified amplify (float oscillator, float envelope, float gainVelocity, const Modulation& m,
                                     float frequency, float lowPassVelocity, double offset, bool decaying,
                                     const InstrumentFrame& in)
{
    Amplified a;
    a.sample = envelope * oscillator * gainVelocity * m.gain;

    const auto highCutoff = (double) (in.highPassAmount * (24.0f * frequency) * m.highPass);
    a.highPassCutoff = highCutoff < 20.0 ? 20.0 : (20000.0 < highCutoff ? 20000.0 : highCutoff);

    const float base = (in.lowPassAmount * (20000.0f - frequency) + frequency) * lowPassVelocity;
    const auto scaledBase = (float) (base * (decaying ? 1.0 + offset : 1.0));

    const float damping = in.lowPassDamping * lowPassVelocity;
    a.lowPassDamping = damping < lowestLowPassDamping ? lowestLowPassDamping : damping;

    const float lowCutoff = scaledBase * m.lowPass;
    a.lowPassCutoff = lowCutoff < 60.0f ? 60.0f : (15000.0f < lowCutoff ? 15000.0f : lowCutoff);
    return a;
}

//==============================================================================
// A group of lanes, frame after frame.

DSP_LANES_DISPATCH
void groupRecurrences (InstrumentVoiceLanes& v, int first, int frames, const InstrumentFrame in, double inverseSampleRate,
                       InstrumentVoiceSpan& s)
{
    // Each recurrence in a loop of its own over frames, for the group's lanes at once.
    {
        float current[G], fade[G], target[G], glide[G], fadeIn[G];

        for (int j = 0; j < G; ++j)
        {
            current[j] = v.currentFrequency[first + j];
            fade[j] = v.lfoFade[first + j];
            target[j] = v.targetFrequency[first + j];
            glide[j] = v.glideStep[first + j];
            fadeIn[j] = v.lfoFadeStep[first + j];
        }

        for (int t = 0; t < frames; ++t)
        {
            DSP_LANES_SIMD
            for (int j = 0; j < G; ++j)
            {
                current[j] = glideStep (current[j], target[j], glide[j]);
                fade[j] = fadeStep (fade[j], fadeIn[j]);
                s.currentFrequency[t][j] = current[j];
                s.lfoFade[t][j] = fade[j];
            }
        }

        for (int j = 0; j < G; ++j)
        {
            v.currentFrequency[first + j] = current[j];
            v.lfoFade[first + j] = fade[j];
        }
    }

    // A locked LFO jumps to the bar's phase where it is not key-synced; one that is not
    // sounding stands still. The switches and `sounding` are 1 or 0: the products are exact
    // choices, and (rate x switch) x sounding is rate x switch x sounding.
    {
        double phase[G], rate[G], unsynced[G];

        for (int j = 0; j < G; ++j)
        {
            const double keySync = v.lfoKeySync[first + j];
            phase[j] = v.lfo.phase[first + j];
            rate[j] = in.lfoBarLocked ? (double) in.lfoSyncedFrequency * keySync : (double) in.lfoFrequency;
            unsynced[j] = in.lfoBarLocked ? 1.0 - keySync : 0.0;
        }

        for (int t = 0; t < frames; ++t)
        {
            const double barPhase = s.lfoBarPhase[t];

            DSP_LANES_SIMD
            for (int j = 0; j < G; ++j)
            {
                const double sounding = s.sounding[t][j];
                const double from = unsynced[j] * sounding != 0.0 ? barPhase : phase[j];
                phase[j] = shapeOscillatorAdvance (from, rate[j] * sounding, inverseSampleRate);
                s.lfoPhase[t][j] = phase[j];
            }
        }

        for (int j = 0; j < G; ++j)
            v.lfo.phase[first + j] = phase[j];
    }

    // The low-pass offset's value before each frame's step, and whether it applies.
    {
        double offset[G];
        const double* step = v.filterEnvelopeStep + first;

        for (int j = 0; j < G; ++j)
            offset[j] = v.filterEnvelope[first + j];

        for (int t = 0; t < frames; ++t)
        {
            DSP_LANES_SIMD
            for (int j = 0; j < G; ++j)
            {
                bool decaying = false;
                s.filterEnvelope[t][j] = offset[j];
                offset[j] = filterEnvelopeAfter (offset[j], step[j], decaying);
                s.filterEnvelopeDecaying[t][j] = decaying ? 1.0 : 0.0;
            }
        }

        for (int j = 0; j < G; ++j)
            v.filterEnvelope[first + j] = offset[j];
    }

    // The rotation's phases advance after use, only while sounding.
    {
        double x[G], y[G];

        for (int j = 0; j < G; ++j)
        {
            x[j] = v.rotationPhaseX[first + j];
            y[j] = v.rotationPhaseY[first + j];
        }

        for (int t = 0; t < frames; ++t)
        {
            DSP_LANES_SIMD
            for (int j = 0; j < G; ++j)
            {
                s.rotationPhaseX[t][j] = x[j];
                s.rotationPhaseY[t][j] = y[j];
                x[j] += in.rotationStepX * s.sounding[t][j];
                y[j] += in.rotationStepY * s.sounding[t][j];
            }
        }

        for (int j = 0; j < G; ++j)
        {
            v.rotationPhaseX[first + j] = x[j];
            v.rotationPhaseY[first + j] = y[j];
        }
    }
}

// The elementwise steps run over the span's values as one row of two frames' lanes after
// another: sixteen values, a whole vector of floats and two of doubles, where a row of one
// frame would leave the doubles in half vectors. A lane's settings are laid out twice to
// match (index m of a row belongs to lane m mod G); an odd last frame computes a spare row
// at the span's end, which nothing reads.
// A lane setting laid out for the pairs of frames.
template <typename T>
FAST_MATHS_INLINE void twice (T (&out)[2 * G], const T* lanes)
{
    for (int m = 0; m < 2 * G; ++m)
        out[m] = lanes[m & (G - 1)];
}

DSP_LANES_DISPATCH
void groupModulation (InstrumentVoiceLanes& v, int first, int frames, const InstrumentFrame in, InstrumentVoiceSpan& s)
{
    double lowPassWheel[2 * G], highPassWheel[2 * G], gainWheel[2 * G], pitchWheel[2 * G];

    for (int m = 0; m < 2 * G; ++m)
    {
        const int i = first + (m & (G - 1));
        lowPassWheel[m] = wheelShare (v.lowPassModWheel[i], in.modWheel);
        highPassWheel[m] = wheelShare (v.highPassModWheel[i], in.modWheel);
        gainWheel[m] = wheelShare (v.gainModWheel[i], in.modWheel);
        pitchWheel[m] = wheelShare (v.pitchModWheel[i], in.modWheel);
    }

    const float shape = v.lfo.shape[first], width = v.lfo.width[first];
    const double* __restrict lfoPhase = &s.lfoPhase[0][0];
    const float* __restrict lfoFade = &s.lfoFade[0][0];
    const double* __restrict rotationX = &s.rotationPhaseX[0][0];
    const double* __restrict rotationY = &s.rotationPhaseY[0][0];
    const float* __restrict current = &s.currentFrequency[0][0];
    float* __restrict lowPassFactor = &s.lowPassFactor[0][0];
    float* __restrict highPassFactor = &s.highPassFactor[0][0];
    float* __restrict gainFactor = &s.gainFactor[0][0];
    float* __restrict oscillatorWidth = &s.width[0][0];
    float* __restrict oscillatorShape = &s.shape[0][0];
    float* __restrict frequency = &s.frequency[0][0];

    // Rows of two frames; an odd last frame fills the spare row at the span's end.
    for (int k = 0; k < frames * G; k += 2 * G)
    {
        for (int m = 0; m < 2 * G; ++m)
        {
            const float value = shapeOscillatorWaveform (lfoPhase[k + m], in.lfoPhaseOffset, shape, width);
            const auto mod = modulation (value, lfoFade[k + m], in, lowPassWheel[m], highPassWheel[m], gainWheel[m], pitchWheel[m]);
            lowPassFactor[k + m] = mod.lowPass;
            highPassFactor[k + m] = mod.highPass;
            gainFactor[k + m] = mod.gain;
            oscillatorWidth[k + m] = swing (in.oscillatorWidth, rotationX[k + m], in.rotationMagnitudeX, true);
            oscillatorShape[k + m] = swing (in.oscillatorShape, rotationY[k + m], in.rotationMagnitudeY, false);
            frequency[k + m] = soundingFrequency (mod.pitchExponent, in.bendFactor, current[k + m]);
        }
    }
}

DSP_LANES_DISPATCH
void groupOscillatorPhase (InstrumentVoiceLanes& v, int first, int frames, double inverseSampleRate, InstrumentVoiceSpan& s)
{
    double phase[G];

    for (int j = 0; j < G; ++j)
        phase[j] = v.oscillator.phase[first + j];

    for (int t = 0; t < frames; ++t)
    {
        DSP_LANES_SIMD
        for (int j = 0; j < G; ++j)
        {
            phase[j] = shapeOscillatorAdvance (phase[j], (double) s.frequency[t][j], inverseSampleRate);
            s.oscillatorPhase[t][j] = phase[j];
        }
    }

    for (int j = 0; j < G; ++j)
        v.oscillator.phase[first + j] = phase[j];
}

// The oscillator, envelope and gains, both filters' settings and their coefficients.
DSP_LANES_DISPATCH
void groupAmplify (InstrumentVoiceLanes& v, int first, int frames, const InstrumentFrame in, double sampleRate,
                   InstrumentVoiceSpan& s)
{
    float gainVelocity[2 * G], lowPassVelocity[2 * G];
    twice (gainVelocity, v.gainVelocityFactor + first);
    twice (lowPassVelocity, v.lowPassVelocityFactor + first);

    const double highest = twoPoleFilterHighestCutoffRatio * sampleRate;
    const double radiansPerHertz = pi / sampleRate;
    const double highPassDamping = in.highPassDamping;

    const double* __restrict oscillatorPhase = &s.oscillatorPhase[0][0];
    const float* __restrict oscillatorShape = &s.shape[0][0];
    const float* __restrict oscillatorWidth = &s.width[0][0];
    const float* __restrict envelope = &s.envelope[0][0];
    const float* __restrict lowPassFactor = &s.lowPassFactor[0][0];
    const float* __restrict highPassFactor = &s.highPassFactor[0][0];
    const float* __restrict gainFactor = &s.gainFactor[0][0];
    const float* __restrict frequency = &s.frequency[0][0];
    const double* __restrict offset = &s.filterEnvelope[0][0];
    const double* __restrict decaying = &s.filterEnvelopeDecaying[0][0];
    float* __restrict output = &s.output[0][0];
    double* __restrict highPassCutoff = &s.highPassCutoff[0][0];
    double* __restrict lowPassCutoff = &s.lowPassCutoff[0][0];
    double* __restrict lowPassDamping = &s.lowPassDamping[0][0];
    double* __restrict highA0 = &s.highPassA0[0][0];
    double* __restrict highB1 = &s.highPassB1[0][0];
    double* __restrict highB2 = &s.highPassB2[0][0];
    double* __restrict lowA0 = &s.lowPassA0[0][0];
    double* __restrict lowB1 = &s.lowPassB1[0][0];
    double* __restrict lowB2 = &s.lowPassB2[0][0];

    // Rows of two frames; an odd last frame fills the spare row at the span's end.
    for (int k = 0; k < frames * G; k += 2 * G)
    {
        for (int m = 0; m < 2 * G; ++m)
        {
            const int i = k + m;
            const float oscillator = shapeOscillatorWaveform (oscillatorPhase[i], 0.0, oscillatorShape[i], oscillatorWidth[i]);
            const Modulation mod { lowPassFactor[i], highPassFactor[i], gainFactor[i], 0.0f };
            const auto a = amplify (oscillator, envelope[i], gainVelocity[m], mod, frequency[i], lowPassVelocity[m], offset[i],
                                    decaying[i] != 0.0, in);
            output[i] = a.sample;
            highPassCutoff[i] = a.highPassCutoff;
            lowPassCutoff[i] = a.lowPassCutoff;
            lowPassDamping[i] = a.lowPassDamping;

            const auto high = twoPoleFilterLaneCoefficients (a.highPassCutoff, highPassDamping, highest, radiansPerHertz);
            highA0[i] = high.a0;
            highB1[i] = high.b1;
            highB2[i] = high.b2;
            const auto low = twoPoleFilterLaneCoefficients (a.lowPassCutoff, a.lowPassDamping, highest, radiansPerHertz);
            lowA0[i] = low.a0;
            lowB1[i] = low.b1;
            lowB2[i] = low.b2;
        }
    }
}

// The high-pass (its memory moves on only while sounding: it carries from note to note),
// then the low-pass, which a note-on clears.
DSP_LANES_DISPATCH
void groupFilter (InstrumentVoiceLanes& v, int first, int frames, const InstrumentFrame in, InstrumentVoiceSpan& s)
{
    TwoPoleFilterLanes& hp = v.highPass;
    TwoPoleFilterLanes& lp = v.lowPass;
    double hx1[G], hx2[G], hy1[G], hy2[G], lx1[G], lx2[G], ly1[G], ly2[G];

    for (int j = 0; j < G; ++j)
    {
        const int i = first + j;
        hx1[j] = hp.x1[i], hx2[j] = hp.x2[i], hy1[j] = hp.y1[i], hy2[j] = hp.y2[i];
        lx1[j] = lp.x1[i], lx2[j] = lp.x2[i], ly1[j] = lp.y1[i], ly2[j] = lp.y2[i];
    }

    for (int t = 0; t < frames; ++t)
    {
        DSP_LANES_SIMD
        for (int j = 0; j < G; ++j)
        {
            const float input = s.output[t][j];
            const TwoPoleFilterCoefficients high { s.highPassA0[t][j], s.highPassB1[t][j], s.highPassB2[t][j] };
            const TwoPoleFilterCoefficients low { s.lowPassA0[t][j], s.lowPassB1[t][j], s.lowPassB2[t][j] };
            const float highPassed = twoPoleFilterLaneStep (high, input, hx1[j], hx2[j], hy1[j], hy2[j], s.sounding[t][j] != 0.0) - input;
            s.output[t][j] = twoPoleFilterLaneStep (low, highPassed, lx1[j], lx2[j], ly1[j], ly2[j], true);
        }
    }

    for (int j = 0; j < G; ++j)
    {
        const int i = first + j;
        hp.x1[i] = hx1[j], hp.x2[i] = hx2[j], hp.y1[i] = hy1[j], hp.y2[i] = hy2[j];
        lp.x1[i] = lx1[j], lp.x2[i] = lx2[j], lp.y1[i] = ly1[j], lp.y2[i] = ly2[j];
        hp.cutoff[i] = s.highPassCutoff[frames - 1][j];
        hp.damping[i] = in.highPassDamping;
        lp.cutoff[i] = s.lowPassCutoff[frames - 1][j];
        lp.damping[i] = s.lowPassDamping[frames - 1][j];
        v.oscillator.shape[i] = s.shape[frames - 1][j];
        v.oscillator.width[i] = s.width[frames - 1][j];
    }
}

//==============================================================================
// One sounding lane, each step over all the span's frames.

struct alignas (64) Single
{
    float current[N], fade[N], lowPassFactor[N], highPassFactor[N], gainFactor[N], shape[N], width[N], frequency[N];
    float output[N];
    double lfoPhase[N], rotationPhaseX[N], rotationPhaseY[N], oscillatorPhase[N], offset[N];
    double decaying[N]; // 1 or 0, as wide as the values beside it, so the loops vectorise
    double highPassCutoff[N], lowPassCutoff[N], lowPassDamping[N];
};

DSP_LANES_DISPATCH
void renderSingle (InstrumentVoiceLanes& v, int lane, int frames, const InstrumentFrame in, double sampleRate,
                   const float* envelope, const double* lfoBarPhase, float* out)
{
    const double inverseSampleRate = 1.0 / sampleRate;
    Single s;

    // The recurrences, frame after frame.
    {
        float current = v.currentFrequency[lane], fade = v.lfoFade[lane];
        double lfo = v.lfo.phase[lane], x = v.rotationPhaseX[lane], y = v.rotationPhaseY[lane];
        double offset = v.filterEnvelope[lane];
        const float target = v.targetFrequency[lane], glide = v.glideStep[lane], fadeIn = v.lfoFadeStep[lane];
        const double keySync = v.lfoKeySync[lane], offsetStep = v.filterEnvelopeStep[lane];
        const bool follows = in.lfoBarLocked && 1.0 - keySync != 0.0;
        const double frequency = in.lfoBarLocked ? in.lfoSyncedFrequency * keySync * 1.0 : in.lfoFrequency * 1.0;

        // A voice at its pitch, with its LFO faded in and no filter envelope decaying keeps
        // all three as they are (each step returns its value unchanged): only the LFO and
        // the rotations move, and their chains alone make the loop's pace.
        const bool settled = current == target && ! (fade < 1.0f) && (offset == 0.0 || offsetStep == 0.0);

        const auto stepLfoAndRotations = [&] (int t) {
            lfo = shapeOscillatorAdvance (follows ? lfoBarPhase[t] : lfo, frequency, inverseSampleRate);
            s.lfoPhase[t] = lfo;

            s.rotationPhaseX[t] = x;
            s.rotationPhaseY[t] = y;
            x += in.rotationStepX * 1.0;
            y += in.rotationStepY * 1.0;
        };

        if (settled)
        {
            for (int t = 0; t < frames; ++t)
            {
                s.current[t] = current;
                s.fade[t] = fade;
                s.offset[t] = offset;
                s.decaying[t] = 0.0;
            }

            for (int t = 0; t < frames; ++t)
                stepLfoAndRotations (t);
        }
        else
        {
            for (int t = 0; t < frames; ++t)
            {
                current = glideStep (current, target, glide);
                fade = fadeStep (fade, fadeIn);
                s.current[t] = current;
                s.fade[t] = fade;
                stepLfoAndRotations (t);

                s.offset[t] = offset;
                bool decaying = false;
                offset = filterEnvelopeAfter (offset, offsetStep, decaying);
                s.decaying[t] = decaying ? 1.0 : 0.0;
            }
        }

        v.currentFrequency[lane] = current;
        v.lfoFade[lane] = fade;
        v.lfo.phase[lane] = lfo;
        v.rotationPhaseX[lane] = x;
        v.rotationPhaseY[lane] = y;
        v.filterEnvelope[lane] = offset;
    }

    // The LFO's value and what it modulates, the oscillator's shape and frequency.
    {
        const double lowPassWheel = wheelShare (v.lowPassModWheel[lane], in.modWheel);
        const double highPassWheel = wheelShare (v.highPassModWheel[lane], in.modWheel);
        const double gainWheel = wheelShare (v.gainModWheel[lane], in.modWheel);
        const double pitchWheel = wheelShare (v.pitchModWheel[lane], in.modWheel);
        const float shape = v.lfo.shape[lane], width = v.lfo.width[lane];

        DSP_LANES_SIMD
        for (int t = 0; t < frames; ++t)
        {
            const float value = shapeOscillatorWaveform (s.lfoPhase[t], in.lfoPhaseOffset, shape, width);
            const auto m = modulation (value, s.fade[t], in, lowPassWheel, highPassWheel, gainWheel, pitchWheel);
            s.lowPassFactor[t] = m.lowPass;
            s.highPassFactor[t] = m.highPass;
            s.gainFactor[t] = m.gain;
            s.width[t] = swing (in.oscillatorWidth, s.rotationPhaseX[t], in.rotationMagnitudeX, true);
            s.shape[t] = swing (in.oscillatorShape, s.rotationPhaseY[t], in.rotationMagnitudeY, false);
            s.frequency[t] = soundingFrequency (m.pitchExponent, in.bendFactor, s.current[t]);
        }
    }

    {
        double phase = v.oscillator.phase[lane];

        for (int t = 0; t < frames; ++t)
        {
            phase = shapeOscillatorAdvance (phase, (double) s.frequency[t], inverseSampleRate);
            s.oscillatorPhase[t] = phase;
        }

        v.oscillator.phase[lane] = phase;
    }

    {
        const float gainVelocity = v.gainVelocityFactor[lane], lowPassVelocity = v.lowPassVelocityFactor[lane];

        DSP_LANES_SIMD
        for (int t = 0; t < frames; ++t)
        {
            const float oscillator = shapeOscillatorWaveform (s.oscillatorPhase[t], 0.0, s.shape[t], s.width[t]);
            const Modulation m { s.lowPassFactor[t], s.highPassFactor[t], s.gainFactor[t], 0.0f };
            const auto a = amplify (oscillator, envelope[t], gainVelocity, m, s.frequency[t], lowPassVelocity, s.offset[t],
                                    s.decaying[t] != 0.0, in);
            s.output[t] = a.sample;
            s.highPassCutoff[t] = a.highPassCutoff;
            s.lowPassCutoff[t] = a.lowPassCutoff;
            s.lowPassDamping[t] = a.lowPassDamping;
        }
    }

    // The filters: coefficients over the span, then the memories frame after frame.
    {
        const double highest = twoPoleFilterHighestCutoffRatio * sampleRate;
        const double radiansPerHertz = pi / sampleRate;
        const double highPassDamping = in.highPassDamping;
        TwoPoleFilterCoefficients high[N], low[N];

        DSP_LANES_SIMD
        for (int t = 0; t < frames; ++t)
        {
            high[t] = twoPoleFilterLaneCoefficients (s.highPassCutoff[t], highPassDamping, highest, radiansPerHertz);
            low[t] = twoPoleFilterLaneCoefficients (s.lowPassCutoff[t], s.lowPassDamping[t], highest, radiansPerHertz);
        }

        TwoPoleFilterLanes& hp = v.highPass;
        TwoPoleFilterLanes& lp = v.lowPass;
        double hx1 = hp.x1[lane], hx2 = hp.x2[lane], hy1 = hp.y1[lane], hy2 = hp.y2[lane];
        double lx1 = lp.x1[lane], lx2 = lp.x2[lane], ly1 = lp.y1[lane], ly2 = lp.y2[lane];

        for (int t = 0; t < frames; ++t)
        {
            const float input = s.output[t];
            const float highPassed = twoPoleFilterLaneStep (high[t], input, hx1, hx2, hy1, hy2, true) - input;
            out[t] = twoPoleFilterLaneStep (low[t], highPassed, lx1, lx2, ly1, ly2, true);
        }

        hp.x1[lane] = hx1, hp.x2[lane] = hx2, hp.y1[lane] = hy1, hp.y2[lane] = hy2;
        lp.x1[lane] = lx1, lp.x2[lane] = lx2, lp.y1[lane] = ly1, lp.y2[lane] = ly2;
        hp.cutoff[lane] = s.highPassCutoff[frames - 1];
        hp.damping[lane] = highPassDamping;
        lp.cutoff[lane] = s.lowPassCutoff[frames - 1];
        lp.damping[lane] = s.lowPassDamping[frames - 1];
        v.oscillator.shape[lane] = s.shape[frames - 1];
        v.oscillator.width[lane] = s.width[frames - 1];
    }
}

// The LFO's shape and width are the same for every voice: folded once.
void foldLfoShape (InstrumentVoiceLanes& v, int first, int count, const InstrumentFrame& in)
{
    ShapeOscillator folded {};
    shapeOscillatorSetShape (folded, in.lfoShape, in.lfoWidth);

    for (int i = first; i < first + count; ++i)
    {
        v.lfo.shape[i] = folded.shape;
        v.lfo.width[i] = folded.width;
    }
}
} // namespace

void instrumentVoiceLanesRenderSpan (InstrumentVoiceLanes& v, int first, int frames, const InstrumentFrame& in,
                                     double sampleRate, InstrumentVoiceSpan& s)
{
    const double inverseSampleRate = 1.0 / sampleRate;
    foldLfoShape (v, first, G, in);

    groupRecurrences (v, first, frames, in, inverseSampleRate, s);
    groupModulation (v, first, frames, in, s);
    groupOscillatorPhase (v, first, frames, inverseSampleRate, s);
    groupAmplify (v, first, frames, in, sampleRate, s);
    groupFilter (v, first, frames, in, s);
}

void instrumentVoiceLaneRenderSpan (InstrumentVoiceLanes& v, int lane, int frames, const InstrumentFrame& in,
                                    double sampleRate, const float* envelope, const double* lfoBarPhase, float* out)
{
    foldLfoShape (v, lane, 1, in);
    renderSingle (v, lane, frames, in, sampleRate, envelope, lfoBarPhase, out);
}
