#pragma once

#include "presets/PresetFileFormat.h"
#include "presets/PresetLibrary.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/ProductFolder.h"

#include <juce_core/juce_core.h>

#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#ifndef _WIN32
    #include <sys/resource.h>
#endif

// A temporary folder that stands in for the user's data folder: TAVOK_DATA_DIR points
// into it while the object lives (and gets its old value back afterwards), so no test
// ever touches the real product folder.
class PresetTestFolder
{
    ScopedTemporaryFolder temporary;

public:
    PresetTestFolder()
    {
        environment.set ("TAVOK_DATA_DIR", base.getChildFile ("data").getFullPathName().toRawUTF8());
        product = getProductFolder ("Tavok");
    }

    juce::File factory (const juce::String& bankFolder) const
    {
        return product.getChildFile ("Factory Presets").getChildFile (bankFolder);
    }

    juce::File user() const { return product.getChildFile ("User Presets"); }

    // Writes a file, creating its folders.
    static void write (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.getData(), bytes.getSize());
    }

    // Every file and folder below root, with each file's bytes: two equal snapshots mean
    // nothing was created, changed or removed.
    static std::map<juce::String, juce::String> snapshot (const juce::File& root)
    {
        std::map<juce::String, juce::String> entries;

        for (const auto& entry : root.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
        {
            const auto key = entry.getRelativePathFrom (root);
            juce::MemoryBlock bytes;

            if (! entry.isDirectory())
                entry.loadFileAsData (bytes);

            entries[key] = entry.isDirectory() ? juce::String ("folder") : "file " + bytes.toBase64Encoding();
        }

        return entries;
    }

    const juce::File base = temporary.folder;
    juce::File product;

private:
    ScopedEnvironment environment;
};

// A library over the folders a test set up, built as the processor builds it; a state
// size of -1 accepts a bare state block of any size.
inline std::unique_ptr<PresetLibrary> makeTestLibrary (int stateSize = 220)
{
    // The library keeps these by reference, as it keeps the processor's own.
    static const juce::String extension ("tavokpreset"), groupId ("com.morvalden.tavok");
    return std::make_unique<PresetLibrary> (extension, stateSize, groupId, "Factory Presets", "User Presets");
}

// A state block holding the given values.
inline juce::MemoryBlock makeState (const std::vector<float>& values)
{
    juce::MemoryBlock block;

    for (auto value : values)
    {
        uint32_t bits;
        std::memcpy (&bits, &value, sizeof (bits));
        uint8_t bytes[4];
        PresetFileFormat::writeWord (bytes, bits);
        block.append (bytes, 4);
    }

    return block;
}

// A state block of 55 values, each equal to value.
inline juce::MemoryBlock makeState (float value)
{
    return makeState (std::vector<float> (55, value));
}

// The value at index of a state block, read back as makeState stores it.
inline float valueInState (const void* state, size_t index)
{
    const auto bits = PresetFileFormat::readWord (static_cast<const uint8_t*> (state) + 4 * index);
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

// A preset file: the header and a state block of 55 equal values.
inline juce::MemoryBlock makePresetFile (float value)
{
    auto state = makeState (value);
    uint8_t header[PresetFileFormat::headerSize];
    PresetFileFormat::writeHeader (header, state.getSize(), PresetFileFormat::headerVersion);
    state.insert (header, sizeof (header), 0);
    return state;
}

#ifndef _WIN32
// Lets this process write no file larger than limit bytes while it lives, the way a full
// disk would; it stops root too, which file modes do not.
struct ScopedFileSizeLimit
{
    explicit ScopedFileSizeLimit (rlim_t limit)
    {
        getrlimit (RLIMIT_FSIZE, &saved);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        lowered.rlim_cur = limit;
        setrlimit (RLIMIT_FSIZE, &lowered);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &saved);
        std::signal (SIGXFSZ, previousHandler);
    }

    rlimit saved {};
    void (*previousHandler) (int) = nullptr;
};
#endif
