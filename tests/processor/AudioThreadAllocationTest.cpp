// Counts heap allocations on the calling thread, malloc included (JUCE's buffers use it):
// by interposing glibc's allocator in this test program, or under AddressSanitizer, which
// owns the allocator, through its allocation hook.

#include "processor/TavokAudioProcessor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
    // Either check marks an AddressSanitizer build, where the sanitizer's own allocator stays in
    // place and is watched through its hooks instead of being replaced.
    #define TAVOK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
    #if __has_feature(address_sanitizer)
        #define TAVOK_ADDRESS_SANITIZER 1
    #endif
#endif

#if TAVOK_ADDRESS_SANITIZER
    #include <sanitizer/allocator_interface.h>
#else
// glibc's own entry points, so the replacements below can count a call and pass it on without
// calling themselves.
extern "C" void* __libc_malloc (size_t);
extern "C" void* __libc_calloc (size_t, size_t);
extern "C" void* __libc_realloc (void*, size_t);
#endif

namespace
{
// Per thread, so allocations made on other threads while a block runs are not counted.
thread_local bool counting = false;
thread_local int allocations = 0;

void note()
{
    if (counting)
        ++allocations;
}

// Scope guard that zeroes the count and starts counting when built, and stops when destroyed;
// build it after any setup whose allocations must not count.
struct CountAllocations
{
    CountAllocations()
    {
        allocations = 0;
        counting = true;
    }
    ~CountAllocations() { counting = false; }
};

#if TAVOK_ADDRESS_SANITIZER
void onAllocation (const volatile void*, size_t)
{
    note();
}
void onRelease (const volatile void*) {}
// Initialising a namespace-scope constant installs the hooks during static initialisation, before
// any test runs.
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);
#endif
}

#if ! TAVOK_ADDRESS_SANITIZER
extern "C" void* malloc (size_t size)
{
    note();
    return __libc_malloc (size);
}

extern "C" void* calloc (size_t count, size_t size)
{
    note();
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* pointer, size_t size)
{
    note();
    return __libc_realloc (pointer, size);
}

void* operator new (size_t size)
{
    // malloc (0) may return null, which operator new must not do; asking for one byte keeps a
    // zero-size new valid.
    if (void* p = malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Memory from the new above comes from malloc, so both deletes give it back with free.
void operator delete (void* p) noexcept { free (p); }
void operator delete (void* p, size_t) noexcept { free (p); }
#endif

TEST (AudioThreadAllocation, NoneWhileTheHostKeepsToTheBlockSizeItAnnounced)
{
    juce::ScopedJuceInitialiser_GUI juce;
    TavokAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 2048);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100), 1);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 90), 2);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, 127), 3);
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 10000), 4);
    juce::MidiBuffer none;

    {
        // The counter itself works.
        CountAllocations count;
        // The volatile pointer keeps the compiler from removing the malloc and free pair, so
        // exactly one allocation must be seen.
        void* volatile block = std::malloc (16);
        std::free (block);
        EXPECT_EQ (allocations, 1);
    }

    // The announced size, shorter sizes, one sample and zero samples. Only blocks of more than one
    // sample get the events, and their positions 0 to 4 lie inside each of those blocks.
    for (int numSamples : { 512, 100, 1, 512, 37, 0, 511 })
    {
        // Wrapping the preallocated channel data happens before the counter starts, so only
        // processBlock is measured.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, numSamples);
        CountAllocations count;
        processor.processBlock (block, numSamples > 1 ? midi : none);
        EXPECT_EQ (allocations, 0) << numSamples;
    }

    // A host that breaks its word gets a larger buffer, not a crash.
    juce::AudioBuffer<float> larger (buffer.getArrayOfWritePointers(), 2, 2048);
    processor.processBlock (larger, none);
}
