/*
 * Test doubles for the SynthBase voice pool. RecordingVoice counts the calls the pool makes and
 * sounds a level that identifies it. LockRecorder counts lock callbacks. RecordingChannel builds a
 * pool of such voices, records each performed event with the frame it was performed on, and offers
 * helpers that start and release notes as an instrument would. Tests step RecordingChannel::render
 * frame by frame; because a voice's tail is 1000 times its level, one summed sample shows which
 * voices and which tails were playing.
 */
#pragma once

#include "engine/SynthBaseChannel.h"

#include <cstddef>
#include <vector>

// A voice that records what the pool does to it. It sounds a constant level (its number
// plus one) while active, and finishes when told to.
class RecordingVoice : public SynthBase::Voice
{
public:
    RecordingVoice (SynthBase::Channel* owner, int voiceNumber) : Voice (owner), number (voiceNumber) {}

    // A target is applied at once; the ramp time is ignored.
    void setTarget (int kind, float value, double) override { setValue (kind, value); }
    // Any kind other than frequencyKind is stored as the velocity.
    void setValue (int kind, float value) override { (kind == frequencyKind ? frequency : velocity) = value; }
    float getValue (int kind) const override { return kind == frequencyKind ? frequency : velocity; }
    // A pedal value of exactly 0.5 counts as down.
    bool isSustainPedalDown() const override { return channel->getSustain() >= 0.5f; }
    void noteOn() override
    {
        gate = true;
        ++noteOns;
    }
    void noteOff() override
    {
        gate = false;
        ++noteOffs;
    }
    bool isPlaying() const override { return gate; }

    // finishAtNextRender makes this render write the voice's level and also report it finished.
    // The gate closes at the same moment, so the voice no longer counts as playing.
    bool render (int channelCount, float* out) override
    {
        ++renders;

        for (int c = 0; c < channelCount; ++c)
            out[c] = (float) (number + 1);

        const bool finished = finishAtNextRender;
        finishAtNextRender = false;

        if (finished)
            gate = false;

        return finished;
    }

    // The tail level is 1000 times the voice level: voice 3 sounds 4 and its tail sounds 4000.
    void renderTail (int channelCount, float* out) override
    {
        for (int c = 0; c < channelCount; ++c)
            out[c] = 1000.0f * (float) (number + 1);
    }

    const int number;
    bool gate = false;
    bool finishAtNextRender = false;
    int noteOns = 0, noteOffs = 0, renders = 0;
    float frequency = 0.0f, velocity = 0.0f;
};

// Counts entries into and exits from the host lock, and checks that they pair up.
struct LockRecorder
{
    int depth = 0, entries = 0;
    bool unbalanced = false;

    // entries counts each enter. depth rises on enter and falls on exit. unbalanced is set once an
    // exit takes depth below zero and stays set.
    static void callback (bool enter, void* context)
    {
        auto& self = *static_cast<LockRecorder*> (context);

        if (enter)
        {
            ++self.entries;
            ++self.depth;
        }
        else if (--self.depth < 0)
        {
            self.unbalanced = true;
        }
    }
};

// A channel with recording voices and three parameters (one per curve). Events are
// recorded with the frame at which they were performed; note events also start and release
// voices as an instrument would.
class RecordingChannel : public SynthBase::Channel
{
public:
    struct Performed
    {
        SynthEvent event;
        int frame;
    };

    // The number of frames of tail a finished voice plays, reported through getReleaseTailLength.
    static constexpr int tailLength = 3;

    // Without a recorder, no lock callback is passed to the base. Voices are numbered in creation
    // order from 0 and handed to the base through initialise.
    explicit RecordingChannel (int voiceCount, LockRecorder* lock = nullptr, double rate = 1000.0)
        : Channel (lock != nullptr ? &LockRecorder::callback : nullptr, lock, rate)
    {
        std::vector<SynthBase::Voice*> created;

        for (int i = 0; i < voiceCount; ++i)
        {
            voices.push_back (new RecordingVoice (this, i));
            created.push_back (voices.back());
        }

        initialise (created);
    }

    // These instrument callbacks do nothing; the pool is driven through handleEvent and the start
    // and release helpers.
    void noteOn (int, int, float, int, bool) override {}
    void noteOff (int, int, float, int, bool) override {}
    void pitchWheelMoved (int, float, int, bool) override {}
    void controllerMoved (int, int, float, int, bool) override {}

    int getParameterCount() const override { return 3; }

    ParameterInfo getParameterInfo (int index) const override
    {
        // One parameter per curve kind: a float from 0 to 10, an integer from 0 to 5, and a float
        // from 0 to 1.
        static const ParameterInfo infos[] = {
            { "linear", parameterCurveLinear, 0.5f, parameterValueFloat (0.0f), parameterValueFloat (10.0f) },
            { "stepped", parameterCurveStepped, 0.0f, parameterValueInt (0), parameterValueInt (5) },
            { "squared", parameterCurveSquared, 1.0f, parameterValueFloat (0.0f), parameterValueFloat (1.0f) },
        };
        return infos[index];
    }

    void parameterValueChanged (int index, ParameterValue) override { changedParameters.push_back (index); }

    void handleEvent (SynthEvent& event) override
    {
        // currentFrame is the frame being rendered, set by render; it is -1 before the first
        // render.
        performed.push_back ({ event, currentFrame });

        if (event.type == SynthEventType::noteOn)
        {
            // A note-on starts only a voice that is not already sounding, so a repeated key does
            // not restart it.
            if (auto* voice = getVoiceForNote (event.note); voice != nullptr && ! voice->isPlaying())
                voice->noteOn();
        }
        else if (event.type == SynthEventType::noteOff)
        {
            if (auto* voice = releaseVoiceForNote (event.note))
                voice->noteOff();
        }
    }

    int getReleaseTailLength() const override { return tailLength; }

    // Renders frame i of the block and returns its left sample.
    float render (int i)
    {
        // Set before rendering, so events performed inside renderFrame are tagged with this frame.
        currentFrame = i;
        float frame[2] = {};
        renderFrame (i, frame);
        return frame[0];
    }

    void push (SynthEventType type, int offset, int note = 0, double value = 0.0)
    {
        // Queues an event at the given offset with zero velocity; it is performed during a later
        // render.
        pushEvent ({ type, offset, note, value, 0.0 }, false);
    }

    RecordingVoice* voice (int i) const { return voices[(size_t) i]; }

    RecordingVoice* start (int note)
    {
        // The voice returned can be one already sounding this key, or in legato mode the held
        // voice; it is started only when it is not playing.
        auto* v = static_cast<RecordingVoice*> (getVoiceForNote (note));
        if (v != nullptr && ! v->isPlaying())
            v->noteOn();
        return v;
    }

    RecordingVoice* release (int note)
    {
        // Null when the key has no mapped voice, as when the pedal is holding it; then no note-off
        // is sent.
        auto* v = static_cast<RecordingVoice*> (releaseVoiceForNote (note));
        if (v != nullptr)
            v->noteOff();
        return v;
    }

    bool legato = false;
    bool isLegatoMode() const override { return legato; }

    std::vector<Performed> performed;
    std::vector<int> changedParameters;

private:
    std::vector<RecordingVoice*> voices; // owned by the base
    int currentFrame = -1;
};
