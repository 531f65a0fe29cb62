#include "tests/engine/RecordingSynth.h"

#include <gtest/gtest.h>

namespace
{
// Plays the channel through n frames.
void renderFrames (RecordingChannel& channel, int n)
{
    for (int i = 0; i < n; ++i)
        channel.render (i);
}
} // namespace

TEST (VoicePool, TakesVoicesInReverseCreationOrderAndKeepsAHeldKeyOnItsVoice)
{
    RecordingChannel channel (4);

    EXPECT_EQ (channel.start (60), channel.voice (3));
    EXPECT_EQ (channel.start (62), channel.voice (2));
    EXPECT_EQ (channel.start (64), channel.voice (1));

    // A repeated note-on for a held key reaches the same voice, which is not restarted.
    EXPECT_EQ (channel.start (62), channel.voice (2));
    EXPECT_EQ (channel.voice (2)->noteOns, 1);

    // Only voices whose gate is on count, newest first.
    channel.release (62);
    EXPECT_EQ (channel.getPlayingVoice (0), channel.voice (1));
    EXPECT_EQ (channel.getPlayingVoice (1), channel.voice (3));
    EXPECT_EQ (channel.getPlayingVoice (2), nullptr);
}

TEST (VoicePool, StealsTheOldestReleasedVoiceElseTheOldestAndReleasesItFirst)
{
    {
        RecordingChannel channel (3);
        auto* oldest = channel.start (60);
        channel.start (62);
        channel.start (64);

        auto* stolen = channel.start (65);
        EXPECT_EQ (stolen, oldest);
        EXPECT_EQ (stolen->noteOffs, 1) << "the old note is released before the new one starts";
        EXPECT_EQ (stolen->noteOns, 2);
        EXPECT_EQ (channel.getMappedVoice (60), nullptr);
        EXPECT_EQ (channel.getMappedVoice (65), stolen);
        EXPECT_EQ (channel.release (60), nullptr);
    }
    {
        RecordingChannel channel (3);
        channel.start (60);
        auto* olderReleased = channel.start (62);
        auto* newerReleased = channel.start (64);
        channel.release (64);
        channel.release (62);

        auto* stolen = channel.start (65);
        EXPECT_EQ (stolen, olderReleased);
        EXPECT_NE (stolen, newerReleased);
        EXPECT_EQ (stolen->noteOffs, 1) << "a released voice is taken without a further release";
    }
}

TEST (VoicePool, AFinishedVoicePlaysItsTailAndIsReusedFirst)
{
    RecordingChannel channel (4);
    auto* a = channel.start (60);
    auto* b = channel.start (62);

    a->finishAtNextRender = true;
    EXPECT_EQ (channel.render (0), 4.0f + 3.0f) << "the finishing frame still sounds";
    EXPECT_TRUE (a->isOnFreeList());

    // Tail for tailLength - 1 further frames, then silence from it.
    for (int i = 1; i < RecordingChannel::tailLength; ++i)
        EXPECT_EQ (channel.render (i), 1000.0f * 4 + 3.0f) << i;
    EXPECT_EQ (channel.render (9), 3.0f);

    // The most recently finished voice heads the free list, even while its tail plays; its
    // tail stops when it is taken.
    b->finishAtNextRender = true;
    channel.render (0);
    EXPECT_EQ (channel.start (64), b);
    EXPECT_EQ (channel.render (1), 3.0f);
}

TEST (VoicePool, LegatoReassignsTheNewestHeldVoice)
{
    RecordingChannel channel (4);
    channel.legato = true;
    auto* v = channel.start (60);

    EXPECT_EQ (channel.getVoiceForNote (64), v);
    EXPECT_EQ (v->getNote(), 64);
    EXPECT_EQ (v->noteOns, 1);
    EXPECT_EQ (channel.getMappedVoice (60), nullptr);
    EXPECT_EQ (channel.release (60), nullptr) << "releasing the first key releases nothing";
    EXPECT_TRUE (v->isPlaying());

    // Once the newest voice is released, a new note takes a fresh voice.
    channel.release (64);
    EXPECT_NE (channel.start (67), v);
}

