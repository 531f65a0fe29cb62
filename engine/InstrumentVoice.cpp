/*
 * Renders one note per frame: glide toward the target frequency, an LFO that fades in, a rotation
 * that swings the oscillator's shape and width, an amplitude envelope, a key-tracked high-pass and
 * a low-pass with a decaying offset. The voice's running state lives in its lane of the channel's
 * lanes. Every method except the fast path of render pulls that state into the voice's own fields,
 * changes it and pushes it back, so the lane and the voice never disagree between calls. A voice
 * finishes when its envelope goes idle or yields exactly 0, then fades its last sample linearly to
 * silence in renderTail.
 */
#include "engine/InstrumentVoice.h"

#include "engine/InstrumentChannel.h"
#include "engine/dsp/FastMaths.h"
#include "engine/dsp/ParameterTable.h"

#include <algorithm>
#include <cmath>

namespace
{
// renderTail lowers tailGain by this each frame, so from 1 it reaches about 0 after tailLength
// (300) frames.
constexpr float tailStep = 1.0f / (float) InstrumentVoice::tailLength;

// Switch parameters count as on only strictly above half; 0.5 itself is off.
bool isOn (float plain) { return plain > 0.5f; }

// Squared velocity mapped onto 0.2..1. For example, velocity 0.5 gives 0.25 and then 0.8 * 0.25 +
// 0.2 = 0.4, and velocity 0 still leaves 0.2. Disabled, the factor is 1.
float velocityFactor (bool enabled, float velocitySquared)
{
    return enabled ? 0.8f * velocitySquared + 0.2f : 1.0f;
}
} // namespace

InstrumentVoice::InstrumentVoice (InstrumentChannel* owner, const AdsrTimes& initialTimes,
                                  InstrumentVoiceLanes& voiceLanes, int index)
    : Voice (owner),
      instrument (*owner),
      lanes (voiceLanes),
      lane (index),
      lowPass (std::make_unique<TwoPoleFilter>()),
      highPass (std::make_unique<TwoPoleFilter>()),
      envelopeTimes (initialTimes)
{
    // The owner's rate at construction seeds the envelope, both filters and both oscillators;
    // setSampleRate changes it later.
    const double rate = owner->getSampleRate();

    adsrEnvelopeSetup (envelope, &envelopeTimes, (float) rate);
    lowPass->sampleRate = rate;
    highPass->sampleRate = rate;

    sampleRate = rate;
    inverseSampleRate = 1.0 / rate;

    for (auto* osc : { &oscillator, &lfo })
    {
        osc->sampleRate = rate;
        osc->phase = 0.0;
        shapeOscillatorSetShape (*osc, 1.0f, 1.0f);
    }

    // Puts the initial working copies into the lane, so a lane render before any note starts from
    // the same state.
    pushToLane();
}

InstrumentVoice::~InstrumentVoice() = default;

void InstrumentVoice::setTarget (int kind, float value, double seconds)
{
    pullFromLane();

    if (kind == frequencyKind)
    {
        // No time (or no usable one) means no glide: the next render lands on the target.
        const double frames = seconds * sampleRate;
        targetFrequency = value;
        // Example: from 440 to 880 Hz in 0.01 s at 88200 Hz is 882 frames, a step of about 0.499
        // Hz per frame. Kinds other than frequency and velocity are ignored but still pass through
        // pull and push.
        glideStep = frames > 0.0 && std::isfinite (frames) ? (float) ((value - currentFrequency) / frames) : 0.0f;
    }
    else if (kind == velocityKind)
    {
        velocity = value;
    }

    pushToLane();
}

void InstrumentVoice::setValue (int kind, float value)
{
    pullFromLane();

    if (kind == frequencyKind)
    {
        currentFrequency = targetFrequency = value;
        glideStep = 0.0f;
    }
    else if (kind == velocityKind)
    {
        velocity = value;
    }

    pushToLane();
}

// targetFrequency and velocity are never pulled from the lane, so the voice's own fields are the
// current values; any other kind reads 0.
float InstrumentVoice::getValue (int kind) const
{
    if (kind == frequencyKind)
        return targetFrequency;

    return kind == velocityKind ? velocity : 0.0f;
}

// Only the high-pass state is cleared here; the low-pass is cleared at each note-on.
void InstrumentVoice::setSampleRate (double rate)
{
    pullFromLane();
    Voice::setSampleRate (rate);
    oscillator.sampleRate = lfo.sampleRate = rate;
    lowPass->sampleRate = highPass->sampleRate = rate;
    inverseSampleRate = 1.0 / rate;
    twoPoleFilterReset (*highPass);
    pushToLane();
}

bool InstrumentVoice::isSustainPedalDown() const
{
    // At 0.5 the pedal already counts as down, unlike the switches of isOn.
    return channel->getSustain() >= 0.5f;
}

