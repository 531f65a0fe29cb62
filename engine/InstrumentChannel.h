#pragma once

#include "engine/InstrumentFrame.h"
#include "engine/InstrumentVoiceLanes.h"
#include "engine/SynthBaseChannel.h"
#include "engine/dsp/AdsrEnvelope.h"
#include "engine/dsp/ChorusLine.h"
#include "engine/dsp/FeedbackDelayLine.h"
#include "engine/dsp/ParameterBank.h"
#include "engine/dsp/ThreeBandEq.h"
#include "engine/dsp/TwoPoleFilter.h"

#include <limits>
#include <memory>

class InstrumentVoice;

// The instrument's engine: 32 voices and the effects chain on their sum (three-band
// equaliser, tempo delay with its filters, width and mix, stereo chorus, channel swap and
// main volume). Created by the processor at twice the host rate; audio thread only after
// construction, except for the queueing operations of the base.
class InstrumentChannel : public SynthBase::Channel
{
public:
    static constexpr int voiceCount = 32;
    static constexpr double defaultSampleRate = 88200.0;

    InstrumentChannel (LockCallback callback, void* lockContext, float sampleRate = (float) defaultSampleRate);
    ~InstrumentChannel() override;

    bool isLegatoMode() const override;
    double getPitchBend() const override { return pitchBend; }
    float getPitchBendRange() const override { return pitchBendRange; }
    double getModWheel() const override { return modWheel; }

    void noteOn (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) override;
    void noteOff (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) override;
    void pitchWheelMoved (int midiChannel, float value, int frameOffset, bool alreadyLocked) override;
    void controllerMoved (int midiChannel, int number, float value, int frameOffset, bool alreadyLocked) override;

    int getParameterCount() const override;
    void setParameterTargets (const float* normalised, int count, double rampSeconds) override
    {
        applyParameterTargets (normalised, count, rampSeconds);
    }
    ParameterInfo getParameterInfo (int index) const override;
    void parameterValueChanged (int, ParameterValue) override {}
    void handleEvent (SynthEvent& event) override;
    int getReleaseTailLength() const override;
    void beginBlock() override;
    void endFrame (float* frame) override;
    void setSampleRate (double rate) override;

    // Besides the parameters: only the lanes of sounding voices render, by groups or alone,
    // and once no voice sounds and the effects' decaying tail has fallen below quietLevel
    // everywhere in their state, that state is cleared to zeros and silent frames pass
    // without processing until a voice sounds again. The output is the same as with the
    // switch off, except after such a cut: there it differs by less than -140 dBFS.
    void setIdleWorkSkipped (bool skipped) override;

    // Every signal value in the effects' state is below this (about -152 dBFS) before a cut.
    // The equaliser's cascades rest on a small offset that keeps them from denormal
    // numbers: they only have to be below -140 dBFS, and their share of the output below
    // this.
    static constexpr float quietLevel = 2.5e-8f;
    static constexpr double equaliserQuietLevel = 1e-7;

    // Direct reads of a parameter's plain float value for the voices, without a virtual
    // call: current (smoothed) or target. Index is a valid parameter index.
    float currentPlain (int index) const { return parameters->entries[index].currentValue.f; }
    float targetPlain (int index) const { return parameters->entries[index].targetValue.f; }

    // What every voice of the current frame shares.
    const InstrumentFrame& getFrameInputs() const { return frameInputs; }

    // Off (the default): the sounding voices of each frame are rendered side by side in
    // vectorised lanes with polynomial sines, cosines and powers of two, and the delay's
    // filters take their coefficients from the same sine and cosine. On: each voice renders
    // itself, and the delay filters run, with the straightforward formulas: the filters'
    // coefficients from the maths library's tangent, the sines and powers of two from the
    // same correctly rounded functions as the lanes, so that the two differ only by what the
    // voice code does. It sounds the same and costs several times as much.
    void setReferenceRendering (bool on) { referenceRendering = on; }

protected:
    void beginFrame() override;
    void voiceTaken (SynthBase::Voice& voice) override;
    void voiceFreed (SynthBase::Voice& voice) override;
    bool holdsOnlySilence() const override { return effectsSilent; }
    void skipSilentEndFrames (int count) override;
    bool rendersSpans() const override { return idleWorkSkipped && ! referenceRendering; }
    int renderSpan (int frameIndex, int count, float* left, float* right, const BarClock& bar) override;
    const float* voiceSpanSamples (const SynthBase::Voice& voice, int& finishedAt) override;

private:
    using EventHandler = int (*) (InstrumentChannel&, const SynthEvent&);

