/*
 * Plays InstrumentChannel with seeded random input at eight host rates. The engine runs at twice
 * each host rate, so every offset, frame count and ramp argument is doubled to match. Each block
 * sets random parameter targets, queues up to eleven MIDI messages and sometimes calls noteOn
 * directly. It then renders frame by frame with a random tempo and a bar phase that is sometimes
 * NaN or huge, and asserts that each output sample is finite. At the end the lock callbacks must
 * balance.
 */
#include "engine/InstrumentChannel.h"
#include "tests/engine/RecordingSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

// Plays the instrument as a careless host might: malformed MIDI, offsets outside the block,
// empty blocks, every parameter automated, odd tempi and bar positions, and host rates from
// 22050 to 192000 Hz. Every sample must be a finite number.
TEST (Soak, RandomPlayStaysFiniteAtEveryHostRate)
{
    LockRecorder lock;
    InstrumentChannel engine (&LockRecorder::callback, &lock);
    std::mt19937 random (20240611);
    // chance(p) is true about p percent of the time.
    const auto chance = [&random] (int percent) { return (int) (random() % 100) < percent; };
    const auto byte = [&random] { return (uint8_t) (random() & 0xff); };
    const auto dataByte = [&random] { return (uint8_t) (random() & 0x7f); };

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The tempi include zero, a negative value, NaN and infinity.
    const double tempi[] = { 0.0, 60.0, 120.0, 240.0, 97.3, nan, inf, -10.0 };
    const double hostRates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 32000.0 };

    long framesRendered = 0;

    for (double hostRate : hostRates)
    {
        // The engine rate is double the host rate; the host-side sample counts are doubled below
        // to match.
        engine.setSampleRate (2.0 * hostRate);

        for (int block = 0; block < 24; ++block)
        {
            // About one block in twenty has no samples; the others have 1 to 512.
            const int samples = chance (5) ? 0 : (int) (random() % 512) + 1;

            for (int i = 0; i < engine.getParameterCount(); ++i)
                if (chance (30))
                    engine.setParameterTarget (i, (float) (random() % 1001) / 1000.0f, 2.0 * samples / hostRate);

            for (int m = (int) (random() % 12); m-- > 0;)
            {
                // Offsets count engine frames inside the doubled block. About 5% are moved out of
                // range, either negative or past 2 × samples + 7.
                int offset = 2 * (samples > 0 ? (int) (random() % (unsigned) samples) : 0);
                if (chance (5))
                    offset = chance (50) ? -offset - 1 : offset + 2 * samples + 7;

                if (chance (15))
                {
                    // Fully random bytes can put a data byte where the status belongs, or put
                    // values above 127 in data bytes.
                    engine.handleMidiMessage (byte(), byte(), byte(), offset, true);
                    continue;
                }

                // The draw favours note-ons: three of the eight entries are note-on and two
                // note-off, then one each for controller, pitch wheel and channel pressure. The
                // low nibble picks a random channel.
                static const uint8_t statuses[] = { 0x90, 0x90, 0x90, 0x80, 0x80, 0xb0, 0xe0, 0xd0 };
                uint8_t status = statuses[random() % 8] | (uint8_t) (random() & 0x0f);
                uint8_t data1 = dataByte(), data2 = dataByte();
                if ((status & 0xf0) == 0xb0)
                    data1 = chance (50) ? 64 : (chance (50) ? 1 : data1);
                engine.handleMidiMessage (status, data1, data2, offset, true);
            }

            if (chance (10))
                engine.noteOn (1, (int) (random() % 200) - 30, 0.5f, 0, false);

            engine.beginBlock();
            engine.hostTempo = tempi[random() % 8];

            for (int i = 0; i < 2 * samples; ++i)
            {
                // The bar phase normally rises to 1 across the block; about one frame in a hundred
                // it is NaN or 1e12 instead.
                engine.barPhase = chance (1) ? (chance (50) ? nan : 1e12) : (double) (i + 1) / (2 * samples);
                float frame[2] = {};
                engine.renderFrame (i, frame);
                ASSERT_TRUE (std::isfinite (frame[0]) && std::isfinite (frame[1]))
                    << "host rate " << hostRate << ", block " << block << ", frame " << i;
            }

            framesRendered += 2 * samples;
        }
    }

    // Requires that the random draws rendered enough frames overall for the run to count.
    EXPECT_GT (framesRendered, 80000);
    EXPECT_EQ (lock.depth, 0);
    EXPECT_FALSE (lock.unbalanced);
}