void InstrumentVoice::noteOn()
{
    pullFromLane();
    const auto& in = instrument;
    gate = true;

    if (isOn (in.targetPlain (paramRotationKeySync)))
        rotationPhaseX = rotationPhaseY = 0.0;

    const float attack = in.targetPlain (paramOscAttack);
    const float decay = in.targetPlain (paramOscDecay);
    const float sustain = in.targetPlain (paramOscSustain);
    const float release = in.targetPlain (paramOscRelease);
    // Cubic curves on the plain values. For example, attack 0.5 gives 6 * 0.125 = 0.75, while
    // release is squared, so 0.5 gives 6 * 0.25 = 1.5.
    envelopeTimes.attack = 6.0f * (attack * attack * attack);
    envelopeTimes.decay = 6.0f * (decay * decay * decay);
    envelopeTimes.sustain = sustain * sustain * sustain;
    envelopeTimes.release = 6.0f * (release * release);
    // The setup must come before adsrEnvelopeNoteOn, so that this note starts with the times just
    // computed.
    adsrEnvelopeSetup (envelope, &envelopeTimes, (float) sampleRate);
    adsrEnvelopeNoteOn (envelope);

    // A key-synced LFO restarts and fades in over "LFO 1 Attack"; with no attack time it
    // stays silent for the note.
    lfoKeySync = isOn (in.targetPlain (paramLfoKeySync));
    lfoFade = lfoKeySync ? 0.0f : 1.0f;
    const float lfoAttack = in.targetPlain (paramLfoAttack);
    // Example: an attack of 0.5 at 88200 Hz gives 1 / 44100 per frame, so the fade reaches 1 after
    // 44100 frames.
    lfoFadeStep = lfoAttack > 0.0f ? (float) ((1.0 / lfoAttack) * inverseSampleRate) : 0.0f;

    // The low-pass offset decays to 0 over "Osc 1 LP Time" from up to 9 times the cutoff
    // (a positive offset) or rises from down to 0 times it (a negative one).
    const float lowPassTime = in.targetPlain (paramLpTime);
    // Plain 0.5 gives no offset. Plain 0.75 gives 0.5 and then 4, so the cutoff starts at 5 times
    // its value. A time of 0 leaves the step at 0, which renderOwnCopies treats as no offset at
    // all.
    filterEnvelope = 2.0 * in.targetPlain (paramLpOffset) - 1.0;
    filterEnvelopeStep = lowPassTime > 0.0f ? (1.0 / lowPassTime) * inverseSampleRate : 0.0;

    if (filterEnvelope > 0.0)
    {
        filterEnvelope *= 8.0;
        filterEnvelopeStep *= -8.0;
    }

    // The oscillator restarts with every note, but a free-running LFO keeps its phase across
    // notes.
    oscillator.phase = 0.0;

    if (lfoKeySync)
        lfo.phase = 0.0;

    twoPoleFilterReset (*lowPass);

    const float velocitySquared = velocity * velocity;
    gainVelocityFactor = velocityFactor (isOn (in.targetPlain (paramGainVelMod)), velocitySquared);
    lowPassVelocityFactor = velocityFactor (isOn (in.targetPlain (paramLpFreqVelMod)), velocitySquared);
    // Velocity scales the offset after the factor of 8, so a softer note gets a smaller sweep.
    filterEnvelope *= isOn (in.targetPlain (paramLpOffsetVelMod)) ? velocitySquared : 1.0f;

    lowPassModWheel = isOn (in.targetPlain (paramLfoLpModWheel));
    highPassModWheel = isOn (in.targetPlain (paramLfoHpModWheel));
    gainModWheel = isOn (in.targetPlain (paramLfoGainModWheel));
    pitchModWheel = isOn (in.targetPlain (paramLfoPitchModWheel));
    pushToLane();
}

void InstrumentVoice::noteOff()
{
    pullFromLane();
    gate = false;
    adsrEnvelopeNoteOff (envelope);
    pushToLane();
}

// A step of 0 with a differing target jumps straight there. Example: at 499.7 Hz with a step of
// 0.5, the next value 500.2 passes a target of 500 and is set to 500.
inline void InstrumentVoice::advanceGlide()
{
    // Never past the target.
    if (targetFrequency != currentFrequency)
    {
        currentFrequency += glideStep;
        const bool passed = glideStep > 0.0f ? currentFrequency > targetFrequency
                                             : currentFrequency < targetFrequency;

        if (glideStep == 0.0f || passed)
            currentFrequency = targetFrequency;
    }
}

inline void InstrumentVoice::advanceLfoFade()
{
    if (lfoFade < 1.0f)
        lfoFade = std::min (lfoFade + lfoFadeStep, 1.0f);
}

