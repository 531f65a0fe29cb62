#include "engine/InstrumentChannel.h"

#include "engine/InstrumentVoice.h"
#include "engine/NoteLengths.h"
#include "engine/dsp/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr float delayFilterDamping = 0.7f;
constexpr float chorusDepthSeconds = 0.001f;
constexpr float chorusFrequency = 1.2f;

// The lanes of a group, as a mask of the channel's lanes; and how many sounding voices of a
// group render alone rather than in it (alone, a voice's frame costs about a quarter of a
// group's).
constexpr uint32_t groupMask = (1u << voiceLaneGroup) - 1u;
constexpr int lanesRenderedAlone = 3;

bool isOn (float plain) { return plain > 0.5f; }
} // namespace

InstrumentChannel::InstrumentChannel (LockCallback callback, void* lockContext, float rate)
    : Channel (callback, lockContext, rate),
      instrumentSampleRate (getSampleRate())
{
    for (auto* filter : { &delayLowPass, &delayHighPass })
    {
        filter->sampleRate = instrumentSampleRate;
        filter->damping = delayFilterDamping;
    }

    for (auto& line : delayLines)
        feedbackDelayLineInit (line);

    threeBandEqInit (equaliser, (int) instrumentSampleRate);

    std::vector<SynthBase::Voice*> voices;

    // The pool hands out the last voice added first: lanes are numbered from that end, so
    // that the lanes in use stay together at the front and a few notes render only a few.
    for (int i = 0; i < voiceCount; ++i)
    {
        const int lane = voiceCount - 1 - i;
        auto* voice = new InstrumentVoice (this, initialEnvelopeTimes, voiceLanes, lane);
        laneVoices[lane] = voice;
        voices.push_back (voice);
    }

    eventHandlers[(int) SynthEventType::noteOn] = handleNoteOn;
    eventHandlers[(int) SynthEventType::noteOff] = handleNoteOff;
    eventHandlers[(int) SynthEventType::sustain] = handleSustain;
    eventHandlers[(int) SynthEventType::pitchWheel] = handlePitchWheel;
    eventHandlers[(int) SynthEventType::modWheel] = handleModWheel;

    // The right chorus runs half a cycle ahead of the left.
    chorusLeft.reset (chorusLineCreate (chorusDepthSeconds, (float) instrumentSampleRate, chorusFrequency));
    chorusRight.reset (chorusLineCreate (chorusDepthSeconds, (float) instrumentSampleRate, chorusFrequency));
    chorusLineSetPhase (*chorusRight, pi);

    initialise (voices);
    pitchBendRange = roundedBendRange();
}

InstrumentChannel::~InstrumentChannel()
{
    chorusLeft.reset();
    chorusRight.reset();

    for (int i = 3; i >= 0; --i)
        feedbackDelayLineFree (delayLines[i]);
}

//==============================================================================
// Events

// Values that are not numbers are dropped here: one would stick in a voice's filters.
// Callers other than the MIDI decoder may hand over any other number too: each value is
// held to the range MIDI gives it (a velocity of 1e38 squares to infinity).

void InstrumentChannel::noteOn (int, int note, float velocity, int frameOffset, bool alreadyLocked)
{
    if (isMidiNote (note) && std::isfinite (velocity))
        pushEvent ({ SynthEventType::noteOn, frameOffset, note, noteFrequencies[note], std::clamp (velocity, 0.0f, 1.0f) },
                   alreadyLocked);
}

void InstrumentChannel::noteOff (int, int note, float velocity, int frameOffset, bool alreadyLocked)
{
    if (isMidiNote (note) && std::isfinite (velocity))
        pushEvent ({ SynthEventType::noteOff, frameOffset, note, noteFrequencies[note], std::clamp (velocity, 0.0f, 1.0f) },
                   alreadyLocked);
}

void InstrumentChannel::pitchWheelMoved (int, float value, int frameOffset, bool)
{
    if (std::isfinite (value))
        postEvent ({ SynthEventType::pitchWheel, frameOffset, 0, std::clamp (value, -1.0f, 1.0f), 0.0 });
}

