/*
 * Tests the parameter bank's API: creating a bank, initialising entries, mapping each curve
 * between normalised and plain values, linear ramps that advance one frame per tick, the ramp,
 * changed and moving lists, and sample-rate changes. Banks are held in a unique_ptr whose deleter
 * calls parameterBankDestroy. Most tests build linear 0..1 banks through makeBank, so the plain
 * and normalised values are the same number. A smoothed move follows a fixed order: enable the
 * ramp with its time, set a target with smoothing, then tick. Results are read straight from the
 * bank's entries and lists.
 */
#include "engine/dsp/ParameterBank.h"
#include "engine/dsp/ParameterTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
// Lets unique_ptr release a bank through parameterBankDestroy, so each bank is freed when its
// scope ends, also when an ASSERT leaves the test early.
struct BankDeleter
{
    void operator() (ParameterBank* bank) const { parameterBankDestroy (bank); }
};
using BankPtr = std::unique_ptr<ParameterBank, BankDeleter>;

// A bank of `count` linear 0..1 parameters at `rate` frames per second, all at 0.
BankPtr makeBank (uint32_t count, float rate)
{
    BankPtr bank (parameterBankCreate (count, rate));
    for (uint32_t i = 0; i < count; ++i)
        parameterBankInitParameter (bank.get(), i, "p", parameterCurveLinear, 0.0f,
                                    parameterValueFloat (0.0f), parameterValueFloat (1.0f));
    return bank;
}

// Ticks the whole bank `ticks` times and records the given entry's normalised value after each
// tick, so element 0 is the value after the first frame.
std::vector<float> tickAndCollect (ParameterBank* bank, uint32_t index, int ticks)
{
    std::vector<float> values;
    for (int t = 0; t < ticks; ++t)
    {
        parameterBankTick (bank);
        values.push_back (bank->entries[index].currentNormalised);
    }
    return values;
}
} // namespace

TEST (ParameterBank, CurvesMapBothWaysInSinglePrecision)
{
    // Each case creates a one-parameter bank whose default is `normalised`. It checks that both
    // the target and the current plain value equal `plain`, and that mapping `plain` back gives
    // `backToNormalised`.
    struct Case
    {
        ParameterCurve curve;
        ParameterValue minimum, maximum;
        float normalised;
        ParameterValue plain;
        float backToNormalised;
    };
    const auto f = parameterValueFloat;
    const auto i = parameterValueInt;
    // Stepped example: 0.99 over 0..5 gives 4.95, truncated to 4, which maps back to 4 / 5 = 0.8.
    // Over -3..3, 0.4 gives -3 + 2.4 = -0.6, truncated toward zero to 0, which maps back to 3 / 6
    // = 0.5. Squared: 0.5 squares to 0.25, so 1..3 gives 1 + 2 * 0.25 = 1.5.
    const Case cases[] = {
        { parameterCurveLinear, f (60.0f), f (240.0f), 0.3f, f (60.0f + 180.0f * 0.3f), 0.3f },
        { parameterCurveLinear, f (0.0f), f (1.0f), 1.5f, f (1.5f), 1.5f }, // nothing is clamped
        { parameterCurveStepped, i (0), i (5), 0.99f, i (4), 0.8f },        // truncation
        { parameterCurveStepped, i (0), i (5), 1.0f, i (5), 1.0f },
        { parameterCurveStepped, i (0), i (5), 0.0f, i (0), 0.0f },
        { parameterCurveStepped, i (-3), i (3), 0.4f, i (0), 0.5f }, // toward zero, not down
        { parameterCurveSquared, f (0.0f), f (1.0f), 0.5f, f (0.25f), 0.5f },
        { parameterCurveSquared, f (1.0f), f (3.0f), 0.5f, f (1.5f), 0.5f },
    };

    for (const auto& c : cases)
    {
        BankPtr bank (parameterBankCreate (1, 1000.0f));
        parameterBankInitParameter (bank.get(), 0, "p", c.curve, c.normalised, c.minimum, c.maximum);
        const auto& entry = bank->entries[0];
        SCOPED_TRACE (testing::Message() << "curve " << c.curve << " at " << c.normalised);

        // Stepped parameters keep their plain values in the integer member and the other curves in
        // the float member, so each check reads the matching member.
        if (c.curve == parameterCurveStepped)
        {
            EXPECT_EQ (entry.targetValue.i, c.plain.i);
            EXPECT_EQ (entry.currentValue.i, c.plain.i);
        }
        else
        {
            EXPECT_EQ (entry.targetValue.f, c.plain.f);
            EXPECT_EQ (entry.currentValue.f, c.plain.f);
        }

        EXPECT_FLOAT_EQ (parameterToNormalised (entry, c.plain), c.backToNormalised);
    }
}