    static int handleNoteOn (InstrumentChannel&, const SynthEvent&);
    static int handleNoteOff (InstrumentChannel&, const SynthEvent&);
    static int handleSustain (InstrumentChannel&, const SynthEvent&);
    static int handlePitchWheel (InstrumentChannel&, const SynthEvent&);
    static int handleModWheel (InstrumentChannel&, const SynthEvent&);

    // The host tempo when it is a usable number, else 0.
    double usableHostTempo() const;
    bool isBarPhaseKnown() const;
    float roundedBendRange() const;

    struct ChorusLineDeleter
    {
        void operator() (ChorusLine* line) const { chorusLineDestroy (line); }
    };

    float pitchBendRange = 2.0f;
    double instrumentSampleRate;
    double pitchBend = 0.0;
    double modWheel = 0.0;

    TwoPoleFilter delayLowPass {};
    TwoPoleFilter delayHighPass {};
    std::unique_ptr<ChorusLine, ChorusLineDeleter> chorusLeft;
    std::unique_ptr<ChorusLine, ChorusLineDeleter> chorusRight;
    FeedbackDelayLine delayLines[4] {};
    ThreeBandEq equaliser {};
    AdsrTimes initialEnvelopeTimes { 0.1f, 0.1f, 1.0f, 0.9f };
    EventHandler eventHandlers[synthEventTypeCount] {};

    InstrumentFrame frameInputs {};
    // The wheel and range that frameInputs.bendFactor was computed from.
    double bendOfFactor = std::numeric_limits<double>::quiet_NaN();
    float bendRangeOfFactor = std::numeric_limits<float>::quiet_NaN();

    void prepareFrameInputs();
    void renderVoiceLanes();
    void renderVoiceSpans (int frameIndex, int frames, const BarClock& bar);
    void finishLaneAfterSpan (int lane, int rendered, bool finished);

    // The delay's loop length in engine frames, computed again only when what it depends
    // on changed; lines 1 to 4 take their lengths from it.
    int delayLength();
    void setDelayLengths();
    void setDelayFilterCutoffs();
    void setChorusModulation();
    void applyEffectSettings();

    // One frame through the chain, its settings applied; `idle`: no voice sounds and no tail
    // plays once the frame is done.
    void processEffects (float* frame, bool idle);
    int processEffectsSpan (int frames, float* left, float* right);
    void skipSilentEffects (int count);

    // The effects' tail: counting quiet writes, deciding when to cut, clearing.
    void trackQuietWrites (float chorusLeftInput, float chorusRightInput);
    bool effectsHoldOnlyQuiet() const;
    void clearEffects();
    void forgetQuietWrites();

    struct DelayLengthInputs
    {
        double tempo = 0.0;
        float multiplier = -1.0f;
        double sampleRate = 0.0;
    } delayLengthInputs;
    int delayLengthFrames = 1;

    // Writes below quietLevel since the last loud one, per delay line and chorus line.
    int64_t delayQuietWrites[4] {};
    int64_t chorusQuietWrites[2] {};
    int32_t delayHighWater = 1; // the longest loop the delay lines ran since they were cleared
    bool effectsSilent = true;  // the effects' state is all zeros and no voice sounded since

    static_assert (voiceCount <= InstrumentVoiceLanes::capacity, "one lane per voice");
    static_assert (voiceCount <= 32, "one bit per lane");
    InstrumentVoiceLanes voiceLanes {};
    std::unique_ptr<InstrumentVoiceSpan> voiceSpan = std::make_unique<InstrumentVoiceSpan>();

    // The effects' values between their stages over a span.
    struct EffectsSpan
    {
        float dry[voiceSpanFrames], delayInput[voiceSpanFrames], recirculated[voiceSpanFrames];
        float lineOutput[voiceSpanFrames], echoA[voiceSpanFrames], echoB[voiceSpanFrames];
        float written[4][voiceSpanFrames];
        float left[voiceSpanFrames], right[voiceSpanFrames];
        float sines[voiceSpanFrames], chorus[voiceSpanFrames];
    };
    std::unique_ptr<EffectsSpan> effectsSpan = std::make_unique<EffectsSpan>();
    InstrumentVoice* laneVoices[voiceCount] {}; // the voice that lives in each lane
    uint32_t soundingLanes = 0;                 // bit n: the voice of lane n is off the free list
    static_assert (voiceCount % voiceLaneGroup == 0, "whole groups of lanes");

    // A span's voices: each lane's samples, the frame its voice finished in (voiceSpanFrames
    // when it sounds on), how many frames it rendered and whether it finished, and the
    // frames' sums.
    float laneSamples[voiceCount][voiceSpanFrames] {};
    int laneFinishes[voiceCount] {};
    int laneRendered[voiceCount] {};
    bool laneFinished[voiceCount] {};
    float spanSum[voiceSpanFrames] {};
    bool spanIdle[voiceSpanFrames] {};
    bool referenceRendering = false;
};