void InstrumentChannel::controllerMoved (int, int number, float value, int frameOffset, bool)
{
    // Every other controller is the processor's to map onto a parameter.
    if (! std::isfinite (value))
        return;

    value = std::clamp (value, 0.0f, 1.0f);

    if (number == 64)
        postEvent ({ SynthEventType::sustain, frameOffset, 0, value, 0.0 });
    else if (number == 1)
        postEvent ({ SynthEventType::modWheel, frameOffset, 0, value, 0.0 });
}

void InstrumentChannel::handleEvent (SynthEvent& event)
{
    const int type = (int) event.type;

    if (type >= 0 && type < synthEventTypeCount)
        eventHandlers[type](*this, event);
}

int InstrumentChannel::handleNoteOn (InstrumentChannel& self, const SynthEvent& event)
{
    auto* voice = self.getVoiceForNote (event.note);

    if (voice == nullptr)
        return 0;

    if (self.isLegatoMode() && voice->isPlaying())
    {
        // Glide the held voice to the new note without restarting it.
        voice->setTarget (SynthBase::Voice::frequencyKind, (float) event.value, self.currentPlain (paramLegatoTime));
        voice->setValue (SynthBase::Voice::velocityKind, (float) event.velocity);
    }
    else if (! voice->isPlaying())
    {
        voice->setValue (SynthBase::Voice::frequencyKind, (float) event.value);
        voice->setValue (SynthBase::Voice::velocityKind, (float) event.velocity);
        voice->noteOn();
    }

    return 0;
}

int InstrumentChannel::handleNoteOff (InstrumentChannel& self, const SynthEvent& event)
{
    if (auto* voice = self.releaseVoiceForNote (event.note))
        voice->noteOff();

    return 0;
}

int InstrumentChannel::handleSustain (InstrumentChannel& self, const SynthEvent& event)
{
    self.setSustain ((float) event.value);
    return 0;
}

int InstrumentChannel::handlePitchWheel (InstrumentChannel& self, const SynthEvent& event)
{
    self.pitchBend = event.value;
    return 0;
}

int InstrumentChannel::handleModWheel (InstrumentChannel& self, const SynthEvent& event)
{
    self.modWheel = event.value;
    return 0;
}

//==============================================================================
// Questions from the base

bool InstrumentChannel::isLegatoMode() const
{
    return isOn (currentPlain (paramLegatoMode));
}

int InstrumentChannel::getParameterCount() const
{
    return (int) parameterCount;
}

ParameterInfo InstrumentChannel::getParameterInfo (int index) const
{
    if (index < 0 || index >= (int) parameterCount)
        return {};

    return parameterTable[index];
}

int InstrumentChannel::getReleaseTailLength() const
{
    return InstrumentVoice::tailLength;
}

float InstrumentChannel::roundedBendRange() const
{
    return std::round (targetPlain (paramPitchBendRange));
}

double InstrumentChannel::usableHostTempo() const
{
    return std::isfinite (hostTempo) && hostTempo > 0.0 ? hostTempo : 0.0;
}

bool InstrumentChannel::isBarPhaseKnown() const
{
    return barPhase != unknownBarPhase && std::isfinite (barPhase);
}

//==============================================================================
// Block and frame

void InstrumentChannel::beginBlock()
{
    Channel::beginBlock();
    pitchBendRange = roundedBendRange();
}

void InstrumentChannel::beginFrame()
{
    // Nothing reads the frame's inputs while no voice sounds.
    if (soundingLanes == 0 && idleWorkSkipped)
        return;

    prepareFrameInputs();

    if (! referenceRendering)
        renderVoiceLanes();
}

