/*
 * Test scaffolding for the processor: an engine that records the calls it receives, a processor
 * subclass that builds that engine and exposes protected accessors, a play head whose answer a
 * test sets, and a helper that runs one block. The processor gets its engine through a factory.
 * The factory stores the engine it made in a thread-local slot, and TestProcessor reads that slot
 * into its engine pointer once the base constructor has returned. Tests then inspect the engine's
 * public vectors and clear them between steps.
 */
#pragma once

#include "processor/TavokAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>
#include <vector>

// An engine that records what the processor tells it. Every frame it renders is marked
// with its number in the block: left = frame + 1, right = -(frame + 1) / 2.
class RecordingEngine : public SynthBase::Channel
{
public:
    struct Target
    {
        int index;
        float normalised;
        double rampSeconds;
    };
    struct Midi
    {
        uint8_t status, data1, data2;
        int frameOffset;
        bool alreadyLocked;
    };
    // An event the engine handled: frame is the engine frame within the block at that moment, and
    // block is the number of blocks begun so far.
    struct Performed
    {
        SynthEventType type;
        int note;
        double value;
        int frame;
        int block;
    };
    struct Frame
    {
        double barPhase;
        double hostTempo;
    };
    // A span of skipped frames, with the bar phase the engine held when the skip was called.
    struct Skipped
    {
        int frames;
        double barPhase;
    };
    struct NoteCall
    {
        bool on;
        int midiChannel, note;
        float velocity;
        int frameOffset;
        bool alreadyLocked;
    };

    RecordingEngine (LockCallback callback, void* context, double rate) : Channel (callback, context, rate)
    {
        initialise ({});
    }

    int getParameterCount() const override { return (int) parameterCount; }
    ParameterInfo getParameterInfo (int index) const override { return parameterTable[index]; }
    void parameterValueChanged (int, ParameterValue) override {}

    // Note calls are recorded as given, then queued as events with the caller's lock flag.
    void noteOn (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) override
    {
        record (noteCalls, { true, midiChannel, note, velocity, frameOffset, alreadyLocked });
        pushEvent ({ SynthEventType::noteOn, frameOffset, note, 0.0, velocity }, alreadyLocked);
    }

    void noteOff (int midiChannel, int note, float velocity, int frameOffset, bool alreadyLocked) override
    {
        record (noteCalls, { false, midiChannel, note, velocity, frameOffset, alreadyLocked });
        pushEvent ({ SynthEventType::noteOff, frameOffset, note, 0.0, velocity }, alreadyLocked);
    }

    void pitchWheelMoved (int, float value, int frameOffset, bool) override
    {
        postEvent ({ SynthEventType::pitchWheel, frameOffset, 0, value, 0.0 });
    }

    // Only controllers 64 and 1 become engine events; any other number is dropped here, which the
    // controller tests rely on.
    void controllerMoved (int, int number, float value, int frameOffset, bool) override
    {
        if (number == 64)
            postEvent ({ SynthEventType::sustain, frameOffset, 0, value, 0.0 });
        else if (number == 1)
            postEvent ({ SynthEventType::modWheel, frameOffset, 0, value, 0.0 });
    }

    // Each MIDI message that reaches the engine is recorded before the base channel handles it.
    void handleMidiMessage (uint8_t status, uint8_t data1, uint8_t data2, int frameOffset, bool alreadyLocked) override
    {
        record (midi, { status, data1, data2, frameOffset, alreadyLocked });
        Channel::handleMidiMessage (status, data1, data2, frameOffset, alreadyLocked);
    }

    void setParameterTarget (int index, float normalised, double rampSeconds) override
    {
        record (targets, { index, normalised, rampSeconds });
        Channel::setParameterTarget (index, normalised, rampSeconds);
    }

    void handleEvent (SynthEvent& event) override
    {
        // Records the event instead of performing it; frameInBlock at that moment gives the engine
        // frame the event falls on.
        record (performed, { event.type, event.note, event.value, frameInBlock, blocks });
    }

