#include "engine/InstrumentVoiceLanes.h"

#include "engine/dsp/FastMaths.h"

// Each stage below is one loop over the lanes, written with selects where the voice's
// render branches, with the same operations in the same precision, so that a lane's sample
// differs from the voice's own only by the polynomial sine, cosine and 2^x. The stages take
// the frame's shared values by value: a copy that no lane store can alias keeps the loops
// free of overlap checks.
namespace
{
constexpr float lowestLowPassDamping = 0.04f;

// The glide, never past its target, and the LFO's fade-in. A lane that is not sounding
// may move too: a note-on sets both afresh.
DSP_LANES_DISPATCH
void glide (InstrumentVoiceLanes& v, int begin, int end)
{
    for (int i = begin; i < end; ++i)
    {
        const float current = v.currentFrequency[i], target = v.targetFrequency[i], step = v.glideStep[i];
        const float moved = current + step;
        const float upwards = moved > target ? target : moved;
        const float downwards = moved < target ? target : moved;
        const float stepped = step > 0.0f ? upwards : downwards;
        const float glided = step == 0.0f ? target : stepped;
        v.currentFrequency[i] = target != current ? glided : current;

        const float fade = v.lfoFade[i];
        const float raised = fade + v.lfoFadeStep[i];
        const float limited = 1.0f < raised ? 1.0f : raised;
        v.lfoFade[i] = fade < 1.0f ? limited : fade;
    }
}

// The LFO's rate and the modulation wheel's share of each LFO term. A locked LFO jumps to
// the bar's phase; one that is not sounding stands still. The switches and `sounding` are
// 1 or 0, so the products below are exact choices.
DSP_LANES_DISPATCH
void prepareLfo (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    if (in.lfoBarLocked)
    {
        const double synced = in.lfoSyncedFrequency, barPhase = in.lfoBarPhase;

        for (int i = begin; i < end; ++i)
        {
            v.lfoFrequency[i] = synced * v.lfoKeySync[i] * v.sounding[i];
            const bool follows = (1.0 - v.lfoKeySync[i]) * v.sounding[i] != 0.0;
            v.lfo.phase[i] = follows ? barPhase : v.lfo.phase[i];
        }
    }
    else
    {
        const double free = in.lfoFrequency;

        for (int i = begin; i < end; ++i)
            v.lfoFrequency[i] = free * v.sounding[i];
    }

    // A term the wheel does not scale is multiplied by 1, which leaves it exact.
    const double wheel = in.modWheel;

    for (int i = begin; i < end; ++i)
    {
        v.lowPassWheel[i] = v.lowPassModWheel[i] * wheel + (1.0 - v.lowPassModWheel[i]);
        v.highPassWheel[i] = v.highPassModWheel[i] * wheel + (1.0 - v.highPassModWheel[i]);
        v.gainWheel[i] = v.gainModWheel[i] * wheel + (1.0 - v.gainModWheel[i]);
        v.pitchWheel[i] = v.pitchModWheel[i] * wheel + (1.0 - v.pitchModWheel[i]);
    }
}

// The factors the LFO gives the pitch, the gain and both cutoffs.
DSP_LANES_DISPATCH
void modulate (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    for (int i = begin; i < end; ++i)
    {
        const float l = v.lfoValue[i] * v.lfoFade[i];
        v.lowPassFactor[i] = (float) (1.0 + (double) (l * in.lfoLowPass) * v.lowPassWheel[i]);
        v.highPassFactor[i] = (float) (1.0 + (double) (l * in.lfoHighPass) * v.highPassWheel[i]);
        v.gainFactor[i] = (float) (1.0 - (double) ((0.5f * l + 0.5f) * in.lfoGain) * v.gainWheel[i]);
        v.pitchExponent[i] = (float) (1.0 + (double) (in.lfoPitch * l) * v.pitchWheel[i]);
    }
}

// base plus the rotation's sine of each lane's phase times the magnitude; a sine with no
// magnitude adds nothing and is not computed.
FAST_MATHS_INLINE void swingAround (float* __restrict out, float base, const double* phase, float magnitude, int begin, int end)
{
    if (magnitude != 0.0f)
        for (int i = begin; i < end; ++i)
            out[i] = base + fastSinOfFloat ((float) phase[i]) * magnitude;
    else
        for (int i = begin; i < end; ++i)
            out[i] = base + 0.0f;
}

// The rotation of width and shape around their settings.
DSP_LANES_DISPATCH
void rotate (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    swingAround (v.width, in.oscillatorWidth, v.rotationPhaseX, in.rotationMagnitudeX, begin, end);
    swingAround (v.shape, in.oscillatorShape, v.rotationPhaseY, in.rotationMagnitudeY, begin, end);

    // A lane that is not sounding adds 0.
    for (int i = begin; i < end; ++i)
    {
        v.rotationPhaseX[i] += in.rotationStepX * v.sounding[i];
        v.rotationPhaseY[i] += in.rotationStepY * v.sounding[i];
    }
}

// The sounding frequency: 2^(1 + pitch term) octaves above the bent note frequency.
DSP_LANES_DISPATCH
void pitch (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    for (int i = begin; i < end; ++i)
    {
        const float frequency = fastExp2OfFloat (v.pitchExponent[i]) * (in.bendFactor * v.currentFrequency[i]);
        v.soundingFrequency[i] = frequency;
        v.oscillatorFrequency[i] = frequency;
    }
}

// Oscillator times envelope and gains, and the high-pass settings.
DSP_LANES_DISPATCH
void amplify (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    const double damping = in.highPassDamping;

    for (int i = begin; i < end; ++i)
    {
        v.output[i] = v.envelope[i] * v.output[i] * v.gainVelocityFactor[i] * v.gainFactor[i];

        const float frequency = v.soundingFrequency[i];
        const auto cutoff = (double) (in.highPassAmount * (24.0f * frequency) * v.highPassFactor[i]);
        v.highPass.cutoff[i] = cutoff < 20.0 ? 20.0 : (20000.0 < cutoff ? 20000.0 : cutoff);
        v.highPass.damping[i] = damping;
    }
}

// The low-pass settings, with the decaying offset envelope.
DSP_LANES_DISPATCH
void lowPassSettings (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame in)
{
    for (int i = begin; i < end; ++i)
    {
        const float frequency = v.soundingFrequency[i];
        const float velocityFactor = v.lowPassVelocityFactor[i];
        const float base = (in.lowPassAmount * (20000.0f - frequency) + frequency) * velocityFactor;

        // The offset scales the cutoff with its value before this frame's step; without
        // it the factor is 1, which leaves the base exact.
        const double offset = v.filterEnvelope[i], step = v.filterEnvelopeStep[i];
        const double next = offset + step;
        const bool decaying = (offset != 0.0) & (step != 0.0);
        const bool reachedZero = step > 0.0 ? next > 0.0 : next < 0.0;
        const double afterStep = reachedZero ? 0.0 : next;
        v.filterEnvelope[i] = decaying ? afterStep : offset;
        const auto scaledBase = (float) (base * (decaying ? 1.0 + offset : 1.0));

        const float damping = in.lowPassDamping * velocityFactor;
        v.lowPass.damping[i] = damping < lowestLowPassDamping ? lowestLowPassDamping : damping;

        const float cutoff = scaledBase * v.lowPassFactor[i];
        v.lowPass.cutoff[i] = cutoff < 60.0f ? 60.0f : (15000.0f < cutoff ? 15000.0f : cutoff);
    }
}
} // namespace