void InstrumentChannel::prepareFrameInputs()
{
    auto& in = frameInputs;
    const double radiansPerHertz = 2.0 * pi * (1.0 / instrumentSampleRate);

    in.oscillatorShape = currentPlain (paramOscShape);
    in.oscillatorWidth = 1.0f - currentPlain (paramOscPwm);
    in.rotationStepX = radiansPerHertz * targetPlain (paramRotationFreqX);
    in.rotationStepY = radiansPerHertz * targetPlain (paramRotationFreqY);
    in.rotationMagnitudeX = currentPlain (paramRotationMagX);
    in.rotationMagnitudeY = currentPlain (paramRotationMagY);

    const float highPassFrequency = currentPlain (paramHpFreq);
    const float lowPassFrequency = currentPlain (paramLpFreq);
    in.highPassAmount = highPassFrequency * highPassFrequency;
    in.highPassDamping = 3.0f - currentPlain (paramHpReso);
    in.lowPassAmount = lowPassFrequency * lowPassFrequency;
    in.lowPassDamping = 3.0f - currentPlain (paramLpReso);

    const float lfoPitch = currentPlain (paramLfoPitch);
    in.lfoShape = currentPlain (paramLfoShape);
    in.lfoWidth = 1.0f - currentPlain (paramLfoPwm);
    in.lfoFrequency = currentPlain (paramLfoFrequency);
    in.lfoPhaseOffset = currentPlain (paramLfoPhaseOffset);
    in.lfoLowPass = currentPlain (paramLfoLp);
    in.lfoHighPass = currentPlain (paramLfoHp);
    in.lfoGain = currentPlain (paramLfoGain);
    in.lfoPitch = lfoPitch * lfoPitch;

    in.lfoBarLocked = isOn (targetPlain (paramLfoHostSync)) && isBarPhaseKnown();

    if (in.lfoBarLocked)
    {
        const int length = noteLengthIndex (currentPlain (paramLfoLengthMultiplier));
        const double phase = cyclesPerBar[length] * barPhase;
        in.lfoBarPhase = phase - std::floor (phase);

        const double tempo = usableHostTempo();
        in.lfoSyncedFrequency = tempo != 0.0 ? (float) ((1.0f / beatsPerCycle[length]) * (tempo / 60.0))
                                             : in.lfoFrequency;
    }

    in.modWheel = modWheel;

    // The wheel's frequency ratio, computed again only when the wheel or its range moved.
    if (pitchBend != bendOfFactor || pitchBendRange != bendRangeOfFactor)
    {
        bendOfFactor = pitchBend;
        bendRangeOfFactor = pitchBendRange;
        in.bendFactor = (float) std::pow (2.0, pitchBend * pitchBendRange / 12.0);
    }
}

int InstrumentChannel::renderSpan (int frameIndex, int count, float* left, float* right, const BarClock& bar)
{
    const int frames = std::min (count, voiceSpanFrames);

    if (soundingLanes != 0)
        renderVoiceSpans (frameIndex, frames, bar);

    sumVoiceSpan (frames, spanSum, spanIdle);

    // The effects' settings do not move while the parameters rest. Frames with voices go
    // through the chain in one loop, and so do those after the last voice while the tail
    // plays on and cannot be cut within the span; the others frame by frame, where the tail
    // may be cut and the effects may fall silent.
    applyEffectSettings();
    int t = 0;

    if (! referenceRendering)
    {
        int voiced = 0;

        while (voiced < frames && ! spanIdle[voiced])
            ++voiced;

        const bool tailRunsOn = (voiced > 0 || ! effectsSilent) && tailOutlasts (frames);
        const int count = tailRunsOn ? frames : voiced;

        if (count > 0)
            t = processEffectsSpan (count, left, right);
    }

    for (; t < frames; ++t)
    {
        float frame[2] = { spanSum[t], spanSum[t] };
        processEffects (frame, spanIdle[t]);
        left[t] = frame[0];
        right[t] = frame[1];
    }

    barPhase = bar.phaseAt (frameIndex + frames - 1);
    float last[2] = { left[frames - 1], right[frames - 1] };
    Channel::endFrame (last);
    return frames;
}

