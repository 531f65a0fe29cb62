#pragma once

#include "toolkit/archive/AssetArchiveIndex.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <string>

// The installed file from which the editor's pictures and fonts are read: an index of
// named entries followed by their plain PNG and TrueType bytes. The editor owns one and
// opens it on construction; widgets use it only while being set up.
//
// The file is data a user's machine can damage. A missing, unreadable or damaged archive
// gives an archive without entries, and a damaged entry is a missing one: nothing here
// throws, reads outside the file or uses bytes it did not read. Message thread only.
class AssetArchive
{
public:
    // Opens the archive and reads its index. Never fails outwardly.
    explicit AssetArchive (const juce::File& archiveFile);
    ~AssetArchive();

    // The entry's bytes, owned by the archive and valid until releaseEntry of that name or
    // the archive's destruction; the same pointer on every call until then. A missing
    // entry gives null and size 0, and is not cached.
    const void* getEntry (const char* name, int& size);

    // Frees the cached bytes of the entry; a later getEntry reads it from the file again.
    // A name that is not cached is ignored.
    void releaseEntry (const char* name);

    // How many times something was asked for and could not be given: an entry missing (or
    // the whole archive unreadable), or, through the loaders below, bytes that are not a
    // usable picture or font. The editor tells the user when its artwork could not be read.
    int getUnreadableCount() const noexcept { return unreadableCount; }
    void noteUnreadable() noexcept { ++unreadableCount; }

private:
    struct CachedEntry
    {
        uint8_t* data = nullptr;
        int size = 0;
    };

    std::unique_ptr<juce::FileInputStream> stream;
    AssetArchiveIndex index;
    // Keyed by the name's bytes, exactly as the index compares them.
    std::map<std::string, CachedEntry> cache;
    int unreadableCount = 0;

    JUCE_DECLARE_NON_COPYABLE (AssetArchive)
};

// Decodes a PNG entry and releases its bytes. A missing entry, or one that is not a PNG
// that decodes completely, gives a null image.
juce::Image loadImageFromArchive (AssetArchive& archive, const char* name);

// A font on a typeface made from a TrueType entry, whose bytes stay cached until the
// archive is destroyed. A missing entry, or one that is not a usable font, gives a
// default-constructed juce::Font.
juce::Font loadFontFromArchive (AssetArchive& archive, const char* name);
