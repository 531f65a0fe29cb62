// The preset library and the browser under any file: the check that decides whether a file
// is a preset, the payload it takes from one, the import of a picked file into the sound
// (through the browser's controller, as a click on "Import" does), and saving that sound
// into the user bank under any name. Input: a byte n, then n bytes of the name to save
// under (UTF-8 or not), then the file's bytes.
//
// Whatever the input, nothing outside the temporary user folder changes and every
// parameter stays finite in 0..1; an import takes exactly the file's payload, a refused
// one changes no parameter. Inside the user folder, a save that reports success leaves
// exactly its one file more (or a changed one), which reads back as the state it was
// given, and a refused save leaves the folder as it was.

#include "presets/PresetFileFormat.h"
#include "presets/PresetFolders.h"
#include "presets/PresetLibrary.h"
#include "presets/browser/PresetManagerController.h"
#include "processor/StateBlock.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTemporaryFolder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace
{
const juce::String extension (PresetFileFormat::fileExtension);

juce::File root, userFolder, picked;
std::map<juce::String, juce::String> outsideBefore;
TavokAudioProcessor* processor = nullptr;

// The editor's part: the processor reads and writes its state block for a preset.
struct Provider final : PresetManagerController::PresetDataProvider
{
    std::unique_ptr<juce::MemoryBlock> getPresetState() override
    {
        auto block = std::make_unique<juce::MemoryBlock>();
        processor->writeParameterState (*block, true);
        return block;
    }

    void setPresetState (const void* data, int size) override { processor->readParameterState (data, size, true); }
    juce::Component* getBrowserParent() override { return &parent; }
    juce::AudioProcessorEditor* getOwningEditor() override { return nullptr; }

    juce::Component parent;
};

// The user picks the fuzzed file at once.
struct PickingChooser final : PresetFileChooser
{
    void chooseFileToImport (Callback done) override { done (picked); }
    void chooseExportTarget (Callback done) override { done ({}); }
};

Provider* provider = nullptr;

juce::MemoryBlock presetFile (uint8_t fill)
{
    juce::MemoryBlock block (PresetFileFormat::headerSize + (size_t) processor->getStateSize());
    auto* bytes = static_cast<uint8_t*> (block.getData());
    std::memset (bytes, fill, block.getSize());
    PresetFileFormat::writeHeader (bytes, block.getSize() - PresetFileFormat::headerSize, PresetFileFormat::headerVersion);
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
    const auto keep = presetFile (0x3e);
    userFolder.getChildFile ("Keep." + extension).replaceWithData (keep.getData(), keep.getSize());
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

std::vector<float> parameterValues()
{
    std::vector<float> values;

    for (auto* parameter : processor->getParameters())
        values.push_back (parameter->getValue());

    return values;
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto folder = makeFuzzTemporaryFolder ("presets");

    // The product folder with a factory bank, the user folder, a folder beside them and a
    // file above them: whatever is not the user folder must stay as it is.
    root = juce::File (folder);
    const auto product = root.getChildFile ("data");
    userFolder = product.getChildFile ("User Presets");
    picked = root.getChildFile ("import").getChildFile ("picked." + extension);
    setenv ("TAVOK_DATA_DIR", product.getFullPathName().toRawUTF8(), 1);
    setenv ("DISPLAY", ":none", 1);

    // Never shut down: JUCE's own statics may already be gone when the fuzzer exits.
    juce::initialiseJuce_GUI();

    const auto factory = product.getChildFile ("Factory Presets").getChildFile ("01_BANK");
    factory.createDirectory();
    processor = new TavokAudioProcessor();
    provider = new Provider();
    const auto one = presetFile (0x3f);
    factory.getChildFile ("001_ONE." + extension).replaceWithData (one.getData(), one.getSize());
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

    auto& library = *processor->getPresetLibrary();
    library.rescanLibrary();
    const int user = library.getUserBankIndex();
    FUZZ_REQUIRE (user >= 0 && library.getPresetsInBank (user).size() == 1);

    // The check, and the payload it promises.
    const int offset = PresetFileFormat::findPayload (file, fileSize, processor->getStateSize());
    FUZZ_REQUIRE (library.isValidPresetFile (picked.getFullPathName()) == (offset >= 0));

    const auto read = PresetFolders::readSmallRegularFile (picked);

    if (fileSize > PresetFileFormat::maxFileSize)
        FUZZ_REQUIRE (read == nullptr && offset < 0);
    else
        FUZZ_REQUIRE (read != nullptr && sameBytes (*read, file, fileSize));

    if (read != nullptr)
    {
        const auto payload = library.parsePresetData (read->getData(), (int) read->getSize());
        FUZZ_REQUIRE ((payload != nullptr) == (offset >= 0));
        FUZZ_REQUIRE (payload == nullptr || sameBytes (*payload, file + offset, fileSize - (size_t) offset));
    }

    // The import, as the browser does it: the payload becomes the sound, made safe.
    const auto before = parameterValues();
    {
        PresetManagerController controller (&library, provider, {}, std::make_unique<PickingChooser>());
        controller.importPreset();
    }
    const auto after = parameterValues();

    for (float value : after)
        FUZZ_REQUIRE (std::isfinite (value) && value >= 0.0f && value <= 1.0f);

    if (offset < 0)
    {
        FUZZ_REQUIRE (after == before);
    }
    else
    {
        std::vector<float> stored (after.size());
        StateBlock::read (file + offset, (int) (fileSize - (size_t) offset), stored.data(), (int) stored.size());

        for (size_t i = 0; i < after.size(); ++i)
            FUZZ_REQUIRE (after[i] == StateBlock::sanitise (stored[i], processor->getParameters()[(int) i]->getDefaultValue()));
    }

    // Saving the sound into the user bank under the given name.
    const auto userBefore = snapshot (userFolder, {});
    auto state = provider->getPresetState();
    const juce::MemoryBlock saved (*state);

    if (! library.savePreset (*state, name, user))
    {
        FUZZ_REQUIRE (snapshot (userFolder, {}) == userBefore);
    }
    else
    {
        FUZZ_REQUIRE (library.isValidPresetName (name));
        const auto current = library.getCurrentPreset();
        FUZZ_REQUIRE (current.valid && current.user && current.bank == user);
        FUZZ_REQUIRE (juce::File (current.path).getParentDirectory() == userFolder);

        const auto loaded = library.loadPresetData (user, current.index);
        FUZZ_REQUIRE (loaded != nullptr && *loaded == saved);

        // One file more, or the same files with one changed; no temporary file left.
        const auto userAfter = snapshot (userFolder, {});
        FUZZ_REQUIRE (userAfter.size() == userBefore.size() + 1 || userAfter.size() == userBefore.size());

        for (const auto& [path, bytes] : userBefore)
            FUZZ_REQUIRE (userAfter.count (path) == 1);

        for (const auto& [path, bytes] : userAfter)
            FUZZ_REQUIRE (! path.startsWith ("."));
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
