// The preset library under any file: the check that decides whether a file is a preset,
// the payload it takes from one, and the import of a picked file into the user bank under
// any name. Input: a byte n, then n bytes of the name to save under (UTF-8 or not), then
// the file's bytes.
//
// Whatever the input, nothing outside the temporary user folder changes; inside it, a
// save that reports success leaves exactly its one file more (or a changed one), which
// reads back as the payload it was given, and a refused save leaves the folder as it was.

#include "presets/PresetFileFormat.h"
#include "presets/PresetFolders.h"
#include "presets/PresetLibrary.h"
#include "tests/fuzz/FuzzInput.h"

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace
{
const juce::String extension (PresetFileFormat::fileExtension);
const juce::String groupId ("com.morvalden.tavok.shared");
constexpr int stateSize = 220;

juce::File root, product, userFolder, picked;
std::map<juce::String, juce::String> outsideBefore;

juce::MemoryBlock presetFile (uint8_t fill)
{
    juce::MemoryBlock block (PresetFileFormat::headerSize + stateSize);
    auto* bytes = static_cast<uint8_t*> (block.getData());
    std::memset (bytes, fill, block.getSize());
    PresetFileFormat::writeHeader (bytes, stateSize, PresetFileFormat::headerVersion);
    return block;
}

// Every file and folder below folder but those below the skipped ones, with each file's
// bytes: two equal snapshots mean nothing there was created, changed or removed.
std::map<juce::String, juce::String> snapshot (const juce::File& folder, const juce::Array<juce::File>& skipped)
{
    std::map<juce::String, juce::String> entries;

    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
    {
        bool skip = false;

        for (const auto& s : skipped)
            skip = skip || entry == s || entry.isAChildOf (s);

        if (skip)
            continue;

        juce::MemoryBlock bytes;

        if (! entry.isDirectory())
            entry.loadFileAsData (bytes);

        entries[entry.getRelativePathFrom (folder)] = entry.isDirectory() ? juce::String ("folder") : bytes.toBase64Encoding();
    }

    return entries;
}

// The user folder as every input finds it: one preset of the user's own.
void resetUserFolder()
{
    userFolder.deleteRecursively();
    userFolder.createDirectory();
    userFolder.getChildFile ("Keep." + extension).replaceWithData (presetFile (0x3e).getData(), PresetFileFormat::headerSize + stateSize);
}

// The whole file, an empty one too (juce::File::replaceWithData deletes the file instead).
bool writeFile (const juce::File& file, const uint8_t* bytes, size_t size)
{
    juce::FileOutputStream out (file);
    return out.openedOk() && out.setPosition (0) && out.truncate().wasOk() && out.write (bytes, size);
}

bool sameBytes (const juce::MemoryBlock& a, const uint8_t* b, size_t size)
{
    return a.getSize() == size && (size == 0 || std::memcmp (a.getData(), b, size) == 0);
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static char folder[] = "/tmp/tavok-fuzz-presets-XXXXXX";

    if (mkdtemp (folder) == nullptr)
        std::abort();

    // The product folder with a factory bank, the user folder, a folder beside them and a
    // file above them: whatever is not the user folder must stay as it is.
    root = juce::File (folder);
    product = root.getChildFile ("data");
    userFolder = product.getChildFile ("User Presets");
    picked = root.getChildFile ("import").getChildFile ("picked." + extension);
    setenv ("TAVOK_DATA_DIR", product.getFullPathName().toRawUTF8(), 1);

    const auto factory = product.getChildFile ("Factory Presets").getChildFile ("01_BANK");
    factory.createDirectory();
    factory.getChildFile ("001_ONE." + extension).replaceWithData (presetFile (0x3f).getData(), PresetFileFormat::headerSize + stateSize);
    product.getChildFile ("appdata").createDirectory();
    root.getChildFile ("outside.txt").replaceWithText ("not a preset");
    picked.getParentDirectory().createDirectory();
    resetUserFolder();

    outsideBefore = snapshot (root, { userFolder, picked.getParentDirectory() });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzInput in (data, size);
    char nameBytes[256];
    const auto nameLength = in.bytes (nameBytes, in.byte());
    const auto name = juce::String::fromUTF8 (nameBytes, (int) nameLength);
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    in.rest (file, fileSize);

    resetUserFolder();
    FUZZ_REQUIRE (writeFile (picked, file, fileSize));

    PresetLibrary library (extension, stateSize, groupId, "Factory Presets", "User Presets");
    const int user = library.getUserBankIndex();
    FUZZ_REQUIRE (user >= 0 && library.getPresetsInBank (user).size() == 1);

    // The check, and the payload it promises.
    const int offset = PresetFileFormat::findPayload (file, fileSize, stateSize);
    FUZZ_REQUIRE (library.isValidPresetFile (picked.getFullPathName()) == (offset >= 0));

    const auto read = PresetFolders::readSmallRegularFile (picked);

    if (fileSize > PresetFileFormat::maxFileSize)
    {
        FUZZ_REQUIRE (read == nullptr && offset < 0);
        return 0;
    }

    FUZZ_REQUIRE (read != nullptr && sameBytes (*read, file, fileSize));

    auto payload = library.parsePresetData (read->getData(), (int) read->getSize());
    FUZZ_REQUIRE ((payload != nullptr) == (offset >= 0));

    const auto userBefore = snapshot (userFolder, {});

    if (payload != nullptr)
    {
        FUZZ_REQUIRE (sameBytes (*payload, file + offset, fileSize - (size_t) offset));

        // The import: the payload saved into the user bank under the given name.
        const juce::MemoryBlock imported (*payload);
        const bool saved = library.savePreset (*payload, name, user);
        const auto userAfter = snapshot (userFolder, {});

        if (! saved)
        {
            FUZZ_REQUIRE (userAfter == userBefore);
        }
        else
        {
            FUZZ_REQUIRE (PresetLibrary::isValidPresetName (name));
            const auto current = library.getCurrentPreset();
            FUZZ_REQUIRE (current.valid && current.user && current.bank == user);
            FUZZ_REQUIRE (juce::File (current.path).getParentDirectory() == userFolder);

            const auto loaded = library.loadPresetData (user, current.index);
            FUZZ_REQUIRE (loaded != nullptr && *loaded == imported);

            // One file more, or the same files with one changed; no temporary file left.
            const bool added = userAfter.size() == userBefore.size() + 1;
            FUZZ_REQUIRE (added || userAfter.size() == userBefore.size());

            for (const auto& [path, bytes] : userBefore)
                FUZZ_REQUIRE (userAfter.count (path) == 1);

            for (const auto& [path, bytes] : userAfter)
                FUZZ_REQUIRE (! path.startsWith ("."));
        }
    }

    // The same bytes dropped into the user folder: listed when they are a preset, and
    // deleted from there again.
    const auto dropped = userFolder.getChildFile ("Dropped." + extension);
    FUZZ_REQUIRE (writeFile (dropped, file, fileSize));
    library.rescanLibrary();
    const auto found = library.findPreset ("Dropped", user);
    FUZZ_REQUIRE (found.valid == (offset >= 0));

    if (found.valid)
    {
        const auto loaded = library.loadPresetData (user, found.index);
        FUZZ_REQUIRE (loaded != nullptr && sameBytes (*loaded, file + offset, fileSize - (size_t) offset));
        FUZZ_REQUIRE (library.deletePresetFile (user, found.index));
        FUZZ_REQUIRE (! dropped.exists());
    }

    library.selectPresetAt (user, 0);
    library.selectNextPreset();
    library.selectPreviousPreset();

    FUZZ_REQUIRE (snapshot (root, { userFolder, picked.getParentDirectory() }) == outsideBefore);
    return 0;
}