TEST (ParameterBank, UnknownCurveKeepsPlainValuesAndMapsBackToZero)
{
    BankPtr bank (parameterBankCreate (1, 4.0f));
    parameterBankInitParameter (bank.get(), 0, "p", parameterCurveLinear, 0.5f,
                                parameterValueFloat (0.0f), parameterValueFloat (2.0f));
    auto& entry = bank->entries[0];
    // Seven is not one of the curves named here, so the mapping meets a curve value it does not
    // know.
    entry.curve = static_cast<ParameterCurve> (7);

    parameterBankEnableRamp (bank.get(), 0, 1.0f);
    parameterBankSetTarget (bank.get(), 0, 1.0f, true);
    parameterBankTick (bank.get());

    // Both plain values equal the normalised target 1.0. A linear 0..2 map would give 2.0, and one
    // tick of this four-frame ramp would only have reached 0.625 normalised.
    EXPECT_EQ (entry.targetValue.f, 1.0f);
    EXPECT_EQ (entry.currentValue.f, 1.0f);
    EXPECT_EQ (parameterToNormalised (entry, parameterValueFloat (1.5f)), 0.0f);
}

TEST (ParameterBank, RampIsLinearAndNeverPassesItsTarget)
{
    struct Case
    {
        float from, to;
        std::vector<float> expected;
    };
    // At four frames per second a one-second ramp takes four ticks, each covering a quarter of the
    // distance. For example, 0.2 -> 0.3 moves 0.025 per tick.
    const Case cases[] = {
        { 0.0f, 1.0f, { 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f } },
        { 1.0f, 0.0f, { 0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f } },
        { 0.2f, 0.3f, { 0.225f, 0.25f, 0.275f, 0.3f, 0.3f, 0.3f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.from << " -> " << c.to);
        auto bank = makeBank (1, 4.0f); // one second is four frames
        // An unsmoothed target moves the value at once, which gives the ramp its starting point.
        parameterBankSetTarget (bank.get(), 0, c.from, false);
        parameterBankEnableRamp (bank.get(), 0, 1.0f);
        parameterBankSetTarget (bank.get(), 0, c.to, true);

        EXPECT_EQ (bank->entries[0].currentNormalised, c.from) << "moves only when ticked";

        const auto values = tickAndCollect (bank.get(), 0, 6);
        for (size_t t = 0; t < values.size(); ++t)
            EXPECT_FLOAT_EQ (values[t], c.expected[t]) << "tick " << t + 1;

        // Exact equality, not FLOAT_EQ: the final step must land on the target itself, with no
        // rounding error built up over the steps.
        EXPECT_EQ (values.back(), c.to) << "lands exactly on the target";
        EXPECT_EQ (bank->entries[0].ramping, 0);
        EXPECT_EQ (bank->entries[0].currentValue.f, c.to);
    }
}

TEST (ParameterBank, NewTargetReaimsTheRampFromWhereItStands)
{
    auto bank = makeBank (1, 4.0f);
    parameterBankEnableRamp (bank.get(), 0, 1.0f);
    parameterBankSetTarget (bank.get(), 0, 1.0f, true);
    tickAndCollect (bank.get(), 0, 2); // at 0.5

    // The new ramp starts from where the value stands and again spans the full ramp time: (0 -
    // 0.5) / 4 frames = -0.125 per tick.
    parameterBankSetTarget (bank.get(), 0, 0.0f, true);
    EXPECT_FLOAT_EQ (bank->entries[0].step, -0.125f);

    const auto values = tickAndCollect (bank.get(), 0, 5);
    const float expected[] = { 0.375f, 0.25f, 0.125f, 0.0f, 0.0f };
    for (size_t t = 0; t < values.size(); ++t)
        EXPECT_FLOAT_EQ (values[t], expected[t]) << "tick " << t + 1;
}

TEST (ParameterBank, ZeroLengthRampLandsOnTheTargetAndLeavesLaterRampsWorking)
{
    // An empty host block asks for a ramp of no frames; so do a zero ramp time and a zero rate.
    struct Case
    {
        float rampSeconds, sampleRate, from, to;
    };
    // Every case yields a ramp of zero or negative frames: zero seconds, a zero rate, or negative
    // seconds.
    const Case cases[] = {
        { 0.0f, 88200.0f, 0.2f, 0.7f },
        { 0.0f, 88200.0f, 0.4f, 0.4f }, // 0 / 0 in the plain arithmetic
        { 0.01f, 0.0f, 0.9f, 0.1f },
        { -0.01f, 88200.0f, 0.1f, 0.6f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.rampSeconds << " s at " << c.sampleRate << " Hz, "
                                         << c.from << " -> " << c.to);
        BankPtr bank (parameterBankCreate (1, c.sampleRate));
        parameterBankInitParameter (bank.get(), 0, "p", parameterCurveLinear, c.from,
                                    parameterValueFloat (10.0f), parameterValueFloat (20.0f));
        parameterBankEnableRamp (bank.get(), 0, c.rampSeconds);
        parameterBankSetTarget (bank.get(), 0, c.to, true);
        parameterBankTick (bank.get());

        const auto& entry = bank->entries[0];
        // The step must stay finite even when both the distance and the frame count are zero, as
        // in the second case.
        EXPECT_TRUE (std::isfinite (entry.step));
        EXPECT_EQ (entry.currentNormalised, c.to);
        // The range is 10..20, so the plain value is 10 + 10 * normalised.
        EXPECT_EQ (entry.currentValue.f, 10.0f + 10.0f * c.to);
        EXPECT_EQ (entry.ramping, 0);

        // The next block brings a proper ramp again: the parameter still moves.
        parameterBankSetSampleRate (bank.get(), 4.0f);
        // At 4 Hz a one-second ramp takes four frames, so after five ticks the value must have
        // landed on 0.5 exactly.
        parameterBankSetRampTime (bank.get(), 0, 1.0f);
        parameterBankSetTarget (bank.get(), 0, 0.5f, true);
        const auto values = tickAndCollect (bank.get(), 0, 5);
        EXPECT_EQ (values.back(), 0.5f);
        // Catches a NaN or infinity carried over from the zero-length ramp into later arithmetic.
        EXPECT_TRUE (std::isfinite (entry.currentValue.f));
    }
}

TEST (ParameterBank, SmoothedTargetWithoutEnabledRampAppliesAtOnce)
{
    auto bank = makeBank (2, 4.0f);
    parameterBankSetRampTime (bank.get(), 0, 1.0f); // a ramp time alone does not enable it
    parameterBankSetTarget (bank.get(), 0, 0.8f, true);

    EXPECT_EQ (bank->entries[0].currentNormalised, 0.8f);
    EXPECT_EQ (bank->entries[0].currentValue.f, 0.8f);
    EXPECT_EQ (bank->entries[0].ramping, 0);
    // The entry never joined the ramp list, because only enabling a ramp puts it there.
    EXPECT_EQ (bank->rampCount, 0u);
}

TEST (ParameterBank, RampListHoldsEachIndexOnceInOrderOfFirstRamp)
{
    auto bank = makeBank (4, 4.0f);
    parameterBankEnableRamp (bank.get(), 2, 1.0f);
    parameterBankEnableRamp (bank.get(), 0, 1.0f);
    // Enabling index 2 a second time does not list it again, but it does replace its ramp time
    // with 0.5.
    parameterBankEnableRamp (bank.get(), 2, 0.5f);

    ASSERT_EQ (bank->rampCount, 2u);
    EXPECT_EQ (bank->rampList[0], 2u);
    EXPECT_EQ (bank->rampList[1], 0u);
    EXPECT_EQ (bank->entries[2].rampSeconds, 0.5f);

    // The tick visits only listed parameters: a new range shows in index 0's current value
    // at the next tick, while index 1 keeps its old plain value until its next change.
    parameterBankSetRange (bank.get(), 0, parameterValueFloat (5.0f), parameterValueFloat (6.0f));
    // Index 1 never had a ramp enabled, so it is not on the ramp list.
    parameterBankSetRange (bank.get(), 1, parameterValueFloat (5.0f), parameterValueFloat (6.0f));
    EXPECT_EQ (bank->entries[0].targetValue.f, 5.0f);
    EXPECT_EQ (bank->entries[0].currentValue.f, 0.0f);
    parameterBankTick (bank.get());
    EXPECT_EQ (bank->entries[0].currentValue.f, 5.0f);
    EXPECT_EQ (bank->entries[1].currentValue.f, 0.0f);
    EXPECT_EQ (bank->entries[1].targetValue.f, 5.0f);
}

// 0.6 over 0..5 gives 3.0, so the plain value jumps to 3 at once while the normalised value ramps
// by 0.6 / 4 = 0.15 per tick.
TEST (ParameterBank, SteppedParameterTakesItsPlainValueWithItsTarget)
{
    BankPtr bank (parameterBankCreate (1, 4.0f));
    parameterBankInitParameter (bank.get(), 0, "s", parameterCurveStepped, 0.0f,
                                parameterValueInt (0), parameterValueInt (5));
    parameterBankEnableRamp (bank.get(), 0, 1.0f);
    parameterBankSetTarget (bank.get(), 0, 0.6f, true);

    EXPECT_EQ (bank->entries[0].currentValue.i, 3);
    EXPECT_EQ (bank->entries[0].targetValue.i, 3);
    EXPECT_FALSE (parameterBankIsContinuous (bank.get(), 0));

    parameterBankTick (bank.get()); // the normalised value ramps, the plain value stays
    EXPECT_EQ (bank->entries[0].currentNormalised, 0.15f);
    EXPECT_EQ (bank->entries[0].currentValue.i, 3);
}

TEST (ParameterBank, SampleRateChangeEndsEveryRampAtItsTarget)
{
    // Each index ramps toward 0.1, 0.2 or 0.3. One tick leaves every ramp part-way, and index 1 is
    // also on the changed list.
    auto bank = makeBank (3, 4.0f);
    for (uint32_t i = 0; i < 3; ++i)
    {
        parameterBankEnableRamp (bank.get(), i, 1.0f);
        parameterBankSetTarget (bank.get(), i, 0.1f * float (i + 1), true);
    }
    parameterBankTick (bank.get());
    parameterBankMarkChanged (bank.get(), 1);

    parameterBankSetSampleRate (bank.get(), 8.0f);

    EXPECT_EQ (bank->sampleRate, 8.0f);
    for (uint32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (bank->entries[i].currentNormalised, 0.1f * float (i + 1)) << i;
        EXPECT_EQ (bank->entries[i].currentValue.f, 0.1f * float (i + 1)) << i;
        EXPECT_EQ (bank->entries[i].ramping, 0) << i;
    }
    EXPECT_EQ (bank->changedCount, 1u) << "the changed list is left alone";

    // Later ramps are measured at the new rate: one second is eight frames.
    parameterBankSetTarget (bank.get(), 0, 0.9f, true);
    // From 0.1 to 0.9 over eight frames: 0.8 / 8 = 0.1 per tick.
    EXPECT_FLOAT_EQ (bank->entries[0].step, 0.1f);
}

TEST (ParameterBank, ChangedListHoldsEachIndexOnceUntilTaken)
{
    auto bank = makeBank (5, 4.0f);
    parameterBankMarkChanged (bank.get(), 3);
    parameterBankMarkChanged (bank.get(), 1);
    parameterBankMarkChanged (bank.get(), 3);

    // The count starts at 99 to show that the take call overwrites it.
    uint32_t count = 99;
    const uint32_t* changed = parameterBankTakeChanged (bank.get(), count);
    ASSERT_EQ (count, 2u);
    EXPECT_EQ (changed[0], 3u);
    EXPECT_EQ (changed[1], 1u);

    // A second take returns an empty list, because taking empties it.
    parameterBankTakeChanged (bank.get(), count);
    EXPECT_EQ (count, 0u);

    // Taking and clearing both release the flags, so an index can be listed again.
    parameterBankMarkChanged (bank.get(), 3);
    parameterBankClearChanged (bank.get());
    parameterBankMarkChanged (bank.get(), 3);
    changed = parameterBankTakeChanged (bank.get(), count);
    ASSERT_EQ (count, 1u);
    EXPECT_EQ (changed[0], 3u);
}

TEST (ParameterBank, GetTargetsAndSetAllNowRoundTrip)
{
    auto bank = makeBank (3, 4.0f);
    parameterBankEnableRamp (bank.get(), 1, 1.0f);
    parameterBankSetTarget (bank.get(), 1, 0.75f, true);
    parameterBankSetTarget (bank.get(), 2, 0.5f, false);

    // Targets are normalised. Index 1 reports its target 0.75 even though its ramp has not been
    // ticked and still stands at 0.
    const float* targets = parameterBankGetTargets (bank.get());
    // The returned pointer is the bank's own scratch array, not a separate buffer.
    EXPECT_EQ (targets, bank->scratch);
    EXPECT_EQ (targets[0], 0.0f);
    EXPECT_EQ (targets[1], 0.75f);
    EXPECT_EQ (targets[2], 0.5f);

    const float values[] = { 0.25f, 1.0f, 0.0f };
    parameterBankSetAllNow (bank.get(), values);
    for (uint32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (bank->entries[i].currentNormalised, values[i]);
        EXPECT_EQ (bank->entries[i].targetValue.f, values[i]);
        EXPECT_EQ (bank->entries[i].currentValue.f, values[i]);
        // Setting every value at once also zeroes each step, so a following tick does not move
        // anything.
        EXPECT_EQ (bank->entries[i].step, 0.0f);
    }
}

TEST (ParameterBank, FilledFromTheTableStartsAtTheDefaults)
{
    BankPtr bank (parameterBankCreate (parameterCount, 88200.0f));
    for (uint32_t i = 0; i < parameterCount; ++i)
    {
        const auto& row = parameterTable[i];
        // Initialising rows neither enables ramps nor marks changes, as the zero counts below
        // show.
        parameterBankInitParameter (bank.get(), i, row.name, row.curve, row.defaultValue, row.minimum, row.maximum);
    }

    EXPECT_STREQ (bank->entries[paramPitchBendRange].name, "Pitch Bend range");
    // A default of 0.0909 over 1..12 gives 1 + 11 * 0.0909 = 1.9999. Delay tempo 0.3 over 60..240
    // gives 60 + 54 = 114.
    EXPECT_EQ (bank->entries[paramPitchBendRange].currentValue.f, 1.9999f);
    EXPECT_FLOAT_EQ (bank->entries[paramDelayTempo].currentValue.f, 114.0f);
    EXPECT_EQ (bank->rampCount, 0u);
    EXPECT_EQ (bank->changedCount, 0u);
}

TEST (ParameterBank, EntriesAtRestLeaveTheMovingListUntilATargetMovesThem)
{
    auto bank = makeBank (3, 4.0f);
    for (uint32_t i = 0; i < 3; ++i)
        parameterBankEnableRamp (bank.get(), i, 1.0f);
    // Every entry already stands on its target, so after this tick none is moving.
    parameterBankTick (bank.get());
    EXPECT_TRUE (parameterBankIsResting (bank.get())) << "nothing to move";

    // A ramp moves its entry until it lands; a repeated target does not move it again.
    parameterBankSetTarget (bank.get(), 1, 0.5f, true);
    EXPECT_EQ (bank->movingCount, 1u);
    tickAndCollect (bank.get(), 1, 5); // the fifth tick would pass the target: it lands
    EXPECT_TRUE (parameterBankIsResting (bank.get()));
    EXPECT_EQ (bank->entries[1].currentValue.f, 0.5f);

    parameterBankSetTarget (bank.get(), 1, 0.5f, true);
    EXPECT_TRUE (parameterBankIsResting (bank.get()));
    EXPECT_EQ (bank->entries[1].ramping, 0);
    // Resting on a target holds only when both the target and the ramp time match the ones given.
    EXPECT_TRUE (parameterBankIsRestingOn (bank.get(), 1, 0.5f, 1.0f));
    EXPECT_FALSE (parameterBankIsRestingOn (bank.get(), 1, 0.5f, 0.5f)) << "another ramp time";
    EXPECT_FALSE (parameterBankIsRestingOn (bank.get(), 1, 0.25f, 1.0f)) << "another target";

    // A new range brings the entry back for one tick, which brings its plain value up to date.
    parameterBankSetRange (bank.get(), 1, parameterValueFloat (0.0f), parameterValueFloat (2.0f));
    EXPECT_FALSE (parameterBankIsResting (bank.get()));
    parameterBankTick (bank.get());
    // Over the new 0..2 range, normalised 0.5 is plain 1.0.
    EXPECT_EQ (bank->entries[1].currentValue.f, 1.0f);
    EXPECT_TRUE (parameterBankIsResting (bank.get()));
}

TEST (ParameterBank, ARampTooSmallToMoveItsEntryRestsShortOfItsTarget)
{
    // The host re-aims each target every block over twice the block: the distance halves
    // each block until a step no longer moves the value. From then on the entry rests.
    auto bank = makeBank (1, 1000.0f);
    // A 0.2 s ramp at 1000 Hz spans 200 frames, twice each 100-frame block.
    parameterBankEnableRamp (bank.get(), 0, 0.2f);
    int block = 0;

    // The loop runs until the bank rests after at least one block, stopping after 100 blocks in
    // any case.
    for (; block < 100 && ! (block > 0 && parameterBankIsResting (bank.get())); ++block)
    {
        parameterBankSetTarget (bank.get(), 0, 0.7f, true);
        for (int frame = 0; frame < 100; ++frame)
            parameterBankTick (bank.get());
    }

    const auto& entry = bank->entries[0];
    // Halving a float distance runs out of representable steps well within forty blocks.
    EXPECT_LT (block, 40);
    EXPECT_NE (entry.currentNormalised, 0.7f) << "it never lands";
    // The entry keeps its ramping flag even though it has left the moving list.
    EXPECT_EQ (entry.ramping, 1);

    const float resting = entry.currentNormalised;
    parameterBankSetTarget (bank.get(), 0, 0.7f, true);
    // Re-aiming the entry at the same target does not put it back on the moving list.
    EXPECT_TRUE (parameterBankIsResting (bank.get()));
    parameterBankTick (bank.get());
    EXPECT_EQ (entry.currentNormalised, resting);
}

TEST (ParameterBank, VisitingRestingEntriesGivesTheSameValuesFrameForFrame)
{
    // Random host blocks of random lengths re-aim every target; now and then a target
    // jumps, a range changes or a value is set at once. Both banks must hold the same values
    // after every tick, and the one that leaves resting entries alone must visit few.
    std::mt19937 random (3);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    constexpr uint32_t count = 12;
    auto visiting = makeBank (count, 96000.0f);
    auto skipping = makeBank (count, 96000.0f);
    // This bank ticks resting entries as well; the other bank leaves them alone.
    parameterBankSetVisitResting (visiting.get(), true);

    std::vector<float> targets (count, 0.0f);
    long restingTicks = 0, ticks = 0;

    for (int block = 0; block < 3000; ++block)
    {
        // Frame counts are always even: 2 to 1024 for the first 25 blocks of every 50, then 2 to
        // 128. Each ramp below lasts exactly one block.
        const int frames = 2 * (1 + (int) (unit (random) * (block % 50 < 25 ? 512.0f : 64.0f)));
        const auto choice = unit (random);

        // About one block in twenty moves one randomly chosen target.
        if (choice < 0.05f)
            targets[(size_t) (unit (random) * count) % count] = unit (random);

        // Both banks receive the same calls in the same order, so any difference in values can
        // come only from visiting resting entries.
        for (auto* bank : { visiting.get(), skipping.get() })
        {
            if (choice > 0.99f)
                parameterBankSetRange (bank, 3, parameterValueFloat (-1.0f), parameterValueFloat ((float) (block % 7)));
            if (choice > 0.98f && choice <= 0.99f)
                parameterBankSetTarget (bank, 5, 0.25f, false);

            for (uint32_t i = 0; i < count; ++i)
            {
                parameterBankEnableRamp (bank, i, (float) frames / 96000.0f);
                parameterBankSetTarget (bank, i, targets[i], true);
            }
        }

        for (int frame = 0; frame < frames; ++frame, ++ticks)
        {
            // Counts frames where the skipping bank rests, checked before that frame's tick.
            restingTicks += parameterBankIsResting (skipping.get());
            parameterBankTick (visiting.get());
            parameterBankTick (skipping.get());

            for (uint32_t i = 0; i < count; ++i)
            {
                // Exact equality, checked after every tick, so even a one-bit drift between the
                // two banks fails the test.
                ASSERT_EQ (skipping->entries[i].currentNormalised, visiting->entries[i].currentNormalised) << block;
                ASSERT_EQ (skipping->entries[i].currentValue.f, visiting->entries[i].currentValue.f) << block;
                ASSERT_EQ (skipping->entries[i].targetValue.f, visiting->entries[i].targetValue.f) << block;
            }
        }
    }

    EXPECT_GT (restingTicks, ticks / 2) << "most frames need no tick at all";
}
