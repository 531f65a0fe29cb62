#include "presets/PresetFolders.h"

#include "presets/PlatformFiles.h"
#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"
#include "toolkit/ProductFolder.h"

#include <cstdio>

namespace
{
// File systems cap a name at 255 bytes; the length check here only keeps absurd names out.
constexpr size_t maxFileNameCharacters = 255;

bool isSafeName (const juce::String& name, size_t maxLength)
{
    // Every byte the string holds: its UTF-8 length stops early at some malformed bytes.
    return PresetNameRule::isSafeFileName (name.toRawUTF8(), maxLength);
}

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
    auto block = std::make_unique<juce::MemoryBlock> (PresetFileFormat::maxFileSize + 1);
    const auto size = readRegularFile (file.getFullPathName().toRawUTF8(), static_cast<char*> (block->getData()),
                                       PresetFileFormat::maxFileSize);

    if (! size.has_value())
        return nullptr;

    block->setSize (*size);
    return block;
}

juce::Array<juce::File> PresetFolders::listFolder (const juce::File& folder, int kind, const juce::String& wildcard)
{
    if (! folder.isDirectory())
        return {};

    // Names that are not UTF-8 (a preset unpacked from an archive made elsewhere may be
    // called "\x80 Pad") are passed over: none can be a preset's name, and JUCE 7.0.5 writes
    // past the end of the string it makes from some of them, so its own listing is not used.
    // Preset names are matched in any letter case.
    juce::Array<juce::File> entries;

    for (const auto& name : listFolderNames (folder.getFullPathName().toRawUTF8()))
    {
        if (! PresetNameRule::isWellFormedUtf8 (name))
            continue;

        const auto file = childOf (folder, juce::String::fromUTF8 (name.data(), (int) name.size()));
        const int found = file.isDirectory() ? juce::File::findDirectories : juce::File::findFiles;

        if ((kind & found) != 0 && file.getFileName().matchesWildcard (wildcard, true))
            entries.add (file);
    }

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

    return replaceFile (target, data);
}

bool PresetFolders::replaceFile (const juce::File& target, const juce::MemoryBlock& data)
{
    if (data.isEmpty() || target.getFullPathName().isEmpty() || target.isDirectory())
        return false;

    // The old file stays untouched until the new one is complete beside it; the rename
    // then replaces it in one step. The temporary name does not end in the preset
    // extension, so a leftover from a crash is never listed as a preset; the temporary
    // file is deleted when anything fails.
    const auto folder = target.getParentDirectory();
    juce::TemporaryFile temporary (target, folder.getNonexistentChildFile ("." + target.getFileName(), ".tmp", false));

    if (! writeWholeFile (temporary.getFile(), data))
        return false;

    return renameReplacing (temporary.getFile().getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8());
}