// LFO: free-running, locked to the bar, or at the host tempo from its key-synced start.
double InstrumentVoice::lfoFrequencyFor (const InstrumentFrame& in)
{
    if (! in.lfoBarLocked)
        return in.lfoFrequency;

    if (lfoKeySync)
        return in.lfoSyncedFrequency;

    // Bar-locked without key sync: the phase is set from the bar position every frame, and 0 Hz is
    // returned.
    lfo.phase = in.lfoBarPhase;
    return 0.0;
}

bool InstrumentVoice::render (int, float* out)
{
    // prepared is set by the channel once it has rendered this lane for the frame. It is cleared
    // here, so a frame without lane rendering falls back to the voice's own path. The channel
    // count is ignored and two samples are always written.
    if (! lanes.prepared[lane])
        return renderStraightforward (out);

    lanes.prepared[lane] = false;
    return finishFrame (lanes.output[lane], lanes.envelope[lane], lanes.envelopes[lane], out);
}

[[gnu::noinline]] bool InstrumentVoice::renderStraightforward (float* out)
{
    pullFromLane();
    const bool finished = renderOwnCopies (out);
    pushToLane();
    return finished;
}

bool InstrumentVoice::renderOwnCopies (float* out)
{
    const InstrumentFrame& in = instrument.getFrameInputs();

    advanceGlide();
    advanceLfoFade();

    const double lfoFrequency = lfoFrequencyFor (in);
    shapeOscillatorSetShape (lfo, in.lfoShape, in.lfoWidth);
    const float l = shapeOscillatorNext (lfo, lfoFrequency, in.lfoPhaseOffset) * lfoFade;

    // Each LFO term is scaled by the modulation wheel where its switch says so.
    const auto wheel = [&in] (bool scaled, float term) { return scaled ? term * in.modWheel : (double) term; };
    // Example: l = 0.5 and lfoLowPass 0.4 give 1.2 with the wheel switch off; with it on and the
    // wheel at 0.5, they give 1.1. For gain, l is moved from -1..1 onto 0..1 and then subtracted,
    // so l = 1 with lfoGain 1 silences the frame.
    const float lowPassFactor = (float) (1.0 + wheel (lowPassModWheel, l * in.lfoLowPass));
    const float highPassFactor = (float) (1.0 + wheel (highPassModWheel, l * in.lfoHighPass));
    const float gainFactor = (float) (1.0 - wheel (gainModWheel, (0.5f * l + 0.5f) * in.lfoGain));
    const float pitchExponent = (float) (1.0 + wheel (pitchModWheel, in.lfoPitch * l));

    // The rotation swings the width and shape around their settings (a sine with no
    // magnitude adds nothing, so it is not computed). Sine and 2^x are the lanes' own,
    // correctly rounded where the maths library's sinf and exp2f are a unit off now and
    // then: a width or a frequency one unit apart can move a pulse's edge by a sample.
    const auto swing = [] (double phase, float magnitude) { return magnitude != 0.0f ? fastSinOfFloat ((float) phase) * magnitude : 0.0f; };
    const float width = in.oscillatorWidth + swing (rotationPhaseX, in.rotationMagnitudeX);
    const float shape = in.oscillatorShape + swing (rotationPhaseY, in.rotationMagnitudeY);
    rotationPhaseX += in.rotationStepX;
    rotationPhaseY += in.rotationStepY;
    shapeOscillatorSetShape (oscillator, shape, width);

    // The exponent is 1 + the LFO term: a note sounds one octave above its table frequency.
    const float octaves = pitchExponent == 1.0f ? 2.0f : fastExp2OfFloat (pitchExponent);
    const float frequency = octaves * (in.bendFactor * currentFrequency);

    const float o = shapeOscillatorNext (oscillator, frequency, 0.0);
    const float e = adsrEnvelopeNext (envelope);
    float x = e * o * gainVelocityFactor * gainFactor;

    // Example: amount 0.25 at 440 Hz gives 0.25 * 10560 = 2640 Hz before the LFO factor, then kept
    // within 20..20000 Hz.
    highPass->cutoff = std::clamp ((double) (in.highPassAmount * (24.0f * frequency) * highPassFactor), 20.0, 20000.0);
    highPass->damping = in.highPassDamping;
    x = twoPoleFilterProcessHighPass (*highPass, x);

    // The amount moves the base from the note's frequency (0) toward 20000 Hz (1). For example,
    // 0.5 at 400 Hz gives 0.5 * 19600 + 400 = 10200 Hz.
    float base = (in.lowPassAmount * (20000.0f - frequency) + frequency) * lowPassVelocityFactor;

    // The offset scales this frame before it steps. Once it crosses zero it is pinned at 0, and
    // with it this branch, so it never overshoots.
    if (filterEnvelope != 0.0 && filterEnvelopeStep != 0.0)
    {
        base = (float) (base * (1.0 + filterEnvelope));
        filterEnvelope += filterEnvelopeStep;

        const bool reachedZero = filterEnvelopeStep > 0.0 ? filterEnvelope > 0.0 : filterEnvelope < 0.0;

        if (reachedZero)
            filterEnvelope = 0.0;
    }

    // Damping is kept at 0.04 or above and the cutoff within 60..15000 Hz, whatever the envelope
    // and LFO produce.
    lowPass->damping = std::max (in.lowPassDamping * lowPassVelocityFactor, 0.04f);
    lowPass->cutoff = std::clamp (base * lowPassFactor, 60.0f, 15000.0f);
    x = twoPoleFilterProcessLowPass (*lowPass, x);

    return finishFrame (x, e, envelope, out);
}

