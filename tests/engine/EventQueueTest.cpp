#include "tests/engine/RecordingSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
void renderBlock (RecordingChannel& channel, int frames)
{
    channel.beginBlock();

    for (int i = 0; i < frames; ++i)
        channel.render (i);
}

// The (frame, tag) pairs of the performed events; the tag travels in the event's value.
std::vector<std::pair<int, int>> performedTags (const RecordingChannel& channel)
{
    std::vector<std::pair<int, int>> tags;

    for (const auto& p : channel.performed)
        tags.emplace_back (p.frame, (int) p.event.value);

    return tags;
}
} // namespace

TEST (EventQueue, PerformsEventsAtTheirOffsetsInOffsetOrder)
{
    RecordingChannel channel (2);
    channel.push (SynthEventType::modWheel, 30, 0, 1);
    channel.push (SynthEventType::modWheel, 10, 0, 2);
    channel.push (SynthEventType::modWheel, 20, 0, 3);
    renderBlock (channel, 64);

    const std::vector<std::pair<int, int>> expected { { 10, 2 }, { 20, 3 }, { 30, 1 } };
    EXPECT_EQ (performedTags (channel), expected);
}

TEST (EventQueue, EventsAtTheSameOffsetKeepTheirArrivalOrder)
{
    RecordingChannel channel (2);
    std::mt19937 random (7);
    std::uniform_int_distribution<int> offset (0, 15);

    struct Pushed
    {
        int offset, tag;
    };
    std::vector<Pushed> pushed;

    for (int tag = 0; tag < 1000; ++tag)
    {
        pushed.push_back ({ offset (random), tag });
        channel.push (SynthEventType::sustain, pushed.back().offset, 0, tag);
    }

    renderBlock (channel, 16);

    std::stable_sort (pushed.begin(), pushed.end(), [] (auto& a, auto& b) { return a.offset < b.offset; });
    std::vector<std::pair<int, int>> expected;

    for (const auto& p : pushed)
        expected.emplace_back (p.offset, p.tag);

    EXPECT_EQ (performedTags (channel), expected);
}

TEST (EventQueue, HoldsAtMostOneBlockCapacityOfEvents)
{
    RecordingChannel channel (2);

    for (int tag = 0; tag <= SynthBase::Channel::eventCapacity; ++tag)
        channel.push (SynthEventType::sustain, 0, 0, tag);

    renderBlock (channel, 1);
    ASSERT_EQ (channel.performed.size(), (size_t) SynthBase::Channel::eventCapacity);
    EXPECT_EQ (channel.performed.back().event.value, SynthBase::Channel::eventCapacity - 1)
        << "the last event pushed into a full queue is the one dropped";

    // The next block has room again.
    channel.push (SynthEventType::sustain, 0, 0, -1);
    renderBlock (channel, 1);
    EXPECT_EQ (channel.performed.back().event.value, -1);
}

TEST (EventQueue, OffsetsOutsideTheBlockArePerformedAtItsNearestEnd)
{
    RecordingChannel channel (2);
    channel.push (SynthEventType::sustain, 5, 0, 1);
    channel.push (SynthEventType::sustain, -40, 0, 2);
    channel.push (SynthEventType::sustain, 1000, 0, 3);
    channel.push (SynthEventType::sustain, 7, 0, 4);
    renderBlock (channel, 8);

    // Early ones at the first frame; events after the late one are not held up by it.
    const std::vector<std::pair<int, int>> inBlock { { 0, 2 }, { 5, 1 }, { 7, 4 } };
    EXPECT_EQ (performedTags (channel), inBlock);

    // The late one is performed when the block is over, before the next block's events.
    channel.push (SynthEventType::sustain, 0, 0, 5);
    channel.beginBlock();
    ASSERT_EQ (channel.performed.size(), 4u);
    EXPECT_EQ (channel.performed.back().event.value, 3);
    channel.render (0);
    EXPECT_EQ (channel.performed.back().event.value, 5);
}

TEST (EventQueue, AnEventPushedDuringABlockWaitsForTheNextOneAndKeepsItsOffset)
{
    RecordingChannel channel (2);
    channel.beginBlock();
    channel.render (0);
    channel.push (SynthEventType::sustain, 3, 0, 1);

    for (int i = 1; i < 8; ++i)
        channel.render (i);

    EXPECT_TRUE (channel.performed.empty());

    renderBlock (channel, 8);
    const std::vector<std::pair<int, int>> expected { { 3, 1 } };
    EXPECT_EQ (performedTags (channel), expected);
}

TEST (EventQueue, TakesTheHostLockExceptWhereTheCallerHoldsIt)
{
    LockRecorder lock;
    RecordingChannel channel (2, &lock);

    channel.pushEvent ({ SynthEventType::noteOn, 0, 60, 0.0, 1.0 }, true);
    EXPECT_EQ (lock.entries, 0);

    channel.postEvent ({ SynthEventType::noteOff, 0, 60, 0.0, 1.0 });
    EXPECT_EQ (lock.entries, 1);

    renderBlock (channel, 1);
    EXPECT_EQ (lock.entries, 2) << "the block start sorts the queue under the lock";
    EXPECT_EQ (lock.depth, 0);
    EXPECT_FALSE (lock.unbalanced);
    EXPECT_EQ (channel.performed.size(), 2u);
}
