#include "presets/PresetFolders.h"

#include "presets/PlatformFiles.h"
#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"
#include "toolkit/ProductFolder.h"

#include <algorithm>
#include <cstdio>

namespace
{
bool isSafeName (const juce::String& name)
{
    // Every byte the string holds: its UTF-8 length stops early at some malformed bytes.
    return PresetNameRule::checkFileName (name.toRawUTF8(), PresetFolders::maxFileNameUnits,
                                          PresetFolders::maxFileNameUnits)
               .problem
           == PresetNameRule::NameProblem::none;
}

// The units the file system counts in a text (see PresetNameRule::fileSystemUnits).
size_t unitsOf (const juce::String& text)
{
    size_t units = 0;

    for (auto c : text)
        units += PresetNameRule::fileSystemUnits ((int32_t) c);

    return units;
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

// The entries of a folder whose names are UTF-8, in no particular order. The others (a
// preset unpacked from an archive made elsewhere may be called "\x80 Pad") are passed over:
// none can be a preset's name, and JUCE 7.0.5 writes past the end of the string it makes
// from some of them, so its own listing is not used.
juce::Array<juce::File> entriesWithTextNames (const juce::File& folder)
{
    juce::Array<juce::File> entries;

    for (const auto& name : listFolderNames (folder.getFullPathName().toRawUTF8()))
        if (PresetNameRule::isWellFormedUtf8 (name))
            entries.add (childOf (folder, juce::String::fromUTF8 (name.data(), (int) name.size())));

    return entries;
}

// A temporary file beside the target, named after it: ".<name>.tmp", or ".<name>-2.tmp"
// up to "-99" while those exist. The name does not end in the preset extension, so a
// leftover from a crash is never listed as a preset. Nothing when all are taken.
juce::File temporaryFileFor (const juce::File& target)
{
    const auto folder = target.getParentDirectory();

    for (int n = 1; n <= PresetFolders::maxTemporaryNumber; ++n)
    {
        const auto name = "." + target.getFileName() + (n == 1 ? juce::String() : "-" + juce::String (n)) + ".tmp";
        const auto candidate = childOf (folder, name);

        if (! candidate.exists())
            return candidate;
    }

    return {};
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

    // Preset names are matched in any letter case.
    juce::Array<juce::File> entries;

    for (const auto& file : entriesWithTextNames (folder))
    {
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

juce::File PresetFolders::findFileIgnoringCase (const juce::File& folder, const juce::String& fileName)
{
    if (! folder.isDirectory())
        return {};

    const auto exact = childOf (folder, fileName);

    if (exact.existsAsFile())
        return exact;

    for (const auto& file : entriesWithTextNames (folder))
        if (file.getFileName().equalsIgnoreCase (fileName) && file.existsAsFile())
            return file;

    return {};
}

size_t PresetFolders::maxNameUnits (const juce::String& relativeFolder, const juce::String& extension) const
{
    // The longest name written for a preset is its temporary file: "." + name + "." +
    // extension + "-99" + ".tmp".
    const auto overhead = unitsOf ("." + juce::String (maxTemporaryNumber) + "-.tmp." + extension);
    auto limit = maxFileNameUnits > overhead ? maxFileNameUnits - overhead : 0;

#ifdef _WIN32
    // Windows takes paths of at most 259 units unless the host opted into longer ones.
    constexpr size_t maxPathUnits = 259;
    const auto folderUnits = unitsOf (userBaseFolder.getChildFile (relativeFolder).getFullPathName()) + 1;
    limit = std::min (limit, maxPathUnits > folderUnits + overhead ? maxPathUnits - folderUnits - overhead : 0);
#else
    juce::ignoreUnused (relativeFolder);
#endif

    return limit;
}

bool PresetFolders::writeFile (const juce::String& relativeFolder, const juce::String& fileName, const juce::MemoryBlock& data,
                               bool replaceExisting) const
{
    if (data.isEmpty() || ! isSafeName (fileName))
        return false;

    // Every folder on the way is one plain name: no absolute path, no "..", no empty step.
    juce::StringArray folderNames;

    if (relativeFolder.isNotEmpty())
        folderNames = juce::StringArray::fromTokens (relativeFolder, "/", "");

    for (const auto& name : folderNames)
        if (! isSafeName (name))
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

    return replaceExisting ? replaceFile (target, data) : createFile (target, data);
}

bool PresetFolders::replaceFile (const juce::File& target, const juce::MemoryBlock& data)
{
    return placeFile (target, data, true);
}

bool PresetFolders::createFile (const juce::File& target, const juce::MemoryBlock& data)
{
    return placeFile (target, data, false);
}

bool PresetFolders::placeFile (const juce::File& target, const juce::MemoryBlock& data, bool replaceExisting)
{
    if (data.isEmpty() || target.getFullPathName().isEmpty() || target.isDirectory())
        return false;

    // The old file stays untouched until the new one is complete beside it; the rename
    // then puts it in place in one step. The temporary file is deleted when anything fails.
    const auto temporaryFile = temporaryFileFor (target);

    if (temporaryFile == juce::File())
        return false;

    juce::TemporaryFile temporary (target, temporaryFile);

    if (! writeWholeFile (temporary.getFile(), data))
        return false;

    const auto from = temporary.getFile().getFullPathName(), to = target.getFullPathName();
    return replaceExisting ? renameReplacing (from.toRawUTF8(), to.toRawUTF8())
                           : renameWithoutReplacing (from.toRawUTF8(), to.toRawUTF8());
}