void InstrumentChannel::renderVoiceSpans (int frameIndex, int frames, const BarClock& bar)
{
    prepareFrameInputs();

    auto& v = voiceLanes;
    auto& span = *voiceSpan;

    if (frameInputs.lfoBarLocked)
    {
        const double cycles = cyclesPerBar[noteLengthIndex (currentPlain (paramLfoLengthMultiplier))];

        for (int t = 0; t < frames; ++t)
        {
            const double phase = cycles * bar.phaseAt (frameIndex + t);
            span.lfoBarPhase[t] = phase - std::floor (phase);
        }
    }

    for (int first = 0; first < voiceCount; first += voiceLaneGroup)
    {
        const uint32_t group = (soundingLanes >> first) & groupMask;

        if (group == 0)
            continue;

        // A group's few sounding voices render alone: the rest of the group would be wasted
        // work. Each up to the frame it finishes in (its envelope's idle or 0), after which
        // its lane renders no more.
        if (__builtin_popcount (group) <= lanesRenderedAlone)
        {
            for (uint32_t rest = group; rest != 0; rest &= rest - 1)
            {
                const int lane = first + __builtin_ctz (rest);
                float envelope[voiceSpanFrames];
                bool finished = false;
                const int rendered = adsrEnvelopeNextSpan (v.envelopes[lane], envelope, frames, finished);
                instrumentVoiceLaneRenderSpan (v, lane, rendered, frameInputs, instrumentSampleRate, envelope,
                                               span.lfoBarPhase, laneSamples[lane]);
                finishLaneAfterSpan (lane, rendered, finished);
            }

            continue;
        }

        for (int j = 0; j < voiceLaneGroup; ++j)
        {
            const int lane = first + j;
            int rendered = 0;
            bool finished = false;

            if (v.sounding[lane] != 0.0)
                rendered = adsrEnvelopeNextSpan (v.envelopes[lane], &span.envelope[0][j], frames, finished, voiceLaneGroup);

            laneRendered[lane] = rendered;
            laneFinished[lane] = finished;
        }

        // Row by row: each lane renders the frames its envelope gave.
        for (int t = 0; t < frames; ++t)
            for (int j = 0; j < voiceLaneGroup; ++j)
                span.sounding[t][j] = t < laneRendered[first + j] ? 1.0 : 0.0;

        instrumentVoiceLanesRenderSpan (v, first, frames, frameInputs, instrumentSampleRate, span);

        for (int j = 0; j < voiceLaneGroup; ++j)
        {
            const int lane = first + j;

            if (v.sounding[lane] == 0.0)
                continue;

            const int rendered = laneRendered[lane];

            for (int t = 0; t < rendered; ++t)
                laneSamples[lane][t] = span.output[t][j];

            finishLaneAfterSpan (lane, rendered, laneFinished[lane]);
        }
    }
}

void InstrumentChannel::finishLaneAfterSpan (int lane, int rendered, bool finished)
{
    // A voice that finished within the span: its last frame's sample starts its tail.
    laneFinishes[lane] = finished ? rendered - 1 : voiceSpanFrames;

    if (finished)
        laneVoices[lane]->finishAfterSpan (laneSamples[lane][rendered - 1]);
}

const float* InstrumentChannel::voiceSpanSamples (const SynthBase::Voice& voice, int& finishedAt)
{
    const int lane = static_cast<const InstrumentVoice&> (voice).getLane();
    finishedAt = laneFinishes[lane];
    return laneSamples[lane];
}

void InstrumentChannel::voiceTaken (SynthBase::Voice& voice)
{
    const int lane = static_cast<InstrumentVoice&> (voice).getLane();
    soundingLanes |= 1u << lane;
    voiceLanes.sounding[lane] = 1.0;
}

void InstrumentChannel::voiceFreed (SynthBase::Voice& voice)
{
    const int lane = static_cast<InstrumentVoice&> (voice).getLane();
    soundingLanes &= ~(1u << lane);
    voiceLanes.sounding[lane] = 0.0;
}

void InstrumentChannel::renderVoiceLanes()
{
    // Every voice off the free list renders in this frame, its envelope stepped first. Lanes
    // go by groups, whole vectors: a group without a sounding voice is left out.
    auto& v = voiceLanes;
    auto& span = *voiceSpan;
    const uint32_t lanesToRender = idleWorkSkipped ? soundingLanes : ~0u;
    span.lfoBarPhase[0] = frameInputs.lfoBarPhase;

    for (int first = 0; first < voiceCount; first += voiceLaneGroup)
    {
        if (((lanesToRender >> first) & groupMask) == 0)
            continue;

        for (int j = 0; j < voiceLaneGroup; ++j)
        {
            const int lane = first + j;
            span.sounding[0][j] = v.sounding[lane];

            if (v.sounding[lane] != 0.0)
                span.envelope[0][j] = adsrEnvelopeNext (v.envelopes[lane]);
        }

        instrumentVoiceLanesRenderSpan (v, first, 1, frameInputs, instrumentSampleRate, span);

        for (int j = 0; j < voiceLaneGroup; ++j)
        {
            const int lane = first + j;

            if (v.sounding[lane] != 0.0)
            {
                v.envelope[lane] = span.envelope[0][j];
                v.output[lane] = span.output[0][j];
                v.prepared[lane] = true;
            }
        }
    }
}

