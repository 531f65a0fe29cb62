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

void InstrumentChannel::renderVoiceLanes()
{
    // Every voice off the free list renders in this frame, its envelope stepped first;
    // lanes past the last of them are left out.
    auto& v = voiceLanes;
    int count = 0;

    for (int lane = 0; lane < voiceCount; ++lane)
    {
        const bool sounding = ! laneVoices[lane]->isOnFreeList();
        v.sounding[lane] = sounding ? 1.0 : 0.0;
        v.prepared[lane] = sounding;

        if (sounding)
        {
            v.envelope[lane] = adsrEnvelopeNext (v.envelopes[lane]);
            count = lane + 1;
        }
    }

    // Whole vectors of eight: the loops' tails that would take the rest one by one cost
    // more than the idle lanes.
    count = (count + 7) & ~7;

    if (count > 0)
        instrumentVoiceLanesRender (voiceLanes, count, frameInputs, instrumentSampleRate);
}

void InstrumentChannel::endFrame (float* frame)
{
    // The voices write the same value to both channels: the chain's input is mono.
    const float x = frame[0];

    const ThreeBandEqBands bands = threeBandEqProcess (equaliser, x);
    const float d = (float) (bands.low * currentPlain (paramEqLow)
                             + bands.mid * currentPlain (paramEqMid)
                             + bands.high * currentPlain (paramEqHigh));

    // Delay length: a note length at the host's or the delay's own tempo, in engine frames.
    const double hostTempoNow = usableHostTempo();
    const double tempo = hostTempoNow != 0.0 && targetPlain (paramDelayHostSync) >= 0.5f
                             ? hostTempoNow
                             : (double) targetPlain (paramDelayTempo);
    const int lengthIndex = noteLengthIndex (targetPlain (paramDelayLengthMultiplier));
    const double frames = beatsPerCycle[lengthIndex] * (60.0 / tempo) * instrumentSampleRate;
    const int length = (int) std::clamp (std::isnan (frames) ? 1.0 : frames, 1.0, (double) feedbackDelayLineCapacity);
    const int halfLength = std::max (1, (int) ((float) length * 0.5));

    const float feedback = currentPlain (paramDelayFeedback);
    feedbackDelayLineSetLength (delayLines[0], halfLength);
    feedbackDelayLineSetLength (delayLines[1], length);
    delayLines[2].feedback = feedback;
    feedbackDelayLineSetLength (delayLines[2], length);
    delayLines[3].feedback = feedback;
    feedbackDelayLineSetLength (delayLines[3], length);

    // The delay's input filters; the high-pass form returns its output with inverted sign.
    const float highPass = currentPlain (paramDelayHp);
    const float lowPass = currentPlain (paramDelayLp);
    delayHighPass.cutoff = std::clamp ((double) (highPass * highPass * 20000.0f), 20.0, 20000.0);
    delayLowPass.cutoff = std::max (std::min (lowPass * lowPass * 20000.0f, 15000.0f), 60.0f);
    const float y = referenceRendering
                        ? twoPoleFilterProcessLowPass (delayLowPass, twoPoleFilterProcessHighPass (delayHighPass, d))
                        : twoPoleFilterProcessLowPassFast (delayLowPass, twoPoleFilterProcessHighPassFast (delayHighPass, d));

    // Lines 3 and 4 recirculate; 1 and 2 place the first echoes at half and whole length.
    const float a = y * feedback;
    const float echoA = feedbackDelayLineProcess (delayLines[0], feedbackDelayLineProcess (delayLines[2], a) + y);
    const float echoB = feedbackDelayLineProcess (delayLines[1], feedbackDelayLineProcess (delayLines[3], a) + y) * feedback;

    const float width = currentPlain (paramDelayWidth);
    const float wetLeft = (echoB + echoA) * (1.0f - width) + width * echoA;
    const float wetRight = (echoB + wetLeft) * (1.0f - width) + width * echoB;

    const float mix = currentPlain (paramDelayMix);
    frame[0] = mix * wetLeft + (1.0f - mix) * d;
    frame[1] = mix * wetRight + (1.0f - mix) * d;

    const float chorusRate = currentPlain (paramChorusFreq);
    const float chorusDepth = currentPlain (paramChorusDepth);
    const float chorusLevel = currentPlain (paramChorusLevel);

    for (auto* line : { chorusLeft.get(), chorusRight.get() })
    {
        chorusLineSetFrequency (*line, chorusRate);
        chorusLineSetDepth (*line, chorusDepth);
    }

    frame[0] = frame[0] + chorusLineProcess (*chorusLeft, frame[0]) * chorusLevel;
    frame[1] = frame[1] + chorusLineProcess (*chorusRight, frame[1]) * chorusLevel;

    if (isOn (currentPlain (paramDelaySwap)))
        std::swap (frame[0], frame[1]);

    const float gain = (float) (currentPlain (paramMainVolume) * 0.4);
    frame[0] *= gain;
    frame[1] *= gain;

    Channel::endFrame (frame);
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

    threeBandEqSetSampleRate (equaliser, (int) rate);
}
