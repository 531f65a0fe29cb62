#include "presets/PresetFolders.h"

#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"
#include "toolkit/ProductFolder.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// File systems cap a name at 255 bytes; the length check here only keeps absurd names out.
constexpr size_t maxFileNameCharacters = 255;

bool isSafeName (const juce::String& name, size_t maxLength)
{
    // Every byte the string holds: its UTF-8 length stops early at some malformed bytes.
    return PresetNameRule::isSafeFileName (name.toRawUTF8(), maxLength);
}

struct ScopedDescriptor
{
    explicit ScopedDescriptor (int d) : fd (d) {}
    ~ScopedDescriptor()
    {
        if (fd >= 0)
            ::close (fd);
    }
    int fd;
};

// The entry called name in folder. Not getChildFile, which takes a name starting with "~"
// for a home folder.
juce::File childOf (const juce::File& folder, const juce::String& name)
{
    return juce::File (folder.getFullPathName() + juce::File::getSeparatorString() + name);
}

// Writes the whole block to a new file and makes sure it reached the disk: JUCE's
// buffered stream does not report a short write.
bool writeWholeFile (const juce::File& file, const juce::MemoryBlock& data)
{
    {
        juce::FileOutputStream out (file, 0);

        if (! out.openedOk())
            return false;

        if (! out.write (data.getData(), data.getSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    return file.getSize() == (juce::int64) data.getSize();
}
}

PresetFolders::PresetFolders (const juce::String& name, const juce::String& group)
    : groupId (group), productName (name)
{
    resolveRoot();
}

void PresetFolders::resolveRoot()
{
    rootFolder = getProductFolder (productName);
    userBaseFolder = rootFolder;
    factoryBaseFolder = rootFolder;
}

bool PresetFolders::resolveUserPath (const juce::String& relativePath, juce::File& result) const
{
    result = userBaseFolder.getChildFile (relativePath);
    return result.getFullPathName().isNotEmpty() && result.exists();
}

bool PresetFolders::resolveFactoryPath (const juce::String& relativePath, juce::File& result) const
{
    result = factoryBaseFolder.getChildFile (relativePath);
    return result.getFullPathName().isNotEmpty() && result.exists();
}

std::unique_ptr<juce::MemoryBlock> PresetFolders::loadFile (const juce::String& path) const
{
    juce::File file;

    if (! resolveUserPath (path, file))
        return nullptr;

    return readSmallRegularFile (file);
}

std::unique_ptr<juce::MemoryBlock> PresetFolders::readSmallRegularFile (const juce::File& file)
{
    // Opened without blocking, so that a pipe or device under a preset's name cannot stall
    // the scan; its type and size are then checked on the open descriptor.
    ScopedDescriptor descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));

    if (descriptor.fd < 0)
        return nullptr;

    struct stat info;

    if (::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode) || info.st_size < 0
        || (size_t) info.st_size > PresetFileFormat::maxFileSize)
        return nullptr;

    // One byte more than allowed tells a file that grew since fstat from one that did not.
    auto block = std::make_unique<juce::MemoryBlock> (PresetFileFormat::maxFileSize + 1);
    auto* bytes = static_cast<char*> (block->getData());
    size_t total = 0;

    while (total < block->getSize())
    {
        const auto got = ::read (descriptor.fd, bytes + total, block->getSize() - total);

        if (got < 0)
            return nullptr;

        if (got == 0)
            break;

        total += (size_t) got;
    }

    if (total > PresetFileFormat::maxFileSize)
        return nullptr;

    block->setSize (total);
    return block;
}

juce::Array<juce::File> PresetFolders::listFolder (const juce::File& folder, int kind, const juce::String& wildcard)
{
    if (! folder.isDirectory())
        return {};

#if JUCE_WINDOWS
    auto entries = folder.findChildFiles (kind, false, wildcard);
#else
    // JUCE 7.0.5 writes past the end of the string it makes from a listed name that is not
    // UTF-8 (say "\x80 Pad.tavokpreset", unpacked from an archive made on Windows), so the
    // names are read here and such ones passed over: no preset name can be one.
    juce::Array<juce::File> entries;

    if (auto* directory = ::opendir (folder.getFullPathName().toRawUTF8()))
    {
        while (const auto* entry = ::readdir (directory))
        {
            const std::string_view name (entry->d_name);

            if (name == "." || name == ".." || ! PresetNameRule::isWellFormedUtf8 (name))
                continue;

            const auto file = childOf (folder, juce::String::fromUTF8 (entry->d_name));
            const int found = file.isDirectory() ? juce::File::findDirectories : juce::File::findFiles;

            if ((kind & found) != 0 && file.getFileName().matchesWildcard (wildcard, ! juce::File::areFileNamesCaseSensitive()))
                entries.add (file);
        }

        ::closedir (directory);
    }
#endif

    struct UpperCasePathOrder
    {
        static int compareElements (const juce::File& a, const juce::File& b)
        {
            return a.getFullPathName().toUpperCase().compare (b.getFullPathName().toUpperCase());
        }
    } order;

    entries.sort (order, true);
    return entries;
}

bool PresetFolders::writeFile (const juce::String& relativeFolder, const juce::String& fileName, const juce::MemoryBlock& data) const
{
    if (data.isEmpty() || ! isSafeName (fileName, maxFileNameCharacters))
        return false;

    // Every folder on the way is one plain name: no absolute path, no "..", no empty step.
    juce::StringArray folderNames;

    if (relativeFolder.isNotEmpty())
        folderNames = juce::StringArray::fromTokens (relativeFolder, "/", "");

    for (const auto& name : folderNames)
        if (! isSafeName (name, maxFileNameCharacters))
            return false;

    // The target must lie in the folder the caller named, below the user base folder.
    auto folder = userBaseFolder;

    for (const auto& name : folderNames)
        folder = childOf (folder, name);

    const auto target = childOf (folder, fileName);

    if (userBaseFolder.getFullPathName().isEmpty() || target.getParentDirectory() != folder
        || ! (folder == userBaseFolder || folder.isAChildOf (userBaseFolder)))
        return false;

    auto step = userBaseFolder;

    for (const auto& name : folderNames)
    {
        step = childOf (step, name);

        if (step.exists() && ! step.isDirectory())
        {
            std::fputs ("Invalid path (pathname is file)\n", stdout);
            std::fflush (stdout);
            return false;
        }

        if (! step.exists())
            step.createDirectory(); // a failure shows as a failed write below
    }

    if (target.isDirectory())
        return false;

    // The old file stays untouched until the new one is complete beside it; the rename
    // then replaces it in one step. The temporary name does not end in the preset
    // extension, so a leftover from a crash is never listed as a preset.
    juce::TemporaryFile temporary (target, folder.getNonexistentChildFile ("." + fileName, ".tmp", false));

    if (! writeWholeFile (temporary.getFile(), data))
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