int InstrumentChannel::delayLength()
{
    // A note length at the host's or the delay's own tempo, in engine frames.
    const double hostTempoNow = usableHostTempo();
    const double tempo = hostTempoNow != 0.0 && targetPlain (paramDelayHostSync) >= 0.5f
                             ? hostTempoNow
                             : (double) targetPlain (paramDelayTempo);
    const float multiplier = targetPlain (paramDelayLengthMultiplier);
    auto& last = delayLengthInputs;

    if (tempo != last.tempo || multiplier != last.multiplier || instrumentSampleRate != last.sampleRate)
    {
        last = { tempo, multiplier, instrumentSampleRate };
        const int lengthIndex = noteLengthIndex (multiplier);
        const double frames = beatsPerCycle[lengthIndex] * (60.0 / tempo) * instrumentSampleRate;
        delayLengthFrames = (int) std::clamp (std::isnan (frames) ? 1.0 : frames, 1.0, (double) feedbackDelayLineCapacity);
        delayHighWater = std::max (delayHighWater, delayLengthFrames);
    }

    return delayLengthFrames;
}

void InstrumentChannel::setDelayLengths()
{
    // Lines 3 and 4 recirculate; 1 and 2 place the first echoes at half and whole length.
    const int length = delayLength();
    const int halfLength = std::max (1, (int) ((float) length * 0.5));
    const float feedback = currentPlain (paramDelayFeedback);

    feedbackDelayLineSetLength (delayLines[0], halfLength);
    feedbackDelayLineSetLength (delayLines[1], length);
    delayLines[2].feedback = feedback;
    feedbackDelayLineSetLength (delayLines[2], length);
    delayLines[3].feedback = feedback;
    feedbackDelayLineSetLength (delayLines[3], length);
}

void InstrumentChannel::setDelayFilterCutoffs()
{
    const float highPass = currentPlain (paramDelayHp);
    const float lowPass = currentPlain (paramDelayLp);
    delayHighPass.cutoff = std::clamp ((double) (highPass * highPass * 20000.0f), 20.0, 20000.0);
    delayLowPass.cutoff = std::max (std::min (lowPass * lowPass * 20000.0f, 15000.0f), 60.0f);
}

void InstrumentChannel::setChorusModulation()
{
    const float chorusRate = currentPlain (paramChorusFreq);
    const float chorusDepth = currentPlain (paramChorusDepth);

    for (auto* line : { chorusLeft.get(), chorusRight.get() })
    {
        chorusLineSetFrequency (*line, chorusRate);
        chorusLineSetDepth (*line, chorusDepth);
    }
}

void InstrumentChannel::applyEffectSettings()
{
    setDelayLengths();
    setDelayFilterCutoffs();
    setChorusModulation();
}

void InstrumentChannel::endFrame (float* frame)
{
    applyEffectSettings();
    processEffects (frame, ! anyVoiceSounds());
    Channel::endFrame (frame);
}