TEST (VoicePool, SustainPedalHoldsReleasedKeysUntilLifted)
{
    RecordingChannel channel (4);
    channel.setSustain (1.0f);

    auto* first = channel.start (60);
    EXPECT_EQ (channel.release (60), nullptr);
    EXPECT_TRUE (first->isPlaying());
    EXPECT_EQ (channel.getMappedVoice (60), nullptr);

    // The key struck again while the pedal holds the first voice: two voices sound note 60.
    auto* second = channel.start (60);
    EXPECT_NE (second, first);

    // Lifting the pedal releases the older voice and keeps the held key sounding.
    channel.setSustain (0.0f);
    EXPECT_FALSE (first->isPlaying());
    EXPECT_TRUE (second->isPlaying());
    EXPECT_EQ (channel.release (60), second);
}

TEST (VoicePool, APedalValueOfExactlyOneHalfBothHoldsAndReleases)
{
    struct Case
    {
        float pedal;
        bool keyReleaseHolds;
        bool pedalReleases;
    };
    const Case cases[] = {
        { 64.0f / 127.0f, true, false },
        { 0.5f, true, true },
        { 63.0f / 127.0f, false, true },
    };

    for (const auto& c : cases)
    {
        RecordingChannel channel (2);
        channel.setSustain (c.pedal);
        channel.start (60);
        EXPECT_EQ (channel.release (60) == nullptr, c.keyReleaseHolds) << c.pedal;

        auto* held = channel.start (62);
        channel.releaseVoiceForNote (62); // unmapped without a note-off, as under the pedal
        channel.setSustain (c.pedal);
        EXPECT_EQ (! held->isPlaying(), c.pedalReleases) << c.pedal;
    }
}

// A voice that finishes while its key is held must not stay that key's voice.
TEST (VoicePool, AVoiceThatFinishesWithItsKeyHeldLeavesTheNoteMap)
{
    RecordingChannel channel (2);
    auto* v = channel.start (60);
    v->finishAtNextRender = true;
    renderFrames (channel, 1);
    EXPECT_EQ (channel.getMappedVoice (60), nullptr);

    // The finished voice is taken for another note; releasing the old key leaves it alone.
    EXPECT_EQ (channel.start (62), v);
    EXPECT_EQ (channel.release (60), nullptr);
    EXPECT_TRUE (v->isPlaying());

    // The old key struck again gets a voice of its own, which renders.
    auto* again = channel.start (60);
    ASSERT_NE (again, nullptr);
    EXPECT_NE (again, v);
    const int rendersBefore = again->renders;
    renderFrames (channel, 1);
    EXPECT_EQ (again->renders, rendersBefore + 1);
}

// Stealing must not release or unmap another voice that holds the stolen voice's old note.
TEST (VoicePool, StealingLeavesAnotherVoiceOnTheSameNoteAlone)
{
    RecordingChannel channel (3);
    channel.setSustain (1.0f);

    auto* pedalHeld = channel.start (60);
    channel.release (60);
    auto* keyHeld = channel.start (60);
    channel.start (62);

    // All voices busy: the oldest, held only by the pedal, is stolen.
    auto* stolen = channel.start (64);
    EXPECT_EQ (stolen, pedalHeld);
    EXPECT_EQ (stolen->noteOffs, 1);
    EXPECT_TRUE (keyHeld->isPlaying());
    EXPECT_EQ (keyHeld->noteOffs, 0);
    EXPECT_EQ (channel.getMappedVoice (60), keyHeld);
    EXPECT_EQ (channel.getMappedVoice (64), stolen);
}

TEST (VoicePool, NotesOutsideTheMidiRangeReachNoVoice)
{
    RecordingChannel channel (2);

    for (int note : { -1, 128, 255, 100000 })
    {
        EXPECT_EQ (channel.getVoiceForNote (note), nullptr) << note;
        EXPECT_EQ (channel.releaseVoiceForNote (note), nullptr) << note;
    }
}
