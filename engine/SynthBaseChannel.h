#pragma once

#include "engine/NoteFrequencies.h"
#include "engine/SynthBaseVoice.h"
#include "engine/SynthEvent.h"
#include "engine/dsp/ParameterValue.h"

#include <cstdint>
#include <vector>

struct ParameterBank;

namespace SynthBase
{
// The synth engine without its instrument: turns MIDI into timed events, queues them until
// the next block, performs each at its frame, keeps the parameter bank and the voice pool,
// and renders one stereo frame at a time. A derived channel says what events do, which
// parameters exist and what happens to the summed frame.
//
// Audio thread only, except noteOn/noteOff/pitchWheelMoved/controllerMoved/pushEvent/
// postEvent, which any thread may call: they reach the queue through the lock callback.
class Channel
{
public:
    static constexpr int eventCapacity = 4096;
    static constexpr int maxChannelCount = 2;
    static constexpr double unknownBarPhase = -1000000.0;

    // Engine rates outside this range are limited to it; a rate that is not a positive
    // number is ignored. The top is twice 768 kHz, the highest rate audio interfaces offer.
    static constexpr double minimumSampleRate = 1000.0;
    static constexpr double maximumSampleRate = 1536000.0;

    Channel (LockCallback callback, void* lockContext, double sampleRate);
    virtual ~Channel();

    Channel (const Channel&) = delete;
    Channel& operator= (const Channel&) = delete;

    // Note handling and performance state.
    virtual Voice* getVoiceForNote (int note);
    virtual Voice* releaseVoiceForNote (int note);
    virtual Voice* getPlayingVoice (int i);
    virtual void setSustain (float value);
    virtual float getSustain() const { return sustain; }
    virtual bool isLegatoMode() const { return false; }
    virtual double getPitchBend() const { return 0.0; }
    virtual float getPitchBendRange() const { return 0.0f; }
    virtual double getModWheel() const { return 0.0; }

    // MIDI to events; the MIDI channel is the low four bits of the status.
    virtual void noteOn (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) = 0;
    virtual void noteOff (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) = 0;
    virtual void pitchWheelMoved (int midiChannel, float value, int frameOffset, bool alreadyLocked) = 0;
    virtual void controllerMoved (int midiChannel, int number, float value, int frameOffset, bool alreadyLocked) = 0;
    virtual void handleMidiMessage (uint8_t status, uint8_t data1, uint8_t data2, int frameOffset, bool alreadyLocked);

    // Parameters, by index 0..getParameterCount() - 1; other indices are ignored (getters
    // give 0).
    virtual void setParameterTarget (int index, float normalised, double rampSeconds);
    virtual void setParameterNow (int index, float normalised);

    // Parameters 0..count - 1 get their targets as setParameterTarget gives each, over the
    // same ramp: the host's every block. A channel that keeps the base's setParameterTarget
    // may take them in one go (applyParameterTargets).
    virtual void setParameterTargets (const float* normalised, int count, double rampSeconds);
    virtual void setPlainParameterTarget (int index, ParameterValue plain, double rampSeconds);
    virtual void setPlainParameterNow (int index, ParameterValue plain);
    virtual float getParameterNormalised (int index, bool current) const;
    virtual float getParameterTarget (int index) const;
    virtual ParameterValue getParameterTargetValue (int index) const;
    virtual ParameterValue getParameterCurrentValue (int index) const;
    virtual int getParameterCount() const = 0;
    virtual ParameterInfo getParameterInfo (int index) const = 0;
    virtual void parameterValueChanged (int index, ParameterValue currentValue) = 0;

    // Performs one event at its frame.
    virtual void handleEvent (SynthEvent& event) = 0;

    // Queues an event for the next block; beyond eventCapacity events per block it is dropped.
    virtual void pushEvent (const SynthEvent& event, bool alreadyLocked);
    virtual void postEvent (const SynthEvent& event);

    // Frames of fade-out a finished voice plays.
    virtual int getReleaseTailLength() const { return 0; }

    // Takes the queued events for the block that starts now. Events pushed after this wait
    // for the next block, with their offsets.
    virtual void beginBlock();

    // The instrument's per-frame processing of the summed frame; overrides end with the
    // base step.
    virtual void endFrame (float* frame);

    virtual void setSampleRate (double rate);

    // Renders frame number frameIndex of the block (counted from 0) into frame, which holds
    // getChannelCount() zeros: parameter ramps, due events, release tails, active voices,
    // then endFrame.
    void renderFrame (int frameIndex, float* frame);

    // How many frames from frameIndex on, at most `limit`, are sure to be silence: no voice
    // or tail sounds, the instrument says its effects hold only silence, and no event falls
    // due before them. 0 while idle work is not skipped.
    int countSilentFrames (int frameIndex, int limit) const;

    // Passes over `count` frames that countSilentFrames promised, in a few steps: the same
    // as rendering them one by one, each frame zeros.
    void skipSilentFrames (int count);

    // The host's four-beat bar as the frames of a block see it: frame k of the block sits at
    // position ((start + k) mod length) + 1 of `length` frames. A length of 0: unknown.
    struct BarClock
    {
        uint64_t start = 0;
        uint64_t length = 0;