// `stepped` is the envelope that gave e: the lane's, or the working copy.
inline bool InstrumentVoice::finishFrame (float x, float e, AdsrEnvelope& stepped, float* out)
{
    // Mono, on both channels: the engine always hands a voice a stereo frame.
    out[0] = out[1] = x;

    // The finishing frame's sample is still written and then becomes the start of the tail.
    if (stepped.stage == adsrStageIdle || e == 0.0f)
    {
        finish (x, stepped);
        return true;
    }

    return false;
}

// The note-off goes to whichever envelope produced the frame, lane or copy. With the gate cleared,
// isPlaying reports false, and the tail starts from lastSample at full gain.
void InstrumentVoice::finish (float lastSample, AdsrEnvelope& stepped)
{
    adsrEnvelopeNoteOff (stepped);
    gate = false;
    tailSample = lastSample;
    tailGain = 1.0f;
}

// Only the state that the lane render advances is pulled. Targets, steps, velocity factors and
// switches are set only by the voice, so its own fields already hold them.
void InstrumentVoice::pullFromLane()
{
    const auto& v = lanes;
    currentFrequency = v.currentFrequency[lane];
    lfoFade = v.lfoFade[lane];
    envelope = v.envelopes[lane];
    shapeOscillatorLanesStore (v.lfo, lane, lfo);
    shapeOscillatorLanesStore (v.oscillator, lane, oscillator);
    twoPoleFilterLanesStore (v.highPass, lane, *highPass);
    twoPoleFilterLanesStore (v.lowPass, lane, *lowPass);
    rotationPhaseX = v.rotationPhaseX[lane];
    rotationPhaseY = v.rotationPhaseY[lane];
    filterEnvelope = v.filterEnvelope[lane];
}

// Everything is pushed, the voice-only settings too, because the lane render reads them all;
// switches are stored as 1.0 or 0.0 for the vector code.
void InstrumentVoice::pushToLane()
{
    auto& v = lanes;
    v.currentFrequency[lane] = currentFrequency;
    v.targetFrequency[lane] = targetFrequency;
    v.glideStep[lane] = glideStep;
    v.lfoFade[lane] = lfoFade;
    v.lfoFadeStep[lane] = lfoFadeStep;
    v.envelopes[lane] = envelope;
    shapeOscillatorLanesLoad (v.lfo, lane, lfo);
    shapeOscillatorLanesLoad (v.oscillator, lane, oscillator);
    twoPoleFilterLanesLoad (v.highPass, lane, *highPass);
    twoPoleFilterLanesLoad (v.lowPass, lane, *lowPass);
    v.rotationPhaseX[lane] = rotationPhaseX;
    v.rotationPhaseY[lane] = rotationPhaseY;
    v.filterEnvelope[lane] = filterEnvelope;

    v.filterEnvelopeStep[lane] = filterEnvelopeStep;
    v.gainVelocityFactor[lane] = gainVelocityFactor;
    v.lowPassVelocityFactor[lane] = lowPassVelocityFactor;
    v.lfoKeySync[lane] = lfoKeySync ? 1.0 : 0.0;
    v.lowPassModWheel[lane] = lowPassModWheel ? 1.0 : 0.0;
    v.highPassModWheel[lane] = highPassModWheel ? 1.0 : 0.0;
    v.gainModWheel[lane] = gainModWheel ? 1.0 : 0.0;
    v.pitchModWheel[lane] = pitchModWheel ? 1.0 : 0.0;
}

void InstrumentVoice::renderTail (int channelCount, float* out)
{
    // Linear fade: the gain goes 1, 1 - 1/300, and so on, multiplied into the same sample on every
    // channel.
    const float v = tailSample * tailGain;
    tailGain -= tailStep;

    for (int c = 0; c < channelCount; ++c)
        out[c] = v;
}
