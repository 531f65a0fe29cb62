/*
 * Checks how a single MIDI message turns into a SynthEvent. decode feeds one message into a fresh
 * InstrumentChannel subclass that records each event it handles, renders a few frames so the
 * queued event is performed, and returns that event. One table checks the type, note, value and
 * velocity of each message kind, along with the host-lock counts. A second table lists messages
 * that must produce no event at all.
 */
#include "engine/InstrumentChannel.h"
#include "tests/engine/RecordingSynth.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// The instrument with its events recorded as they are performed.
class RecordingInstrument : public InstrumentChannel
{
public:
    explicit RecordingInstrument (LockRecorder& lock) : InstrumentChannel (&LockRecorder::callback, &lock) {}

    // Records the event before passing it on, so the channel still acts on it as usual.
    void handleEvent (SynthEvent& event) override
    {
        performed.push_back (event);
        InstrumentChannel::handleEvent (event);
    }

    std::vector<SynthEvent> performed;
};

// The event one message becomes, or nothing.
std::optional<SynthEvent> decode (uint8_t status, uint8_t data1, uint8_t data2, LockRecorder& lock)
{
    RecordingInstrument engine (lock);
    // The event is queued at frame offset 6; the eight frames rendered below go past that offset.
    engine.handleMidiMessage (status, data1, data2, 6, true);
    engine.beginBlock();

    for (int i = 0; i < 8; ++i)
    {
        float frame[2] = {};
        engine.renderFrame (i, frame);
    }

    // One message may become at most one event.
    EXPECT_LE (engine.performed.size(), 1u);

    if (engine.performed.empty())
        return std::nullopt;

    return engine.performed.front();
}
} // namespace

TEST (MidiDecoding, MessagesBecomeTheirEvents)
{
    struct Case
    {
        uint8_t status, data1, data2;
        SynthEventType type;
        int note;
        double value, velocity;
    };

    // The centre of the wheel, 8192 of 0 to 16383, maps to 2 × 8192 / 16383 − 1, just above zero
    // (about 6.1e-5).
    const double centre = 2.0 * 8192.0 / 16383.0 - 1.0;
    // The channel bits of the status are ignored, so 0x9f, 0x83, 0xe5 and 0xb2 decode like channel
    // 0. A note-on with velocity 0 becomes a note-off with velocity 1.0. The sustain pedal carries
    // its raw value over 127, so 63 gives 63/127.
    const Case cases[] = {
        { 0x90, 60, 100, SynthEventType::noteOn, 60, noteFrequencies[60], 100.0 / 127.0 },
        { 0x9f, 127, 1, SynthEventType::noteOn, 127, noteFrequencies[127], 1.0 / 127.0 },
        { 0x90, 60, 0, SynthEventType::noteOff, 60, noteFrequencies[60], 1.0 },
        { 0x83, 0, 64, SynthEventType::noteOff, 0, noteFrequencies[0], 64.0 / 127.0 },
        { 0xe0, 0, 0, SynthEventType::pitchWheel, 0, -1.0, 0.0 },
        { 0xe0, 127, 127, SynthEventType::pitchWheel, 0, 1.0, 0.0 },
        { 0xe5, 0, 64, SynthEventType::pitchWheel, 0, centre, 0.0 },
        { 0xb0, 1, 127, SynthEventType::modWheel, 0, 1.0, 0.0 },
        { 0xb2, 64, 127, SynthEventType::sustain, 0, 1.0, 0.0 },
        { 0xb0, 64, 63, SynthEventType::sustain, 0, 63.0 / 127.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        LockRecorder lock;
        const auto event = decode (c.status, c.data1, c.data2, lock);
        // Prints the status in hex so a failing case can be identified.
        ASSERT_TRUE (event.has_value()) << std::hex << (int) c.status << " " << std::dec << (int) c.data1;
        EXPECT_EQ (event->type, c.type);
        EXPECT_EQ (event->frameOffset, 6);
        EXPECT_EQ (event->note, c.note);
        EXPECT_NEAR (event->value, c.value, 1e-6);
        EXPECT_NEAR (event->velocity, c.velocity, 1e-6);
        EXPECT_FALSE (lock.unbalanced);
        EXPECT_EQ (lock.depth, 0);

        // Notes come in under the processor's lock; the wheels and pedal take it once more.
        const bool takesLock = c.type != SynthEventType::noteOn && c.type != SynthEventType::noteOff;
        EXPECT_EQ (lock.entries, takesLock ? 2 : 1) << (int) c.type;
    }
}

TEST (MidiDecoding, OtherMessagesAndBytesBeyondSevenBitsAreIgnored)
{
    struct Case
    {
        uint8_t status, data1, data2;
    };
    // Apart from the message kinds listed first, each case puts a data byte of 128 or more into a
    // message that would otherwise decode.
    const Case cases[] = {
        { 0xb0, 7, 100 },  // mapped to a parameter by the processor, not an event
        { 0xb0, 120, 0 },  // all sound off: ignored on purpose
        { 0xb0, 123, 0 },  // all notes off: ignored on purpose
        { 0xa0, 60, 100 }, // polyphonic pressure
        { 0xd0, 100, 0 },  // channel pressure
        { 0xc0, 5, 0 },    // program change
        { 0xf8, 0, 0 },    // clock
        { 0x40, 60, 100 }, // a data byte where a status should be
        { 0x90, 128, 100 },
        { 0x90, 255, 100 },
        { 0x90, 60, 200 },
        { 0x80, 200, 0 },
        { 0xb0, 129, 127 },
        { 0xb0, 1, 255 },
        { 0xe0, 255, 255 },
    };

    for (const auto& c : cases)
    {
        LockRecorder lock;
        // Each case gets a fresh lock recorder, although only the absence of an event is checked.
        EXPECT_FALSE (decode (c.status, c.data1, c.data2, lock).has_value())
            << std::hex << (int) c.status << " " << (int) c.data1 << " " << (int) c.data2;
    }
}