void InstrumentChannel::processEffects (float* frame, bool idle)
{
    // Frames of zeros through effects that hold only zeros: the lines' timers and the
    // chorus's modulation move on, nothing else changes, and the output is zeros.
    if (effectsSilent && idleWorkSkipped && frame[0] == 0.0f && frame[1] == 0.0f && idle)
    {
        skipSilentEffects (1);
        frame[0] = frame[1] = 0.0f;
        return;
    }

    effectsSilent = false;

    // The voices write the same value to both channels: the chain's input is mono.
    const float x = frame[0];

    const ThreeBandEqBands bands = threeBandEqProcess (equaliser, x);
    const float d = (float) (bands.low * currentPlain (paramEqLow)
                             + bands.mid * currentPlain (paramEqMid)
                             + bands.high * currentPlain (paramEqHigh));

    // The delay's input filters; the high-pass form returns its output with inverted sign.
    const float y = referenceRendering
                        ? twoPoleFilterProcessLowPass (delayLowPass, twoPoleFilterProcessHighPass (delayHighPass, d))
                        : twoPoleFilterProcessLowPassFast (delayLowPass, twoPoleFilterProcessHighPassFast (delayHighPass, d));

    // Lines 3 and 4 recirculate; 1 and 2 place the first echoes at half and whole length.
    const float feedback = currentPlain (paramDelayFeedback);
    const float a = y * feedback;
    const float echoA = feedbackDelayLineProcess (delayLines[0], feedbackDelayLineProcess (delayLines[2], a) + y);
    const float echoB = feedbackDelayLineProcess (delayLines[1], feedbackDelayLineProcess (delayLines[3], a) + y) * feedback;

    const float width = currentPlain (paramDelayWidth);
    const float wetLeft = (echoB + echoA) * (1.0f - width) + width * echoA;
    const float wetRight = (echoB + wetLeft) * (1.0f - width) + width * echoB;

    const float mix = currentPlain (paramDelayMix);
    frame[0] = mix * wetLeft + (1.0f - mix) * d;
    frame[1] = mix * wetRight + (1.0f - mix) * d;

    if (idleWorkSkipped)
        trackQuietWrites (frame[0], frame[1]);

    const float chorusLevel = currentPlain (paramChorusLevel);
    frame[0] = frame[0] + chorusLineProcess (*chorusLeft, frame[0]) * chorusLevel;
    frame[1] = frame[1] + chorusLineProcess (*chorusRight, frame[1]) * chorusLevel;

    if (isOn (currentPlain (paramDelaySwap)))
        std::swap (frame[0], frame[1]);

    const float gain = (float) (currentPlain (paramMainVolume) * 0.4);
    frame[0] *= gain;
    frame[1] *= gain;

    // The tail is cut once nothing is left to hear in it.
    if (idleWorkSkipped && idle && effectsHoldOnlyQuiet())
        clearEffects();
}

