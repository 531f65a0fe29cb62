#pragma once

#include <cstdint>

namespace SynthBase
{
class Channel;

// One voice of the pool. The channel decides when it starts, ends and renders; a concrete
// instrument says what it sounds like. The pool links are the channel's own.
class Voice
{
public:
    // Kinds of value that setTarget, setValue and getValue address.
    static constexpr int frequencyKind = 0;
    static constexpr int velocityKind = 1;

    explicit Voice (Channel* owner) : channel (owner) {}
    virtual ~Voice() = default;

    Voice (const Voice&) = delete;
    Voice& operator= (const Voice&) = delete;

    // Frequency (kind 0) glides to value over seconds; velocity (kind 1) is set.
    virtual void setTarget (int kind, float value, double seconds) = 0;
    virtual void setValue (int kind, float value) = 0;
    virtual float getValue (int kind) const = 0;
    virtual void setSampleRate (double rate) { sampleRate = rate; }
    virtual bool isSustainPedalDown() const = 0;
    virtual void noteOn() = 0;
    virtual void noteOff() = 0;
    virtual bool isPlaying() const = 0;

    // Writes one frame of channelCount samples; true on the frame the voice finishes.
    virtual bool render (int channelCount, float* out) = 0;

    // One frame of the fade-out after the voice finished; silence unless overridden.
    virtual void renderTail (int channelCount, float* out)
    {
        for (int c = 0; c < channelCount; ++c)
            out[c] = 0.0f;
    }

    int getNote() const { return note; }
    bool isOnFreeList() const { return isFree != 0; }

protected:
    double sampleRate = 44100.0;
    Channel* channel;

private:
    friend class Channel;

    int32_t tailFramesLeft = 0;
    int32_t note = 0;
    int32_t isFree = 0;
    Voice* next = nullptr;
    Voice* previous = nullptr;
};
} // namespace SynthBase
