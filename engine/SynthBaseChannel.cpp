/*
 * Implements the channel's event queue, parameter access and frame rendering. A derived channel's
 * constructor calls initialise, which builds the voice pool and the parameter bank and tells the
 * instrument each parameter's starting value. MIDI bytes become noteOn, noteOff, controller and
 * pitch-wheel calls, whose events are pushed under the lock callback into eventQueue. beginBlock
 * sorts that queue into blockEvents, and renderFrame or renderFrames then perform each event at
 * its frame offset. Each frame ticks parameter ramps, performs due events, sums release tails and
 * active voices, and ends in endFrame, which clears the bank's changed marks.
 */
#include "engine/SynthBaseChannel.h"

#include "engine/SynthEventSort.h"
#include "engine/dsp/ParameterBank.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace SynthBase
{
namespace
{
// Used by the constructor when limitSampleRate rejects the requested rate.
constexpr double fallbackSampleRate = 88200.0;
// Reserved up front so that finishing voices do not make releaseTails allocate on the audio
// thread; initialise widens this to the voice count.
constexpr int reservedReleaseTails = 128;
} // namespace

// A NaN, infinite or non-positive rate gives 0 from limitSampleRate and falls back; a rate of 500
// is raised to 1000.
Channel::Channel (LockCallback callback, void* context, double rate)
    : sampleRate (limitSampleRate (rate) > 0.0 ? limitSampleRate (rate) : fallbackSampleRate),
      lockContext (context),
      lockCallback (callback)
{
    releaseTails.reserve (reservedReleaseTails);
}

Channel::~Channel()
{
    // parameters stays null until initialise runs, so a channel that was never initialised is
    // destroyed without touching a bank.
    if (parameters != nullptr)
        parameterBankDestroy (parameters);

    // The channel owns every voice added to the pool and deletes each one here.
    deleteVoices();
}

void Channel::initialise (const std::vector<Voice*>& voices)
{
    hostTempo = 0.0;
    barPhase = unknownBarPhase;
    sustain = 0.0f;
    std::fill (std::begin (noteMap), std::end (noteMap), nullptr);
    queuedCount = 0;
    blockEventCount = 0;
    nextEvent = 0;

    setSampleRate (sampleRate);
    channelCount = maxChannelCount;

    // Room for every voice, so that a finishing voice never makes the tail list allocate.
    releaseTails.reserve (std::max<size_t> (reservedReleaseTails, voices.size()));
    spanVoices.reserve (voices.size());
    spanSamples.reserve (voices.size());
    spanFinishes.reserve (voices.size());

    for (auto* voice : voices)
        addVoice (voice);

    // A negative count from the derived channel is treated as no parameters.
    const int count = std::max (0, getParameterCount());
    parameters = parameterBankCreate ((uint32_t) count, (float) sampleRate);
    // The bank visits parameters that rest on their targets only while idle work is not skipped.
    parameterBankSetVisitResting (parameters, ! idleWorkSkipped);

    for (int i = 0; i < count; ++i)
    {
        const ParameterInfo info = getParameterInfo (i);
        parameterBankInitParameter (parameters, (uint32_t) i, info.name, info.curve,
                                    info.defaultValue, info.minimum, info.maximum);
        // Each parameter's starting current value is passed to the instrument before the first
        // block, so its state matches the defaults.
        parameterValueChanged (i, parameters->entries[i].currentValue);
    }
}

// For example, 2000000 becomes 1536000 and 500 becomes 1000, while 0, NaN or infinity gives 0,
// which callers treat as "ignore".
double Channel::limitSampleRate (double rate)
{
    if (! std::isfinite (rate) || rate <= 0.0)
        return 0.0;

    return std::clamp (rate, minimumSampleRate, maximumSampleRate);
}

//==============================================================================
// MIDI

void Channel::handleMidiMessage (uint8_t status, uint8_t data1, uint8_t data2, int frameOffset, bool alreadyLocked)
{
    // Data bytes carry 7 bits; anything larger is not MIDI and must not index a note table.
    if (data1 >= 128 || data2 >= 128)
        return;

    // The low nibble of the status is the MIDI channel and the high nibble selects the message
    // kind.
    const int midiChannel = status & 0x0f;

    switch (status >> 4)
    {
        case 0x8:
            noteOff (midiChannel, data1, (float) data2 / 127.0f, frameOffset, alreadyLocked);
            break;

        case 0x9:
            // A note-on with velocity 0 is taken as a note-off with a release velocity of 1.
            if (data2 == 0)
                noteOff (midiChannel, data1, 1.0f, frameOffset, alreadyLocked);
            else
                noteOn (midiChannel, data1, (float) data2 / 127.0f, frameOffset, alreadyLocked);
            break;

        case 0xb:
            controllerMoved (midiChannel, data1, (float) data2 / 127.0f, frameOffset, alreadyLocked);
            break;

        case 0xe:
            // The 14-bit value has data1 as its low 7 bits and data2 as its high 7 bits, mapped
            // linearly from 0..16383 to -1..1. The centre, data1 0 and data2 64, gives 8192 /
            // 16383 * 2 - 1, which is about 0.00006.
            pitchWheelMoved (midiChannel, (float) (data1 + 128 * data2) / 16383.0f * 2.0f - 1.0f,
                             frameOffset, alreadyLocked);
            break;

        default:
            break;
    }
}

//==============================================================================
// Event queue

void Channel::enterLock (bool alreadyLocked)
{
    // With alreadyLocked set the caller already holds the lock; with no callback there is no
    // locking at all.
    if (! alreadyLocked && lockCallback != nullptr)
        lockCallback (true, lockContext);
}

void Channel::leaveLock (bool alreadyLocked)
{
    if (! alreadyLocked && lockCallback != nullptr)
        lockCallback (false, lockContext);
}

void Channel::pushEvent (const SynthEvent& event, bool alreadyLocked)
{
    enterLock (alreadyLocked);

    // Once eventCapacity events are queued, further events are dropped without notice until
    // beginBlock empties the queue.
    if (queuedCount < eventCapacity)
        eventQueue[queuedCount++] = event;

    leaveLock (alreadyLocked);
}

void Channel::postEvent (const SynthEvent& event)
{
    pushEvent (event, false);
}

void Channel::performEvents (int lastFrame)
{
    // blockEvents is sorted by offset, so the loop stops at the first later event; nextEvent keeps
    // its place across calls within a block.
    while (nextEvent < blockEventCount && blockEvents[nextEvent].frameOffset <= lastFrame)
        handleEvent (blockEvents[nextEvent++]);
}

void Channel::beginBlock()
{
    // Events whose offsets lay beyond the last frame of the block just rendered are
    // performed now, at its end, rather than lost.
    performEvents (INT_MAX);

    uint32_t changedCount = 0;
    // Each index the bank reports as changed has its current value passed to the instrument before
    // this block's events are performed.
    const uint32_t* changed = parameterBankTakeChanged (parameters, changedCount);

    for (uint32_t i = 0; i < changedCount; ++i)
        parameterValueChanged ((int) changed[i], parameters->entries[changed[i]].currentValue);

    // The count is read inside the lock too: other threads may be pushing.
    enterLock (false);

    if (queuedCount > 0)
    {
        // performEvents reads only blockEvents, so the sorted result is copied there unless the
        // sort already wrote it in place.
        const SynthEvent* sorted = sortEventsByOffset (eventQueue, blockEvents, queuedCount);

        if (sorted != blockEvents)
            std::memcpy (blockEvents, sorted, sizeof (SynthEvent) * (size_t) queuedCount);
    }

    // The counts are handed over while the lock is still held, so a push from another thread lands
    // either in this block or the next, never in neither.
    blockEventCount = queuedCount;
    queuedCount = 0;
    leaveLock (false);

    nextEvent = 0;
}

//==============================================================================
// Parameters

bool Channel::isParameterIndex (int index) const
{
    // Until initialise creates the bank, every index counts as invalid.
    return parameters != nullptr && index >= 0 && (uint32_t) index < parameters->count;
}

void Channel::setParameterTarget (int index, float normalised, double rampSeconds)
{
    applyParameterTarget (index, normalised, rampSeconds);
}

void Channel::setParameterTargets (const float* normalised, int count, double rampSeconds)
{
    // Calls go through the virtual setParameterTarget, so an override sees every index.
    for (int i = 0; i < count; ++i)
        setParameterTarget (i, normalised[i], rampSeconds);
}

void Channel::applyParameterTargets (const float* normalised, int count, double rampSeconds)
{
    // Most of them repeat where their parameter rests: those only get their mark.
    const float seconds = std::isfinite (rampSeconds) ? (float) rampSeconds : 0.0f;
    // Indices beyond the bank's size are ignored.
    const int known = parameters != nullptr ? std::min (count, (int) parameters->count) : 0;

    for (int i = 0; i < known; ++i)
    {
        const float value = normalised[i];

        // A value outside 0..1, a NaN or a discrete parameter goes through applyParameterTarget,
        // which clamps, ignores or jumps as needed.
        if (value >= 0.0f && value <= 1.0f && parameterBankIsContinuous (parameters, (uint32_t) i)
            && parameterBankIsRestingOn (parameters, (uint32_t) i, value, seconds))
            parameterBankMarkChanged (parameters, (uint32_t) i);
        else
            applyParameterTarget (i, value, rampSeconds);
    }
}

inline void Channel::applyParameterTarget (int index, float normalised, double rampSeconds)
{
    if (! isParameterIndex (index) || ! std::isfinite (normalised))
        return;

    // For example, 1.3 becomes 1.
    normalised = std::clamp (normalised, 0.0f, 1.0f);

    if (! parameterBankIsContinuous (parameters, (uint32_t) index))
    {
        // Discrete parameters jump to the target without a ramp.
        parameterBankSetTarget (parameters, (uint32_t) index, normalised, false);
        return;
    }

    // A ramp time that is not a number ends the ramp at once, like a zero one.
    const float seconds = std::isfinite (rampSeconds) ? (float) rampSeconds : 0.0f;

    // The host repeats every target at every block: one repeated over a ramp of the same
    // length, for a parameter at rest, would leave every value as it is.
    if (parameterBankIsRestingOn (parameters, (uint32_t) index, normalised, seconds))
    {
        parameterBankMarkChanged (parameters, (uint32_t) index);
        return;
    }

    // The ramp length is set before the target, so the new ramp runs over it.
    parameterBankEnableRamp (parameters, (uint32_t) index, seconds);
    parameterBankSetTarget (parameters, (uint32_t) index, normalised, true);
    parameterBankMarkChanged (parameters, (uint32_t) index);
}

void Channel::setParameterNow (int index, float normalised)
{
    if (! isParameterIndex (index) || ! std::isfinite (normalised))
        return;

    // Jumps to the target with no ramp and marks the parameter so its new value is reported.
    parameterBankSetTarget (parameters, (uint32_t) index, std::clamp (normalised, 0.0f, 1.0f), false);
    parameterBankMarkChanged (parameters, (uint32_t) index);
}

void Channel::setPlainParameterTarget (int index, ParameterValue plain, double rampSeconds)
{
    // The plain value is converted with that entry's own range and curve.
    if (isParameterIndex (index))
        setParameterTarget (index, parameterToNormalised (parameters->entries[index], plain), rampSeconds);
}

void Channel::setPlainParameterNow (int index, ParameterValue plain)
{
    if (isParameterIndex (index))
        setParameterNow (index, parameterToNormalised (parameters->entries[index], plain));
}

float Channel::getParameterNormalised (int index, bool current) const
{
    if (! isParameterIndex (index))
        return 0.0f;

    // The current value is converted back to normalised; otherwise the stored normalised target is
    // returned.
    if (current)
        return parameterToNormalised (parameters->entries[index], getParameterCurrentValue (index));

    return getParameterTarget (index);
}

float Channel::getParameterTarget (int index) const
{
    return isParameterIndex (index) ? parameters->entries[index].targetNormalised : 0.0f;
}

ParameterValue Channel::getParameterTargetValue (int index) const
{
    return isParameterIndex (index) ? parameters->entries[index].targetValue : parameterValueInt (0);
}

ParameterValue Channel::getParameterCurrentValue (int index) const
{
    return isParameterIndex (index) ? parameters->entries[index].currentValue : parameterValueInt (0);
}

//==============================================================================
// Frames

void Channel::setIdleWorkSkipped (bool skipped)
{
    // Stored even before initialise, which hands it to the bank when the bank is created.
    idleWorkSkipped = skipped;

    if (parameters != nullptr)
        parameterBankSetVisitResting (parameters, ! skipped);
}

void Channel::endFrame (float*)
{
    // The base's closing step clears the changed marks at the end of every frame.
    parameterBankClearChanged (parameters);
}

void Channel::setSampleRate (double rate)
{
    rate = limitSampleRate (rate);

    // An unchanged rate returns early, leaving the bank untouched.
    if (rate <= 0.0 || rate == sampleRate)
        return;

    sampleRate = rate;

    if (parameters != nullptr)
        parameterBankSetSampleRate (parameters, (float) rate);
}

int Channel::countSilentFrames (int frameIndex, int limit) const
{
    // Silence is promised only when skipping is on, no voice or tail sounds, and the instrument
    // says its processing turns zeros into zeros.
    if (! idleWorkSkipped || limit <= 0 || anyVoiceSounds() || ! holdsOnlySilence())
        return 0;

    // The stretch stops before the next pending event: at frame 10 with the next event at 25 and a
    // limit of 64, the result is 15.
    if (nextEvent < blockEventCount)
        limit = std::min (limit, blockEvents[nextEvent].frameOffset - frameIndex);

    return std::max (0, limit);
}

void Channel::skipSilentFrames (int count)
{
    // Frame by frame while a parameter moves, then all the rest at once.
    for (; count > 0 && ! parameterBankIsResting (parameters); --count)
    {
        // While a parameter still moves, each frame is ticked and skipped singly, as renderFrame
        // would tick it.
        parameterBankTick (parameters);
        skipSilentEndFrames (1);
    }

    // Once every parameter rests, the remaining frames are skipped in a single call.
    if (count > 0)
        skipSilentEndFrames (count);

    // Clears the changed marks, as endFrame would have done after each skipped frame.
    parameterBankClearChanged (parameters);
}

bool Channel::renderFrames (int first, int count, float* left, float* right, const BarClock& bar)
{
    const int end = first + count;
    bool allSilent = true;

    for (int i = first; i < end;)
    {
        if (const int silent = countSilentFrames (i, end - i); silent > 0)
        {
            // barPhase is left at the last skipped frame's phase, as frame-by-frame rendering
            // would leave it.
            barPhase = bar.phaseAt (i + silent - 1);
            skipSilentFrames (silent);

            // Only a run covering the whole requested range leaves left and right unwritten; the
            // true return tells the caller so.
            if (silent < count)
            {
                std::fill (left + i, left + i + silent, 0.0f);
                std::fill (right + i, right + i + silent, 0.0f);
            }

            i += silent;
            continue;
        }

        allSilent = false;
        barPhase = bar.phaseAt (i);

        // A stretch without events while the parameters rest, in one go: this frame's ramps
        // (none move) and events first, as renderFrame does.
        if (rendersSpans() && parameterBankIsResting (parameters))
        {
            // The span's first frame gets its tick and due events here, as renderFrame would give
            // them, before renderSpan runs.
            parameterBankTick (parameters);
            performEvents (i);

            int span = end - i;

            // performEvents has just handled every event at or before frame i, so the span ends at
            // the next event; the floor of 1 guarantees progress.
            if (nextEvent < blockEventCount)
                span = std::max (1, std::min (span, blockEvents[nextEvent].frameOffset - i));

            i += renderSpan (i, span, left + i, right + i, bar);
            continue;
        }

        // Zeroed because renderFrame adds into the frame; only its first two channels are copied
        // out.
        float frame[maxChannelCount] = {};
        renderFrame (i, frame);
        left[i] = frame[0];
        right[i] = frame[1];
        ++i;
    }

    return allSilent;
}

void Channel::sumVoiceSpan (int frames, float* sum, bool* idle)
{
    spanVoices.clear();
    spanSamples.clear();
    spanFinishes.clear();
    bool anyFinish = false;

    for (Voice* voice = activeHead; voice != nullptr; voice = voice->next)
    {
        // finishedAt starts at frames, meaning "does not finish here", and voiceSpanSamples lowers
        // it for a voice that finishes.
        int finishedAt = frames;
        spanVoices.push_back (voice);
        spanSamples.push_back (voiceSpanSamples (*voice, finishedAt));
        spanFinishes.push_back (finishedAt);
        anyFinish = anyFinish || finishedAt < frames;
    }

    const auto voices = spanVoices.size();

    // The usual case, without tails or finishes, frame by frame in the same order of sums.
    if (releaseTails.empty() && ! anyFinish)
    {
        std::fill (sum, sum + frames, 0.0f);

        for (size_t k = 0; k < voices; ++k)
            for (int t = 0; t < frames; ++t)
                sum[t] += spanSamples[k][t];

        // With no tails and no finishes, the frames are idle exactly when there are no active
        // voices.
        std::fill (idle, idle + frames, voices == 0);
        return;
    }

    float voiceFrame[maxChannelCount] = {};

    for (int t = 0; t < frames; ++t)
    {
        // Tails advance each frame before they are summed, in renderFrame's order.
        advanceReleaseTails();
        float x = 0.0f;

        for (auto* voice : releaseTails)
        {
            voice->renderTail (channelCount, voiceFrame);
            // Only channel 0 is summed because span voices are mono.
            x += voiceFrame[0];
        }

        for (size_t k = 0; k < voices; ++k)
        {
            if (t > spanFinishes[k])
                continue;

            x += spanSamples[k][t];

            // The voice leaves for the free list, and for the tails if it has one, after its last
            // frame is counted, so its tail plays from the next frame.
            if (t == spanFinishes[k])
                finishVoice (spanVoices[k]);
        }

        sum[t] = x;
        // Reflects the finishes and tail expiries of this frame.
        idle[t] = ! anyVoiceSounds();
    }
}

void Channel::renderFrame (int frameIndex, float* frame)
{
    // The order is ramps, due events, beginFrame, tails and then voices; renderFrames and
    // renderSpan rely on it.
    parameterBankTick (parameters);
    performEvents (frameIndex);
    beginFrame();

    // Counts down every tail and drops the ones that have run out before any is rendered.
    advanceReleaseTails();

    float voiceFrame[maxChannelCount] = {};

    for (auto* voice : releaseTails)
    {
        voice->renderTail (channelCount, voiceFrame);

        for (int c = 0; c < channelCount; ++c)
            frame[c] += voiceFrame[c];
    }

    // Newest to oldest; a voice that finishes leaves the list as it is passed.
    for (Voice* voice = activeHead; voice != nullptr;)
    {
        // The next voice is saved first because finishVoice moves this voice onto the free list,
        // rewriting its next pointer.
        Voice* const following = voice->next;
        const bool finished = voice->render (channelCount, voiceFrame);

        for (int c = 0; c < channelCount; ++c)
            frame[c] += voiceFrame[c];

        if (finished)
            finishVoice (voice);

        voice = following;
    }

    endFrame (frame);
}
} // namespace SynthBase