DSP_LANES_DISPATCH
int InstrumentChannel::processEffectsSpan (int count, float* left, float* right)
{
    // processEffects frame by frame (less the cut, which the caller knows cannot come), in
    // stages over all the frames: the equaliser with the delay's filters a few frames behind
    // it (in locals, so in registers), each delay line, the width and mix, each chorus line
    // with its sines taken beforehand, then swap and volume. Every frame meets the same
    // operations in the same order as in processEffects.
    effectsSilent = false;
    auto& w = *effectsSpan;

    const float eqLow = currentPlain (paramEqLow), eqMid = currentPlain (paramEqMid), eqHigh = currentPlain (paramEqHigh);
    ThreeBandEq eq = equaliser;
    TwoPoleFilter highPass = delayHighPass, lowPass = delayLowPass;
    twoPoleFilterPrepareFast (highPass);
    twoPoleFilterPrepareFast (lowPass);

    const auto equalise = [&] (int t) {
        const ThreeBandEqBands bands = threeBandEqProcess (eq, spanSum[t]);
        w.dry[t] = (float) (bands.low * eqLow + bands.mid * eqMid + bands.high * eqHigh);
    };
    const auto filter = [&] (int t) {
        const float d = w.dry[t];
        w.delayInput[t] = twoPoleFilterApply (lowPass, twoPoleFilterApply (highPass, d) - d);
    };

    // Each of the two waits on its own chain of results from frame to frame; the filters
    // follow the equaliser some frames behind in the same loop, so that the two chains
    // overlap without the processor holding a whole frame's path through both.
    constexpr int lag = 8;
    const int lead = std::min (lag, count);

    for (int t = 0; t < lead; ++t)
        equalise (t);

    for (int t = lag; t < count; ++t)
    {
        equalise (t);
        filter (t - lag);
    }

    for (int t = count - lead; t < count; ++t)
        filter (t);

    equaliser = eq;
    delayHighPass = highPass;
    delayLowPass = lowPass;

    // Lines 3 and 4 recirculate; 1 and 2 place the first echoes at half and whole length.
    const float feedback = currentPlain (paramDelayFeedback);

    for (int t = 0; t < count; ++t)
        w.recirculated[t] = w.delayInput[t] * feedback;

    for (const auto& [recirculating, placing, echo] : { std::tuple (2, 0, w.echoA), std::tuple (3, 1, w.echoB) })
    {
        feedbackDelayLineProcessSpan (delayLines[recirculating], w.recirculated, w.lineOutput, w.written[recirculating], count);

        for (int t = 0; t < count; ++t)
            w.lineOutput[t] += w.delayInput[t];

        feedbackDelayLineProcessSpan (delayLines[placing], w.lineOutput, echo, w.written[placing], count);
    }

    const float width = currentPlain (paramDelayWidth);
    const float mix = currentPlain (paramDelayMix);

    for (int t = 0; t < count; ++t)
    {
        const float echoA = w.echoA[t];
        const float echoB = w.echoB[t] * feedback;
        const float wetLeft = (echoB + echoA) * (1.0f - width) + width * echoA;
        const float wetRight = (echoB + wetLeft) * (1.0f - width) + width * echoB;
        w.left[t] = mix * wetLeft + (1.0f - mix) * w.dry[t];
        w.right[t] = mix * wetRight + (1.0f - mix) * w.dry[t];
    }

    // What the lines were written and the chorus is fed, as trackQuietWrites counts it: the
    // count goes on after the last loud value, or on from where it was without one.
    const auto countQuiet = [count] (int64_t& quietWrites, const float* written) {
        int lastLoud = -1;

        for (int t = 0; t < count; ++t)
            lastLoud = std::fabs (written[t]) < quietLevel ? lastLoud : t;

        quietWrites = lastLoud < 0 ? quietWrites + count : count - 1 - lastLoud;
    };

    for (int k = 0; k < 4; ++k)
        countQuiet (delayQuietWrites[k], w.written[k]);

    countQuiet (chorusQuietWrites[0], w.left);
    countQuiet (chorusQuietWrites[1], w.right);

    const float chorusLevel = currentPlain (paramChorusLevel);
    const bool swap = isOn (currentPlain (paramDelaySwap));
    const float gain = (float) (currentPlain (paramMainVolume) * 0.4);

    for (const auto& [line, side] : { std::pair (chorusLeft.get(), w.left), std::pair (chorusRight.get(), w.right) })
    {
        chorusLineModulate (*line, count, w.sines);
        chorusLineProcessSpan (*line, side, w.sines, w.chorus, count);

        for (int t = 0; t < count; ++t)
            side[t] = side[t] + w.chorus[t] * chorusLevel;
    }

    const float* outLeft = swap ? w.right : w.left;
    const float* outRight = swap ? w.left : w.right;

    for (int t = 0; t < count; ++t)
    {
        left[t] = outLeft[t] * gain;
        right[t] = outRight[t] * gain;
    }

    return count;
}

void InstrumentChannel::skipSilentEndFrames (int count)
{
    applyEffectSettings();
    skipSilentEffects (count);
}

void InstrumentChannel::skipSilentEffects (int count)
{
    // What the chain would do to its lines, filters and chorus over frames of zeros when
    // they hold only zeros; the equaliser and the filter memories stay at zero.
    for (auto& line : delayLines)
        feedbackDelayLineSkipSilence (line, count);

    chorusLineSkipSilence (*chorusLeft, count);
    chorusLineSkipSilence (*chorusRight, count);
}

void InstrumentChannel::trackQuietWrites (float chorusLeftInput, float chorusRightInput)
{
    const auto count = [] (int64_t& quietWrites, float written) {
        quietWrites = std::fabs (written) < quietLevel ? quietWrites + 1 : 0;
    };

    for (int k = 0; k < 4; ++k)
        count (delayQuietWrites[k], delayLines[k].buffer[delayLines[k].position]);

    count (chorusQuietWrites[0], chorusLeftInput);
    count (chorusQuietWrites[1], chorusRightInput);
}

