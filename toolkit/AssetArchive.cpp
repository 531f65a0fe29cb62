/*
 * Reads named entries from an archive file through FileStreamSource, which turns a
 * juce::FileInputStream into positioned reads for the index and for readAssetEntry. The
 * constructor keeps the stream only after the index has been read from it. getEntry caches each
 * entry's bytes by name until releaseEntry or destruction. The image loader always pairs getEntry
 * with releaseEntry, while the font loader keeps the bytes for its typeface. Every failure is
 * counted through noteUnreadable.
 */
#include "toolkit/AssetArchive.h"

#include "toolkit/archive/AssetDataChecks.h"

#include <climits>

namespace
{
class FileStreamSource final : public AssetArchiveSource
{
public:
    explicit FileStreamSource (juce::FileInputStream& s) : stream (s) {}

    int64_t getLength() override { return stream.getTotalLength(); }

    bool readAt (int64_t position, void* dest, size_t count) override
    {
        // A failed seek returns false before anything is written into dest.
        if (! stream.setPosition (position))
            return false;

        auto* out = static_cast<char*> (dest);

        while (count > 0)
        {
            // read takes an int, so a larger request is split into chunks of at most INT_MAX
            // bytes. For example, 3,000,000,000 bytes is read as 2,147,483,647 and then
            // 852,516,353.
            const auto got = stream.read (out, (int) std::min (count, (size_t) INT_MAX));

            // A short file gives 0 and an error gives a negative count. Either one returns false
            // rather than reporting a partly filled dest as read.
            if (got <= 0)
                return false;

            out += got;
            count -= (size_t) got;
        }

        return true;
    }

private:
    juce::FileInputStream& stream;
};
}

AssetArchive::AssetArchive (const juce::File& archiveFile)
{
    // An empty path or a missing file leaves stream null and the index empty, so every later
    // getEntry is counted as unreadable.
    if (archiveFile.getFullPathName().isEmpty() || ! archiveFile.exists())
        return;

    try
    {
        auto fileStream = std::make_unique<juce::FileInputStream> (archiveFile);

        if (fileStream->failedToOpen())
            return;

        FileStreamSource source (*fileStream);
        index.read (source);
        // The stream is kept only once index.read has returned. If a bad_alloc is thrown first,
        // fileStream is destroyed with its scope.
        stream = std::move (fileStream);
    }
    catch (const std::bad_alloc&)
    {
        // Out of memory while opening: the editor goes on without pictures and fonts.
        index = {};
        stream.reset();
    }
}

AssetArchive::~AssetArchive()
{
    // Each block became the archive's own through data.release() in getEntry, so it is freed here
    // with delete[].
    for (auto& [name, entry] : cache)
        delete[] entry.data;
}

const void* AssetArchive::getEntry (const char* name, int& size)
{
    size = 0;

    if (name == nullptr)
        return nullptr;

    // Not a juce::String: JUCE 7.0.5 writes past the end of one made from bytes that are
    // not UTF-8, and could take two different names for one.
    const std::string key (name);

    // A cached name returns the same pointer and size as its first read, without touching the
    // file.
    if (const auto cached = cache.find (key); cached != cache.end())
    {
        size = cached->second.size;
        return cached->second.data;
    }

    // Nothing is cached on this path, so asking again for the same name counts again.
    if (stream == nullptr || ! index.hasIndex())
    {
        noteUnreadable();
        return nullptr;
    }

    FileStreamSource source (*stream);
    int entrySize = 0;
    auto data = readAssetEntry (source, index, name, entrySize);

    if (data == nullptr)
    {
        noteUnreadable();
        return nullptr;
    }

    // The map takes the raw pointer while data still owns it, and ownership passes on the return.
    // Only entries that were read successfully ever reach the cache.
    cache[key] = { data.get(), entrySize };
    size = entrySize;
    return data.release();
}

void AssetArchive::releaseEntry (const char* name)
{
    if (name == nullptr)
        return;

    // The const char* becomes a std::string key, the same form that getEntry stored.
    const auto cached = cache.find (name);

    if (cached == cache.end())
        return;

    delete[] cached->second.data;
    cache.erase (cached);
}

juce::Image loadImageFromArchive (AssetArchive& archive, const char* name)
{
    int size = 0;
    const auto* data = archive.getEntry (name, size);
    juce::Image image;

    // Bytes reach the decoder only after isCompletePng accepts them.
    if (data != nullptr && isCompletePng (data, (size_t) size))
        image = juce::ImageFileFormat::loadFrom (data, (size_t) size);

    // A rejected check and a failed decode each count once here. A missing entry gives null data
    // and was already counted inside getEntry.
    if (data != nullptr && ! image.isValid())
        archive.noteUnreadable();

    // Released on success and on failure alike, so a picture's bytes are held only while it is
    // decoded.
    archive.releaseEntry (name);
    return image;
}

juce::Font loadFontFromArchive (AssetArchive& archive, const char* name)
{
    int size = 0;
    const auto* data = archive.getEntry (name, size);

    if (data == nullptr)
        return {};

    if (! isUsableFont (data, (size_t) size))
    {
        // Unusable bytes are a missing entry, and missing entries are not kept.
        archive.noteUnreadable();
        archive.releaseEntry (name);
        return {};
    }

    // On success nothing is released, so a later call for the same name gets the cached pointer
    // back without reading the file.
    return juce::Font (juce::Typeface::createSystemTypefaceFor (data, (size_t) size));
}
