#include "engine/InstrumentChannel.h"

#include "engine/InstrumentVoice.h"
#include "engine/NoteLengths.h"
#include "engine/dsp/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr float delayFilterDamping = 0.7f;
constexpr float chorusDepthSeconds = 0.001f;
constexpr float chorusFrequency = 1.2f;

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

    if (! referenceRendering)
        renderVoiceLanes();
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
    // Every voice off the free list renders in this frame, its envelope stepped first.
    auto& v = voiceLanes;

    for (uint32_t rest = soundingLanes; rest != 0; rest &= rest - 1)
    {
        const int lane = __builtin_ctz (rest);
        v.prepared[lane] = true;
        v.envelope[lane] = adsrEnvelopeNext (v.envelopes[lane]);
    }

    // Lanes go by groups of eight, whole vectors: a group without a sounding voice is left
    // out, and neighbouring groups render in one go.
    constexpr int groupSize = 8;
    constexpr int groupCount = (voiceCount + groupSize - 1) / groupSize;
    const uint32_t lanesToRender = idleWorkSkipped ? soundingLanes : ~0u;

    for (int group = 0; group < groupCount;)
    {
        if (((lanesToRender >> (group * groupSize)) & 0xffu) == 0)
        {
            ++group;
            continue;
        }

        const int first = group;

        while (group < groupCount && ((lanesToRender >> (group * groupSize)) & 0xffu) != 0)
            ++group;

        instrumentVoiceLanesRender (voiceLanes, first * groupSize, std::min (group * groupSize, voiceCount), frameInputs,
                                    instrumentSampleRate);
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

void InstrumentChannel::endFrame (float* frame)
{
    // Frames of zeros through effects that hold only zeros: the lines' timers and the
    // chorus's modulation move on, nothing else changes, and the output is zeros.
    if (effectsSilent && idleWorkSkipped && frame[0] == 0.0f && frame[1] == 0.0f && ! anyVoiceSounds())
    {
        skipSilentEndFrames (1);
        frame[0] = frame[1] = 0.0f;
        Channel::endFrame (frame);
        return;
    }

    effectsSilent = false;

    // The voices write the same value to both channels: the chain's input is mono.
    const float x = frame[0];

    const ThreeBandEqBands bands = threeBandEqProcess (equaliser, x);
    const float d = (float) (bands.low * currentPlain (paramEqLow)
                             + bands.mid * currentPlain (paramEqMid)
                             + bands.high * currentPlain (paramEqHigh));

    setDelayLengths();

    // The delay's input filters; the high-pass form returns its output with inverted sign.
    setDelayFilterCutoffs();
    const float y = referenceRendering
                        ? twoPoleFilterProcessLowPass (delayLowPass, twoPoleFilterProcessHighPass (delayHighPass, d))
                        : twoPoleFilterProcessLowPassFast (delayLowPass, twoPoleFilterProcessHighPassFast (delayHighPass, d));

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

    setChorusModulation();
    const float chorusLevel = currentPlain (paramChorusLevel);

    if (idleWorkSkipped)
        trackQuietWrites (frame[0], frame[1]);

    frame[0] = frame[0] + chorusLineProcess (*chorusLeft, frame[0]) * chorusLevel;
    frame[1] = frame[1] + chorusLineProcess (*chorusRight, frame[1]) * chorusLevel;

    if (isOn (currentPlain (paramDelaySwap)))
        std::swap (frame[0], frame[1]);

    const float gain = (float) (currentPlain (paramMainVolume) * 0.4);
    frame[0] *= gain;
    frame[1] *= gain;

    // The tail is cut once nothing is left to hear in it.
    if (idleWorkSkipped && ! anyVoiceSounds() && effectsHoldOnlyQuiet())
        clearEffects();

    Channel::endFrame (frame);
}

void InstrumentChannel::skipSilentEndFrames (int count)
{
    // What the chain would do to its lines, filters and chorus over frames of zeros when
    // they hold only zeros; the equaliser and the filter memories stay at zero.
    setDelayLengths();
    setDelayFilterCutoffs();
    setChorusModulation();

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