bool InstrumentChannel::tailOutlasts (int frames) const
{
    // The cut waits for every line's count of quiet writes to reach the line's length, and a
    // count grows by one write a frame at most.
    for (int k = 0; k < 4; ++k)
        if (delayQuietWrites[k] + frames < delayLines[k].length)
            return true;

    for (const auto quietWrites : chorusQuietWrites)
        if (quietWrites + frames < chorusLineCapacity)
            return true;

    return false;
}

bool InstrumentChannel::effectsHoldOnlyQuiet() const
{
    // A delay line is heard only from its loop, which its last `length` writes filled (a new
    // length refills the loop before anything of it is read). A chorus line may be read
    // anywhere after a change of rate: all of it must be quiet.
    for (int k = 0; k < 4; ++k)
        if (delayQuietWrites[k] < delayLines[k].length)
            return false;

    for (const auto quietWrites : chorusQuietWrites)
        if (quietWrites < chorusLineCapacity)
            return false;

    const auto quiet = [] (double value) { return std::fabs (value) < (double) quietLevel; };

    for (const auto* filter : { &delayLowPass, &delayHighPass })
        if (! (quiet (filter->x1) && quiet (filter->x2) && quiet (filter->y1) && quiet (filter->y2)))
            return false;

    const auto& q = equaliser;

    if (! (quiet (q.history1) && quiet (q.history2) && quiet (q.history3)))
        return false;

    for (const double value : { q.low1, q.low2, q.low3, q.low4, q.high1, q.high2, q.high3, q.high4 })
        if (! (std::fabs (value) < equaliserQuietLevel))
            return false;

    // With no input left the bands sum to (gLow - gMid) low4 + (gMid - gHigh) high4.
    const double low = currentPlain (paramEqLow), mid = currentPlain (paramEqMid), high = currentPlain (paramEqHigh);
    return quiet ((low - mid) * q.low4 + (mid - high) * q.high4);
}

void InstrumentChannel::clearEffects()
{
    // The loops in use, and what longer ones left behind.
    for (auto& line : delayLines)
        std::fill (line.buffer, line.buffer + delayHighWater, 0.0f);

    delayHighWater = 1;

    for (const auto& line : delayLines)
        delayHighWater = std::max (delayHighWater, line.length);

    for (auto* line : { chorusLeft.get(), chorusRight.get() })
        std::fill (line->buffer, line->buffer + line->size, 0.0f);

    twoPoleFilterReset (delayLowPass);
    twoPoleFilterReset (delayHighPass);

    auto& q = equaliser;
    q.low1 = q.low2 = q.low3 = q.low4 = 0.0;
    q.high1 = q.high2 = q.high3 = q.high4 = 0.0;
    q.history1 = q.history2 = q.history3 = 0.0;

    effectsSilent = true;
}

void InstrumentChannel::forgetQuietWrites()
{
    std::fill (std::begin (delayQuietWrites), std::end (delayQuietWrites), 0);
    std::fill (std::begin (chorusQuietWrites), std::end (chorusQuietWrites), 0);
}

void InstrumentChannel::setIdleWorkSkipped (bool skipped)
{
    Channel::setIdleWorkSkipped (skipped);

    // Nothing is counted while the switch is off; the effects run on from their state.
    forgetQuietWrites();
    effectsSilent = false;
}

void InstrumentChannel::setSampleRate (double rate)
{
    rate = limitSampleRate (rate);

    if (rate <= 0.0 || rate == instrumentSampleRate)
        return;

    instrumentSampleRate = rate;
    Channel::setSampleRate (rate);

    for (auto* voice : getVoices())
        voice->setSampleRate (rate);

    delayHighPass.sampleRate = rate;
    twoPoleFilterReset (delayHighPass);
    delayLowPass.sampleRate = rate;

    chorusLineSetSampleRate (*chorusLeft, (float) rate);
    chorusLineSetSampleRate (*chorusRight, (float) rate);

    // The chorus lines now read from where their write index restarts: what lay there
    // counts again, unless the lines hold only zeros.
    if (! effectsSilent)
        std::fill (std::begin (chorusQuietWrites), std::end (chorusQuietWrites), 0);

    threeBandEqSetSampleRate (equaliser, (int) rate);
}
