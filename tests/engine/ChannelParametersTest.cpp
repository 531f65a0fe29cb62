/*
 * Checks a channel's parameter handling through RecordingChannel, whose changedParameters lists
 * the indices reported as changed. The tests cover ramps toward targets over a time in seconds,
 * stepped values applied at once, plain values mapped back to normalised ones, sample-rate changes
 * and bad input. Index 0 runs from 0 to 10, index 1 in whole steps from 0 to 5, and index 2 from 0
 * to 1 as the square of its normalised value.
 */
#include "tests/engine/RecordingSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
enum
{
    linearIndex = 0,
    steppedIndex = 1,
    squaredIndex = 2
};
}

TEST (ChannelParameters, ContinuousTargetsRampAndAreReportedAtTheNextBlock)
{
    RecordingChannel channel (1, nullptr, 1000.0);
    // Cleared so only the target set below can appear in the report.
    channel.changedParameters.clear();

    // 4 ms at 1000 frames per second: four frames from 5 to 10.
    channel.setParameterTarget (linearIndex, 1.0f, 0.004);
    EXPECT_EQ (channel.getParameterTarget (linearIndex), 1.0f);
    EXPECT_EQ (channel.getParameterTargetValue (linearIndex).f, 10.0f);

    channel.beginBlock();
    // The change is reported when the next block begins, not when the target is set.
    EXPECT_EQ (channel.changedParameters, std::vector<int> { linearIndex });

    // Each frame adds (10 - 5) / 4 = 1.25, and the fifth frame stays at the target.
    const float expected[] = { 6.25f, 7.5f, 8.75f, 10.0f, 10.0f };

    for (int i = 0; i < 5; ++i)
    {
        channel.render (i);
        EXPECT_FLOAT_EQ (channel.getParameterCurrentValue (linearIndex).f, expected[i]) << i;
    }
}

TEST (ChannelParameters, SteppedTargetsApplyAtOnceAndPlainValuesMapBack)
{
    RecordingChannel channel (1);
    // The stepped parameter skips the ramp: 0.99 reads 4 before any frame renders, while a held
    // 1.0 gives 5 below.
    channel.setParameterTarget (steppedIndex, 0.99f, 1.0);
    EXPECT_EQ (channel.getParameterCurrentValue (steppedIndex).i, 4);

    channel.setPlainParameterNow (squaredIndex, parameterValueFloat (0.25f));
    EXPECT_FLOAT_EQ (channel.getParameterNormalised (squaredIndex, true), 0.5f);
    EXPECT_FLOAT_EQ (channel.getParameterCurrentValue (squaredIndex).f, 0.25f);
}

TEST (ChannelParameters, ANewSampleRateEndsRampsAndAnInvalidOneIsIgnored)
{
    RecordingChannel channel (1, nullptr, 1000.0);
    // A 10 s ramp, so after one frame the value is still short of 10.
    channel.setParameterTarget (linearIndex, 1.0f, 10.0);
    channel.render (0);

    channel.setSampleRate (1000.0);
    EXPECT_LT (channel.getParameterCurrentValue (linearIndex).f, 10.0f) << "the same rate changes nothing";

    for (double bad : { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
    {
        channel.setSampleRate (bad);
        EXPECT_EQ (channel.getSampleRate(), 1000.0) << bad;
    }

    // A real change of rate ends the ramp at its target.
    channel.setSampleRate (2000.0);
    EXPECT_EQ (channel.getSampleRate(), 2000.0);
    EXPECT_EQ (channel.getParameterCurrentValue (linearIndex).f, 10.0f);

    // A rate above zero but under the minimum is raised to the minimum, not ignored.
    channel.setSampleRate (1.0);
    EXPECT_EQ (channel.getSampleRate(), SynthBase::Channel::minimumSampleRate);
}

TEST (ChannelParameters, NormalisedValuesBeyond0To1AreHeldToIt)
{
    // A normalised value outside 0..1 would put a plain value outside its range: a main
    // volume of 1e22 makes every sample infinite.
    struct Case
    {
        int index;
        float normalised;
        bool now;
        float plain;
    };
    const Case cases[] = {
        { linearIndex, 3e22f, false, 10.0f },
        { linearIndex, -0.5f, true, 0.0f },
        { squaredIndex, -1.0f, false, 0.0f },
        { squaredIndex, 4.0f, true, 1.0f },
        { steppedIndex, 7.0f, false, 5.0f },
        { steppedIndex, -7.0f, true, 0.0f },
    };

    for (const auto& c : cases)
    {
        RecordingChannel channel (1, nullptr, 1000.0);

        // Both paths are held to 0..1; a ramp of 0.002 s at 1000 frames per second takes two
        // frames, so three renders reach its end.
        if (c.now)
            channel.setParameterNow (c.index, c.normalised);
        else
            channel.setParameterTarget (c.index, c.normalised, 0.002);

        for (int i = 0; i < 3; ++i)
            channel.render (i);

        const auto value = channel.getParameterCurrentValue (c.index);
        EXPECT_EQ (c.index == steppedIndex ? (float) value.i : value.f, c.plain) << c.index << " " << c.normalised;
        EXPECT_GE (channel.getParameterTarget (c.index), 0.0f);
        EXPECT_LE (channel.getParameterTarget (c.index), 1.0f);
    }
}

TEST (ChannelParameters, UnknownIndicesAndValuesThatAreNotNumbersAreIgnored)
{
    RecordingChannel channel (1);
    const float nan = std::numeric_limits<float>::quiet_NaN();

    channel.setParameterTarget (linearIndex, nan, 0.01);
    channel.setParameterNow (linearIndex, nan);
    // Neither NaN value moves the parameter, and the 0.2 target reads back as plain 2.0 after one
    // frame.
    channel.setParameterTarget (linearIndex, 0.2f, std::numeric_limits<double>::quiet_NaN());
    channel.render (0);
    EXPECT_FLOAT_EQ (channel.getParameterCurrentValue (linearIndex).f, 2.0f);

    // Index 3 is one past the three parameters used here; unknown indices take no value and read
    // back as zero.
    for (int index : { -1, 3, 1000 })
    {
        channel.setParameterTarget (index, 1.0f, 0.0);
        channel.setParameterNow (index, 1.0f);
        EXPECT_EQ (channel.getParameterTarget (index), 0.0f);
        EXPECT_EQ (channel.getParameterCurrentValue (index).i, 0);
    }
}