        double phaseAt (int frame) const
        {
            return length == 0 ? unknownBarPhase : (double) ((start + (uint64_t) frame) % length + 1) / (double) length;
        }
    };

    // Renders frames first..first + count - 1 of the block into left and right as
    // renderFrame would, one by one, with barPhase written from `bar` before each: frames
    // that countSilentFrames promises pass over in spans and are zeros, and an instrument that
    // renders spans of frames (rendersSpans) renders the stretches without events so. True
    // when every frame was silent: left and right were then not written.
    bool renderFrames (int first, int count, float* left, float* right, const BarClock& bar);

    double getSampleRate() const { return sampleRate; }
    int getChannelCount() const { return channelCount; }

    // On (the default), work that cannot change the output is left out: parameters that
    // rest on their targets are not ticked, and an instrument may skip more of its own.
    // Off, every frame computes everything; the output is the same, which is what the
    // switch is for.
    virtual void setIdleWorkSkipped (bool skipped);
    bool isIdleWorkSkipped() const { return idleWorkSkipped; }

    // The voice a held key is mapped to, or null; for inspection only.
    const Voice* getMappedVoice (int note) const { return isMidiNote (note) ? noteMap[note] : nullptr; }

    // Written by the host side before each block (tempo, 0 without a play head) and each
    // frame (bar phase in (0, 1], or unknownBarPhase).
    double hostTempo = 0.0;
    double barPhase = unknownBarPhase;

protected:
    // Called by the derived constructor once its own members exist; the channel owns the
    // voices from then on.
    void initialise (const std::vector<Voice*>& voices);

    // Runs after the frame's events and before the voices render: the place to read once
    // what every voice of the frame shares.
    virtual void beginFrame() {}

    // A voice leaves the free list (it will render from now on), or returns to it.
    virtual void voiceTaken (Voice&) {}
    virtual void voiceFreed (Voice&) {}

    // Whether the per-frame processing would turn frames of zeros into zeros from now on,
    // and, if so, the way through `count` such frames without their output (after the
    // ramps of each frame, or of all of them when no parameter moves).
    virtual bool holdsOnlySilence() const { return false; }
    virtual void skipSilentEndFrames (int) {}

    // A voice sounds, or a finished one plays its tail.
    bool anyVoiceSounds() const { return activeHead != nullptr || ! releaseTails.empty(); }

    // An instrument that can render a stretch of frames in one go says so here, and
    // renderSpan renders frames frameIndex..frameIndex + count - 1 (count at least 1) as
    // renderFrame would, one by one: the first frame's ramps have advanced and its events are
    // done; during the others no parameter moves and no event falls due. Returns how many of
    // them it rendered, at least 1. The frames' bar phases come from `bar`.
    virtual bool rendersSpans() const { return false; }
    virtual int renderSpan (int, int, float*, float*, const BarClock&) { return 0; }

    // For a span rendered voice by voice: adds up each frame as renderFrame would, the tails
    // first (each frame advances them), then the active voices, newest first, each with the
    // samples voiceSpanSamples gives (nothing after the frame it finished in, after which it
    // leaves for the free list and its tail). sum[t] gets frame t, idle[t] whether no voice
    // sounded and no tail played once frame t was done. The voices are mono.
    virtual const float* voiceSpanSamples (const Voice&, int& finishedAt) { return finishedAt = -1, nullptr; }
    void sumVoiceSpan (int frames, float* sum, bool* idle);

    // The valid engine rate for a requested one, or 0 when the request is to be ignored.
    static double limitSampleRate (double rate);

    bool isParameterIndex (int index) const;

    // The base's setParameterTarget, for one index or for many in one go.
    void applyParameterTarget (int index, float normalised, double rampSeconds);
    void applyParameterTargets (const float* normalised, int count, double rampSeconds);

    // Voice pool.
    const std::vector<Voice*>& getVoices() const { return allVoices; }
    void addVoice (Voice* voice);
    Voice* obtainVoice();
    void advanceReleaseTails();
    void deleteVoices();

    ParameterBank* parameters = nullptr;
    double sampleRate;
    int32_t channelCount = maxChannelCount;
    bool idleWorkSkipped = true;

private:
    void enterLock (bool alreadyLocked);
    void leaveLock (bool alreadyLocked);
    void performEvents (int lastFrame);
    void finishVoice (Voice* voice);
    void unmapVoice (Voice* voice);

    static void unlink (Voice*& head, Voice* voice);
    static void pushFront (Voice*& head, Voice* voice);

    SynthEvent eventQueue[eventCapacity];
    SynthEvent blockEvents[eventCapacity];
    int32_t queuedCount = 0;
    int32_t blockEventCount = 0;
    int32_t nextEvent = 0;

    std::vector<Voice*> allVoices;
    std::vector<Voice*> releaseTails;
    std::vector<Voice*> spanVoices; // the active voices of a span, newest first
    std::vector<const float*> spanSamples;
    std::vector<int> spanFinishes;
    Voice* freeHead = nullptr;
    Voice* activeHead = nullptr;

    Voice* noteMap[midiNoteCount] = {};
    float sustain = 0.0f;
    void* lockContext;
    LockCallback lockCallback;
};
} // namespace SynthBase