    // Counts the blocks and restarts frame numbering at 0 before the base class begins its block.
    void beginBlock() override
    {
        ++blocks;
        frameInBlock = 0;
        Channel::beginBlock();
    }

    void endFrame (float* frame) override
    {
        record (frames, { barPhase, hostTempo });
        // The mark is written before the counter moves, so the first frame reads 1 and -0.5; the
        // base class then sees the marked frame.
        frame[0] = (float) (frameInBlock + 1);
        frame[1] = -0.5f * (float) (frameInBlock + 1);
        ++frameInBlock;
        Channel::endFrame (frame);
    }

    void setSampleRate (double rate) override
    {
        record (rates, rate);
        Channel::setSampleRate (rate);
    }

    // With `silent`, the engine says its effects hold only silence, so that the processor
    // passes over frames without a due event in spans; each span is recorded with the bar
    // phase it leaves.
    bool holdsOnlySilence() const override { return silent; }

    void skipSilentEndFrames (int count) override
    {
        record (skipped, { count, barPhase });
        // Skipped frames still advance the numbering, so a frame rendered after 20 skipped ones is
        // marked 21.
        frameInBlock += count;
    }

    // Clears only the records; blocks, frameInBlock, recording and silent keep their values.
    void clear()
    {
        targets.clear();
        midi.clear();
        performed.clear();
        frames.clear();
        noteCalls.clear();
        rates.clear();
        skipped.clear();
    }

    // Off while a test counts allocations: recording allocates.
    bool recording = true;
    bool silent = false;
    int blocks = 0;
    int frameInBlock = 0;

    std::vector<Target> targets;
    std::vector<Midi> midi;
    std::vector<Performed> performed;
    std::vector<Frame> frames;
    std::vector<NoteCall> noteCalls;
    std::vector<double> rates;
    std::vector<Skipped> skipped;

private:
    template <typename Item>
    void record (std::vector<Item>& list, const Item& item)
    {
        if (recording)
            list.push_back (item);
    }
};

// The processor with a recording engine, and with its inner state in view.
class TestProcessor : public TavokAudioProcessor
{
public:
    // The base constructor is handed makeEngine; engine is then read from lastMade, which holds
    // the engine made on this thread.
    TestProcessor() : TavokAudioProcessor (makeEngine), engine (lastMade()) {}

    using TavokAudioProcessor::getHostSampleRate;
    using TavokAudioProcessor::getLastTempo;
    using TavokAudioProcessor::getPlayPosition;

    RecordingEngine* const engine;

private:
    static RecordingEngine*& lastMade()
    {
        // thread_local, so processors built on other threads at the same time cannot overwrite
        // each other's pointer.
        static thread_local RecordingEngine* made = nullptr;
        return made;
    }

    static std::unique_ptr<SynthBase::Channel> makeEngine (LockCallback callback, void* context, double rate)
    {
        auto made = std::make_unique<RecordingEngine> (callback, context, rate);
        lastMade() = made.get();
        return made;
    }
};

// A play head whose answer the test sets; no answer at all when position is empty.
class FakePlayHead : public juce::AudioPlayHead
{
public:
    // The Optional is left empty when position is unset, which the processor treats as having no
    // play head.
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! position.has_value())
            return {};

        return *position;
    }

    void play (double bpm, int64_t timeInSamples, bool playing = true)
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeInSamples (timeInSamples);
        info.setIsPlaying (playing);
        position = info;
    }

    std::optional<PositionInfo> position;
};

// Runs one block of numSamples on a buffer of numChannels and returns it.
inline juce::AudioBuffer<float> runBlock (juce::AudioProcessor& processor, int numSamples,
                                          juce::MidiBuffer midi = {}, int numChannels = 2)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    // Cleared so the output holds only what processBlock writes.
    buffer.clear();
    processor.processBlock (buffer, midi);
    return buffer;
}
