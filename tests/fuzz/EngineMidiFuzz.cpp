// The engine's MIDI path under any input: a byte stream cut into messages at any offsets,
// with parameter changes, direct note and controller calls, tempo, bar positions, sample
// rates and block sizes between them. Every sample must be finite, the host lock balanced,
// and no key may stay mapped to a voice that has finished; once every key is released
// and the pedal is up, no key is mapped at all.
//
// Input: a header, then operations until the input ends.
//   header   byte rate choice (see hostRate), u16 samples of the first block
//   op byte  low three bits choose the operation, the higher bits vary it:
//     0  MIDI message of 1 + (op >> 3) % 3 bytes, then its offset: op & 0x40 an i32
//        taken as it is, else a byte scaled to the block
//     1  parameter target: byte index (signed), f32 value; op & 0x40 an f64 ramp time,
//        else the block's length
//     2  parameter set now: byte index (signed), f32 value
//     3  render the block, then read the next block's u16 samples; tempo: op & 0x40 an
//        f64, else a byte choosing from tempi; bar phase kind (op >> 3) & 7
//     4  new host rate: byte rate choice
//     5  note on (op & 8 off) called directly: i32 note, f32 velocity, i32 offset
//     6  op & 8 controller (i32 number, f32 value), else pitch wheel (f32 value); i32 offset
//     7  reference rendering on (op & 8) or off

#include "engine/InstrumentChannel.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <limits>

namespace
{
// Beyond this many engine frames per input, blocks render nothing: one input stays fast.
constexpr int frameBudget = 1 << 14;
constexpr int largestBlock = 4096;

struct Lock
{
    int depth = 0;
    bool unbalanced = false;

    static void callback (bool enter, void* context)
    {
        auto& lock = *static_cast<Lock*> (context);
        lock.depth += enter ? 1 : -1;
        lock.unbalanced = lock.unbalanced || lock.depth < 0;
    }
};

double hostRate (FuzzInput& in)
{
    static const double rates[] = { 44100.0, 48000.0, 22050.0, 96000.0, 192000.0, 8000.0, 11025.0, 176400.0 };
    const auto choice = in.byte();
    return choice < 8 ? rates[choice] : in.f64();
}

double tempoChoice (uint8_t choice)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tempi[] = { 0.0, 120.0, 60.0, 240.0, 97.3, 1.0, 1000.0, nan, -30.0, 1e-300 };
    return tempi[choice % (sizeof (tempi) / sizeof (tempi[0]))];
}

double barPhase (int kind, int frame, int frames, double raw)
{
    switch (kind)
    {
        case 1: return (double) (frame + 1) / frames;
        case 2: return std::numeric_limits<double>::quiet_NaN();
        case 3: return 1e12;
        case 4: return raw;
        case 5: return 0.0;
        case 6: return (double) ((frame % 7) + 1) / 7.0;
        default: return SynthBase::Channel::unknownBarPhase;
    }
}

void checkNoteMap (const InstrumentChannel& engine)
{
    for (int note = 0; note < midiNoteCount; ++note)
        if (const auto* voice = engine.getMappedVoice (note))
        {
            FUZZ_REQUIRE (! voice->isOnFreeList());
            FUZZ_REQUIRE (voice->getNote() == note);
        }
}

struct Player
{
    Lock lock;
    InstrumentChannel engine { &Lock::callback, &lock };
    double rate = 44100.0;
    int blockSamples = 0;
    int framesLeft = frameBudget;

    int blockFrames() const { return 2 * blockSamples; }

    int offsetInBlock (uint8_t position) const { return position * blockFrames() / 256; }

    void render (double tempo, int phaseKind, double rawPhase)
    {
        engine.beginBlock();
        engine.hostTempo = tempo;

        const int frames = blockFrames() < framesLeft ? blockFrames() : framesLeft;
        framesLeft -= frames;

        for (int i = 0; i < frames; ++i)
        {
            engine.barPhase = barPhase (phaseKind, i, frames, rawPhase);
            float frame[2] = {};
            engine.renderFrame (i, frame);
            FUZZ_REQUIRE (std::isfinite (frame[0]) && std::isfinite (frame[1]));
        }

        FUZZ_REQUIRE (lock.depth == 0 && ! lock.unbalanced);
        checkNoteMap (engine);
    }
};
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzInput in (data, size);
    Player player;

    player.rate = hostRate (in);
    player.engine.setSampleRate (2.0 * player.rate);
    player.blockSamples = in.u16() % (largestBlock + 1);

    while (! in.empty())
    {
        const uint8_t op = in.byte();
        const bool wide = (op & 0x40) != 0;

        switch (op & 7)
        {
            case 0:
            {
                uint8_t message[3] = {};
                in.bytes (message, 1 + (size_t) ((op >> 3) % 3));
                const int offset = wide ? in.i32() : player.offsetInBlock (in.byte());
                player.engine.handleMidiMessage (message[0], message[1], message[2], offset, true);
                break;
            }
            case 1:
            {
                const int index = (int8_t) in.byte();
                const float value = in.f32();
                const double ramp = wide ? in.f64() : player.blockFrames() / (2.0 * player.rate);
                player.engine.setParameterTarget (index, value, ramp);
                break;
            }
            case 2:
            {
                const int index = (int8_t) in.byte();
                player.engine.setParameterNow (index, in.f32());
                break;
            }
            case 3:
            {
                const double tempo = wide ? in.f64() : tempoChoice (in.byte());
                const int phaseKind = (op >> 3) & 7;
                const double rawPhase = phaseKind == 4 ? in.f64() : 0.0;
                player.render (tempo, phaseKind, rawPhase);
                player.blockSamples = in.u16() % (largestBlock + 1);
                break;
            }
            case 4:
                player.rate = hostRate (in);
                player.engine.setSampleRate (2.0 * player.rate);
                break;
            case 5:
            {
                const int note = in.i32();
                const float velocity = in.f32();
                const int offset = in.i32();

                if (op & 8)
                    player.engine.noteOff (1, note, velocity, offset, false);
                else
                    player.engine.noteOn (1, note, velocity, offset, false);
                break;
            }
            case 6:
            {
                if (op & 8)
                {
                    const int number = in.i32();
                    const float value = in.f32();
                    player.engine.controllerMoved (1, number, value, in.i32(), false);
                }
                else
                {
                    const float value = in.f32();
                    player.engine.pitchWheelMoved (1, value, in.i32(), false);
                }
                break;
            }
            default:
                player.engine.setReferenceRendering ((op & 8) != 0);
                break;
        }
    }

    player.render (120.0, 0, 0.0);

    // Every key released on every channel and the pedal up: nothing stays mapped.
    player.blockSamples = 1;
    for (int channel = 0; channel < 16; ++channel)
    {
        player.engine.handleMidiMessage ((uint8_t) (0xb0 | channel), 64, 0, 0, true);

        for (int note = 0; note < midiNoteCount; ++note)
            player.engine.handleMidiMessage ((uint8_t) (0x80 | channel), (uint8_t) note, 0, 0, true);
    }

    player.framesLeft = 2;
    player.render (120.0, 0, 0.0);

    for (int note = 0; note < midiNoteCount; ++note)
        FUZZ_REQUIRE (player.engine.getMappedVoice (note) == nullptr);

    return 0;
}
