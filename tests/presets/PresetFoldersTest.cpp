/*
 * Tests the folder layer beneath the preset library: listing a folder's files or subfolders by
 * pattern in upper-case order, and writing a whole file under the product's user folder by way of
 * a temporary file. It also covers refusing any target that would leave that folder and reading
 * back only small regular files. Tests compare snapshots of the base folder before and after a
 * call, which shows that refused or failed operations change nothing on disk.
 */
#include "presets/PresetFolders.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace
{
const juce::String groupId ("com.morvalden.tavok");

juce::MemoryBlock bytesOf (const juce::String& text)
{
    // Takes the bytes of the UTF-8 form without a terminating zero, so a file written from it
    // holds exactly the text.
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

// Names joined with "|", so that a failure shows them.
juce::String namesOf (const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (const auto& f : files)
        names.add (f.getFileName());

    return names.joinIntoString ("|");
}
}

TEST (PresetFolders, ListsOneKindInUpperCasePathOrder)
{
    PresetTestFolder folder;
    const auto bank = folder.factory ("01_LEAD");

    // "C.TAVOKPRESET" and "d.TavokPreset" came from systems that keep other letter cases.
    for (auto name : { "b.tavokpreset", "A.tavokpreset", "a_c.tavokpreset", "notes.txt", "10_X.tavokpreset",
                       "2_Y.tavokpreset", ".hidden.tavokpreset", "a.b.tavokpreset", "C.TAVOKPRESET", "d.TavokPreset",
                       "e.tavokpreset.txt" })
        PresetTestFolder::write (bank.getChildFile (name), bytesOf ("x"));

    // A folder whose name matches the pattern, to show that file listings leave it out.
    bank.getChildFile ("sub.tavokpreset").createDirectory();

    // Sorted by upper-case name in byte order. So ".hidden" leads, "10_X" comes before "2_Y", and
    // "a.b" precedes "A." because "B" sorts below "T", while "A." precedes "a_c" because "." sorts
    // below "_". The pattern matches the extension in any letter case and hidden files are
    // included, but "e.tavokpreset.txt" and "notes.txt" are not.
    EXPECT_EQ (namesOf (PresetFolders::listFolder (bank, juce::File::findFiles, "*.tavokpreset")),
               juce::String (".hidden.tavokpreset|10_X.tavokpreset|2_Y.tavokpreset|a.b.tavokpreset|A.tavokpreset|a_c.tavokpreset|b.tavokpreset|C.TAVOKPRESET|d.TavokPreset"));
    EXPECT_EQ (namesOf (PresetFolders::listFolder (bank, juce::File::findDirectories, "*")),
               juce::String ("sub.tavokpreset"));
    // Listing a file, or a folder that does not exist, gives an empty list rather than failing.
    EXPECT_TRUE (PresetFolders::listFolder (bank.getChildFile ("A.tavokpreset"), juce::File::findFiles, "*").isEmpty());
    EXPECT_TRUE (PresetFolders::listFolder (folder.factory ("missing"), juce::File::findFiles, "*").isEmpty());
}

#ifndef _WIN32
// (Windows keeps names in UTF-16, which always has a UTF-8 form but for lone surrogates.)
TEST (PresetFolders, NamesThatAreNotUtf8AreNotListed)
{
    // Such names come from archives made on other systems; JUCE's own listing would write
    // past a buffer for some of them, and none can be a preset's name.
    PresetTestFolder folder;
    const auto bank = folder.factory ("01_LEAD");
    ASSERT_TRUE (bank.createDirectory());
    const char* const names[] = { "Good.tavokpreset", "~Tilde.tavokpreset", "\x80 Pad.tavokpreset", "Caf\xc0.tavokpreset",
                                  "\xc1\x81.tavokpreset", "\xe0\x80\x80x.tavokpreset" };
    std::vector<std::string> paths;

    for (const char* name : names)
    {
        // Created through the system's own open call with the raw bytes joined onto the path, so
        // each name reaches the disk exactly as written.
        paths.push_back (bank.getFullPathName().toStdString() + "/" + name);
        const int fd = ::open (paths.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE (fd, 0) << paths.back();
        ::close (fd);
    }

    const auto listed = PresetFolders::listFolder (bank, juce::File::findFiles, "*.tavokpreset");
    // Only the two names that are valid UTF-8 come back.
    EXPECT_EQ (namesOf (listed), juce::String ("Good.tavokpreset|~Tilde.tavokpreset"));
    EXPECT_TRUE (listed[1].existsAsFile()) << "a name starting with ~ is not the home folder";

    // JUCE's clean-up of the temporary folder would trip over them too.
    for (const auto& path : paths)
        ::unlink (path.c_str());
}
#endif

TEST (PresetFolders, WritingCreatesTheFoldersAndReplacesWholeFiles)
{
    PresetTestFolder folder;
    PresetFolders folders ("Tavok", groupId);
    ASSERT_FALSE (folder.product.exists());

    // The first write creates the missing product and user folders on the way.
    ASSERT_TRUE (folders.writeFile ("User Presets", "One.tavokpreset", bytesOf ("a longer first content")));
    const auto file = folder.user().getChildFile ("One.tavokpreset");
    EXPECT_EQ (file.loadFileAsString(), "a longer first content");

    // The shorter second content leaves no tail of the first, so the whole file is replaced rather
    // than overwritten in place.
    ASSERT_TRUE (folders.writeFile ("User Presets", "One.tavokpreset", bytesOf ("short")));
    EXPECT_EQ (file.loadFileAsString(), "short");

    // No temporary file is left beside the preset.
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

    // Empty data writes nothing and keeps the old file.
    EXPECT_FALSE (folders.writeFile ("User Presets", "One.tavokpreset", {}));
    EXPECT_EQ (file.loadFileAsString(), "short");
}

TEST (PresetFolders, AFileInTheWayIsReportedOnceAndNothingIsWritten)
{
    PresetTestFolder folder;
    // A plain file sits where the user folder belongs, so that folder cannot be created.
    PresetTestFolder::write (folder.product.getChildFile ("User Presets"), bytesOf ("not a folder"));
    PresetFolders folders ("Tavok", groupId);
    const auto before = PresetTestFolder::snapshot (folder.base);

    // Stdout is captured to show that the failure is reported exactly once, with exactly this
    // text.
    testing::internal::CaptureStdout();
    const auto written = folders.writeFile ("User Presets", "One.tavokpreset", bytesOf ("data"));
    const auto output = testing::internal::GetCapturedStdout();

    EXPECT_FALSE (written);
    EXPECT_EQ (output, "Invalid path (pathname is file)\n");
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
}

TEST (PresetFolders, RefusesTargetsOutsideTheNamedUserFolder)
{
    PresetTestFolder folder;
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("001_ASIAN LEAD.tavokpreset"), bytesOf ("factory"));
    PresetTestFolder::write (folder.base.getChildFile ("outside.txt"), bytesOf ("outside"));
    PresetTestFolder::write (folder.user().getChildFile ("Mine.tavokpreset"), bytesOf ("mine"));
    PresetFolders folders ("Tavok", groupId);
    const auto before = PresetTestFolder::snapshot (folder.base);

    struct Case
    {
        const char* folder;
        juce::String file;
    };

    // Every route out is refused: parent steps in the file or folder name, absolute paths, the
    // bare ".", ".." and empty names, a backslash that is a separator on Windows, and a folder
    // outside the product.
    const Case cases[] = {
        { "User Presets", "../Factory Presets/01_LEAD/001_ASIAN LEAD.tavokpreset" },
        { "User Presets", "../../outside.txt" },
        { "User Presets", folder.base.getChildFile ("outside.txt").getFullPathName() },
        { "User Presets", ".." },
        { "User Presets", "." },
        { "User Presets", "" },
        { "User Presets", "a\\b.tavokpreset" },
        { "../Factory Presets/01_LEAD", "001_ASIAN LEAD.tavokpreset" },
        { "User Presets/..", "outside.txt" },
        { "/tmp", "x.tavokpreset" },
    };

    for (const auto& c : cases)
        EXPECT_FALSE (folders.writeFile (c.folder, c.file, bytesOf ("overwritten"))) << c.folder << " + " << c.file;

    // The snapshot covers the whole base, including the factory file and the file outside, and
    // must be unchanged.
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
}

#ifndef _WIN32
// (The Windows build's own failed-write case is in tests/windows: a held target file.)
TEST (PresetFolders, AFailedWriteLeavesTheOldFileAsItWas)
{
    PresetTestFolder folder;
    PresetFolders folders ("Tavok", groupId);
    ASSERT_TRUE (folders.writeFile ("User Presets", "Keep.tavokpreset", bytesOf ("old content")));
    const auto before = PresetTestFolder::snapshot (folder.base);

    {
        // The braces bound the limit, so the snapshot afterwards is taken with writing back to
        // normal.
        ScopedFileSizeLimit limit (100);
        const auto large = makePresetFile (0.5f); // 236 bytes, more than the limit
        // Both the replacement of an existing file and the creation of a new one must fail,
        // leaving no partial or temporary file behind.
        EXPECT_FALSE (folders.writeFile ("User Presets", "Keep.tavokpreset", large));
        EXPECT_FALSE (folders.writeFile ("User Presets", "New.tavokpreset", large));
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
}
#endif

TEST (PresetFolders, ReadsOnlySmallRegularFiles)
{
    PresetTestFolder folder;
    const auto user = folder.user();
    user.createDirectory();
    PresetFolders folders ("Tavok", groupId);

    const auto preset = user.getChildFile ("Good.tavokpreset");
    PresetTestFolder::write (preset, makePresetFile (0.5f));
    // A file of exactly maxFileSize is read, while one byte more is refused.
    PresetTestFolder::write (user.getChildFile ("Large.tavokpreset"), juce::MemoryBlock (PresetFileFormat::maxFileSize + 1, true));
    PresetTestFolder::write (user.getChildFile ("Limit.tavokpreset"), juce::MemoryBlock (PresetFileFormat::maxFileSize, true));
    user.getChildFile ("Folder.tavokpreset").createDirectory();
#ifndef _WIN32
    // Neither a named pipe nor a link to a device is a regular file, and both must be refused.
    // Reading either could wait forever or never reach an end.
    ASSERT_EQ (mkfifo (user.getChildFile ("Pipe.tavokpreset").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (user.getChildFile ("Zero.tavokpreset"), false));
    const char* const refused[] = { "Large", "Pipe", "Zero", "Folder", "Missing" };
#else
    // (Windows devices are tried in tests/windows.)
    const char* const refused[] = { "Large", "Folder", "Missing" };
#endif

    const auto good = folders.loadFile (preset.getFullPathName());
    ASSERT_NE (good, nullptr);
    EXPECT_EQ (good->getSize(), 236u);

    // A relative path is taken from the product folder, the same place writeFile puts "User
    // Presets". So this loads the same file as the absolute path above.
    const auto relative = folders.loadFile ("User Presets/Good.tavokpreset");
    ASSERT_NE (relative, nullptr);
    EXPECT_EQ (*relative, *good);

    const auto limit = folders.loadFile ("User Presets/Limit.tavokpreset");
    ASSERT_NE (limit, nullptr);
    EXPECT_EQ (limit->getSize(), PresetFileFormat::maxFileSize);

    for (auto name : refused)
        EXPECT_EQ (folders.loadFile ("User Presets/" + juce::String (name) + ".tavokpreset"), nullptr) << name;
}
