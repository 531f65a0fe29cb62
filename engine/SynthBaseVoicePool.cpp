#include "engine/SynthBaseChannel.h"

#include <algorithm>

// The voice pool: every voice is on exactly one of two intrusive lists, the free list (most
// recently freed first) and the active list (most recently started first). A note map entry
// names the voice a held key sounds on; it is cleared whenever that voice stops being the
// key's voice, so that a key never reaches a voice that has moved on.

namespace SynthBase
{
void Channel::unlink (Voice*& head, Voice* voice)
{
    if (voice->previous != nullptr)
        voice->previous->next = voice->next;
    else
        head = voice->next;

    if (voice->next != nullptr)
        voice->next->previous = voice->previous;

    voice->next = voice->previous = nullptr;
}

void Channel::pushFront (Voice*& head, Voice* voice)
{
    voice->previous = nullptr;
    voice->next = head;

    if (head != nullptr)
        head->previous = voice;

    head = voice;
}

void Channel::addVoice (Voice* voice)
{
    allVoices.push_back (voice);
    voice->isFree = 1;
    pushFront (freeHead, voice);
}

Voice* Channel::obtainVoice()
{
    if (freeHead == nullptr)
    {
        // Steal the oldest released voice, or else the oldest voice.
        Voice* chosen = nullptr;
        Voice* oldest = nullptr;

        for (Voice* v = activeHead; v != nullptr; v = v->next)
        {
            if (! v->isPlaying())
                chosen = v;

            oldest = v;
        }

        if (chosen == nullptr)
            chosen = oldest;

        if (chosen == nullptr)
            return nullptr;

        chosen->tailFramesLeft = 0;
        unlink (activeHead, chosen);
        chosen->isFree = 1;
        pushFront (freeHead, chosen);
        voiceFreed (*chosen);
    }

    Voice* voice = freeHead;
    unlink (freeHead, voice);
    voice->isFree = 0;
    pushFront (activeHead, voice);
    voiceTaken (*voice);

    const auto tail = std::find (releaseTails.begin(), releaseTails.end(), voice);

    if (tail != releaseTails.end())
        releaseTails.erase (tail);

    return voice;
}

void Channel::advanceReleaseTails()
{
    for (auto i = releaseTails.size(); i-- > 0;)
        if (--releaseTails[i]->tailFramesLeft <= 0)
            releaseTails.erase (releaseTails.begin() + (std::ptrdiff_t) i);
}

void Channel::deleteVoices()
{
    for (auto* voice : allVoices)
        delete voice;

    freeHead = activeHead = nullptr;
    allVoices.clear();
    releaseTails.clear();
    std::fill (std::begin (noteMap), std::end (noteMap), nullptr);
}

void Channel::unmapVoice (Voice* voice)
{
    if (noteMap[voice->note] == voice)
        noteMap[voice->note] = nullptr;
}

void Channel::finishVoice (Voice* voice)
{
    voice->tailFramesLeft = getReleaseTailLength();

    if (voice->tailFramesLeft > 0)
        releaseTails.push_back (voice);

    unlink (activeHead, voice);
    voice->isFree = 1;
    pushFront (freeHead, voice);
    voiceFreed (*voice);
    unmapVoice (voice);
}

//==============================================================================

Voice* Channel::getVoiceForNote (int note)
{
    if (! isMidiNote (note))
        return nullptr;

    // Legato: the newest voice, if still held, takes the new note and glides to it.
    if (isLegatoMode() && activeHead != nullptr && activeHead->isPlaying())
    {
        Voice* voice = activeHead;
        unmapVoice (voice);
        voice->note = note;
        noteMap[note] = voice;
        return voice;
    }

    // A repeated note-on for a held key reaches the same voice, unless that voice finished.
    if (Voice* mapped = noteMap[note])
    {
        if (! mapped->isFree)
            return mapped;

        noteMap[note] = nullptr;
    }

    const bool stealing = freeHead == nullptr;
    Voice* voice = obtainVoice();

    if (voice == nullptr)
        return nullptr;

    const bool wasMapped = noteMap[voice->note] == voice;

    // A stolen voice still sounding its old note is released first, so that the note-on
    // handler starts the new note on it.
    if (stealing && voice->note != note && voice->isPlaying())
    {
        if (wasMapped)
            voice->noteOff();

        if (voice->isPlaying() && voice->isSustainPedalDown())
            voice->noteOff();
    }

    if (wasMapped)
        noteMap[voice->note] = nullptr;

    voice->note = note;
    noteMap[note] = voice;
    return voice;
}

Voice* Channel::releaseVoiceForNote (int note)
{
    if (! isMidiNote (note))
        return nullptr;

    Voice* voice = noteMap[note];
    noteMap[note] = nullptr;

    // A voice on the free list has finished and may sound another note by now.
    if (voice == nullptr || voice->isFree || voice->isSustainPedalDown())
        return nullptr;

    return voice;
}

Voice* Channel::getPlayingVoice (int i)
{
    for (Voice* v = activeHead; v != nullptr; v = v->next)
        if (v->isPlaying() && i-- == 0)
            return v;

    return nullptr;
}

void Channel::setSustain (float value)
{
    sustain = value;

    if (value > 0.5f)
        return;

    for (Voice* v = activeHead; v != nullptr; v = v->next)
    {
        if (! v->isPlaying())
            continue;

        if (noteMap[v->note] == nullptr)
        {
            // Held only by the pedal.
            v->noteOff();
        }
        else
        {
            // The key is still held: older voices left on its note by the pedal go.
            for (Voice* other = activeHead; other != nullptr; other = other->next)
                if (other != v && other->note == v->note)
                    other->noteOff();
        }
    }
}
} // namespace SynthBase