void instrumentVoiceLanesRender (InstrumentVoiceLanes& v, int begin, int end, const InstrumentFrame& in, double sampleRate)
{
    const double inverseSampleRate = 1.0 / sampleRate;

    // The LFO's shape and width are the same for every voice: folded once.
    ShapeOscillator folded {};
    shapeOscillatorSetShape (folded, in.lfoShape, in.lfoWidth);
    for (int i = begin; i < end; ++i)
    {
        v.lfo.shape[i] = folded.shape;
        v.lfo.width[i] = folded.width;
    }

    glide (v, begin, end);
    prepareLfo (v, begin, end, in);
    shapeOscillatorLanesNext (v.lfo, begin, end, inverseSampleRate, v.lfoFrequency, in.lfoPhaseOffset, v.lfoValue);
    modulate (v, begin, end, in);

    rotate (v, begin, end, in);
    shapeOscillatorLanesSetShape (v.oscillator, begin, end, v.shape, v.width);

    pitch (v, begin, end, in);
    shapeOscillatorLanesNext (v.oscillator, begin, end, inverseSampleRate, v.oscillatorFrequency, 0.0, v.output);

    // The high-pass keeps its memory from note to note; the low-pass and the oscillator
    // start afresh at every note-on, so a silent lane's may change.
    amplify (v, begin, end, in);
    twoPoleFilterLanesProcessHighPass (v.highPass, begin, end, sampleRate, v.output, v.sounding);

    lowPassSettings (v, begin, end, in);
    twoPoleFilterLanesProcessLowPass (v.lowPass, begin, end, sampleRate, v.output, nullptr);
}
