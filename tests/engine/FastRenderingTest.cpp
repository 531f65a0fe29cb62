#include "tests/engine/BusyPhrase.h"

#include <gtest/gtest.h>

#include <cmath>

// The engine renders its voices side by side with polynomial maths; switched to reference
// rendering, each voice computes the straightforward formulas with the maths library. A
// musical phrase through both must agree to within 1e-4 (-80 dB) at every sample.

namespace
{
// With `alternating`, the engine switches between both kinds of rendering every 50 blocks:
// each takes the voices over from the other mid-note.
void play (InstrumentHarness& s, int blocks, bool alternating = false)
{
    playBusyPhrase (s, blocks, [&s, alternating] (int b) {
        if (alternating)
            s.engine->setReferenceRendering ((b / 50) % 2 == 1);
    });
}
} // namespace

TEST (FastRendering, APhraseSoundsWithin80DecibelsOfTheStraightforwardFormulas)
{
    for (const double hostRate : { 48000.0, 22050.0 })
    {
        SCOPED_TRACE (testing::Message() << "host rate " << hostRate);
        InstrumentHarness fast (hostRate), reference (hostRate), alternating (hostRate);
        reference.engine->setReferenceRendering (true);

        play (fast, busyPhraseBlocks);
        play (reference, busyPhraseBlocks);
        play (alternating, busyPhraseBlocks, true);

        double worst = 0.0, loudest = 0.0;
        size_t worstFrame = 0;

        for (size_t i = 0; i < reference.left.size(); ++i)
        {
            ASSERT_TRUE (std::isfinite (fast.left[i]) && std::isfinite (fast.right[i])) << "frame " << i;

            for (const auto& [a, b] : { std::pair (fast.left[i], reference.left[i]), std::pair (fast.right[i], reference.right[i]),
                                        std::pair (alternating.left[i], reference.left[i]),
                                        std::pair (alternating.right[i], reference.right[i]) })
            {
                const double difference = std::fabs ((double) a - b);
                if (difference > worst)
                {
                    worst = difference;
                    worstFrame = i;
                }
                loudest = std::max (loudest, (double) std::fabs (b));
            }
        }

        RecordProperty ("maxDeviation_" + std::to_string ((int) hostRate), testing::PrintToString (worst));
        EXPECT_LE (worst, 1e-4) << "at frame " << worstFrame;
        EXPECT_GT (loudest, 0.1) << "the phrase must be loud enough for the comparison to mean something";
    }
}
