// The Windows branches of the instrument's file handling, run on Windows (under Wine): the
// product folder, whole-or-nothing preset writes and the checks on preset reads. The
// preset folders' own tests (tests/presets/PresetFoldersTest.cpp) run here too.

#include "presets/PresetFolders.h"
#include "tests/presets/PresetTestFolder.h"
#include "toolkit/ProductFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

namespace
{
const juce::String groupId ("com.morvalden.tavok");

juce::MemoryBlock bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

// Holds a file open the way another program may (a scanner, a second host), so that it
// can be neither replaced nor deleted meanwhile.
struct ScopedOpenWithoutSharingDelete
{
    explicit ScopedOpenWithoutSharingDelete (const juce::File& file)
        : handle (CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }

    ~ScopedOpenWithoutSharingDelete()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle (handle);
    }

    HANDLE handle;
};
}

TEST (WindowsProductFolder, IsTheCommonApplicationDataFolderUnlessTavokDataDirNamesAnother)
{
    ScopedEnvironment environment;
    environment.set ("TAVOK_DATA_DIR", nullptr);

    const auto common = juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
    EXPECT_EQ (getProductFolder ("Tavok"), common.getChildFile ("Morvalden").getChildFile ("Tavok"));
    EXPECT_TRUE (getProductFolder ("Tavok").getFullPathName().equalsIgnoreCase ("C:\\ProgramData\\Morvalden\\Tavok"))
        << getProductFolder ("Tavok").getFullPathName();

    environment.set ("TAVOK_DATA_DIR", "D:\\Sounds\\Tavok");
    EXPECT_EQ (getProductFolder ("Tavok").getFullPathName(), "D:\\Sounds\\Tavok");

    // A relative path would depend on the host's working folder: it is ignored.
    environment.set ("TAVOK_DATA_DIR", "Sounds\\Tavok");
    EXPECT_EQ (getProductFolder ("Tavok"), common.getChildFile ("Morvalden").getChildFile ("Tavok"));
}

TEST (WindowsPresetFiles, AReplaceThatCannotHappenKeepsTheOldPresetAndSaysSo)
{
    PresetTestFolder folder;
    PresetFolders folders ("Tavok", groupId);
    ASSERT_TRUE (folders.writeFile ("User Presets", "One.tavokpreset", bytesOf ("the old preset")));
    const auto file = folder.user().getChildFile ("One.tavokpreset");

    {
        ScopedOpenWithoutSharingDelete holder (file);
        ASSERT_NE (holder.handle, INVALID_HANDLE_VALUE);
        EXPECT_FALSE (folders.writeFile ("User Presets", "One.tavokpreset", bytesOf ("the new preset")));
    }

    EXPECT_EQ (file.loadFileAsString(), "the old preset");
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST (WindowsPresetFiles, DevicesAreNeitherReadNorWaitedOn)
{
    for (auto device : { "\\\\.\\NUL", "\\\\.\\CON", "C:\\NUL", "C:\\Presets\\COM1.tavokpreset", "C:\\Presets\\nul .tavokpreset",
                         "C:\\Presets\\Lpt9", "C:\\Presets\\CONOUT$.tavokpreset" })
        EXPECT_EQ (PresetFolders::readSmallRegularFile (juce::File (device)), nullptr) << device;

    // Names that only begin like a device's are files like any other.
    PresetTestFolder folder;
    for (auto name : { "Console.tavokpreset", "COM10.tavokpreset", "Nullify.tavokpreset", "Aux Pad.tavokpreset" })
    {
        const auto file = folder.user().getChildFile (name);
        PresetTestFolder::write (file, bytesOf ("a preset"));
        const auto data = PresetFolders::readSmallRegularFile (file);
        ASSERT_NE (data, nullptr) << name;
        EXPECT_EQ (data->toString(), "a preset");
    }
}

TEST (WindowsPresetLibrary, SavesAndRecallsAUserPresetWithANameBeyondAscii)
{
    PresetTestFolder folder;
    const juce::String name (juce::CharPointer_UTF8 ("\xc3\x9c"
                                                     "ber Pad"));
    auto library = makeTestLibrary();
    auto state = makeState (0.25f);
    ASSERT_TRUE (library->savePreset (state, name, library->getUserBankIndex()));
    EXPECT_TRUE (folder.user().getChildFile (name + ".tavokpreset").existsAsFile());

    auto later = makeTestLibrary();
    const auto user = later->getUserBankIndex();
    const auto record = later->findPreset (name, user);
    ASSERT_TRUE (record.valid);
    const auto data = later->loadPresetData (user, record.index);
    ASSERT_NE (data, nullptr);
    ASSERT_EQ (data->getSize(), (size_t) 220);
    EXPECT_EQ (valueInState (data->getData(), 54), 0.25f);
}

// Run by the installer test, on the instrument as the installer left it: the factory
// presets in the product folder load, and a preset saved now lands in "User Presets" there.
TEST (InstalledProduct, LoadsTheFactoryPresetsAndSavesAUserPresetInTheProductFolder)
{
    if (std::getenv ("TAVOK_INSTALLED_PRODUCT") == nullptr)
        GTEST_SKIP() << "runs in the installer test, after the installer";

    ScopedEnvironment environment;
    environment.set ("TAVOK_DATA_DIR", nullptr);
    const auto product = getProductFolder ("Tavok");
    ASSERT_TRUE (product.getChildFile ("appdata").getChildFile ("Assets.mva").existsAsFile()) << product.getFullPathName();

    auto library = makeTestLibrary();
    ASSERT_TRUE (library->selectPreset ("LEAD", "ASIAN LEAD"));
    const auto current = library->getCurrentPreset();
    const auto factoryData = library->loadPresetData (current.bank, current.index);
    ASSERT_NE (factoryData, nullptr);
    EXPECT_EQ (factoryData->getSize(), (size_t) 220);

    auto state = makeState (0.5f);
    ASSERT_TRUE (library->savePreset (state, "Installer Check", library->getUserBankIndex()));
    EXPECT_TRUE (product.getChildFile ("User Presets").getChildFile ("Installer Check.tavokpreset").existsAsFile());
}
