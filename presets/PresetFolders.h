#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Finds, lists, reads and writes preset files in the product folder. Every write goes to a
// folder below the user base folder and replaces its target in one step, so a failed save
// never costs the preset that was there.
class PresetFolders
{
public:
    PresetFolders (const juce::String& productName, const juce::String& groupId);

    // Fixes the folders once: the product folder is both the user and the factory base.
    void resolveRoot();

    // The file at a path relative to the base ("/" separates folders; an absolute path
    // stands for itself). True when it names something that exists.
    bool resolveUserPath (const juce::String& relativePath, juce::File& result) const;
    bool resolveFactoryPath (const juce::String& relativePath, juce::File& result) const;

    // The bytes of a file, when it is a regular file of at most 64 KiB that can be read
    // whole; otherwise null. Anything else is not preset data and is never read.
    std::unique_ptr<juce::MemoryBlock> loadFile (const juce::String& path) const;

    // The same for any file, such as one the user picks to import.
    static std::unique_ptr<juce::MemoryBlock> readSmallRegularFile (const juce::File& file);

    // The entries of one folder of the given kind (juce::File::findDirectories or
    // juce::File::findFiles) matching the wildcard in any letter case (a preset copied from
    // another system as "X.TAVOKPRESET" is still a preset), hidden ones included, ordered by
    // their upper-cased paths.
    static juce::Array<juce::File> listFolder (const juce::File& folder, int kind, const juce::String& wildcard);

    // Replaces (or creates) the file with the data: written whole into a temporary file
    // beside it, which is then renamed over the target, so a failed write leaves the old
    // file as it was and no partial file behind. True only when every byte is in place.
    static bool replaceFile (const juce::File& target, const juce::MemoryBlock& data);

    // The same for a new file only: false, with nothing changed, when the target exists
    // (also when it appeared while the data was written).
    static bool createFile (const juce::File& target, const juce::MemoryBlock& data);

    // Writes the data as fileName in the relative folder below the user base folder,
    // creating the folders on the way, through a temporary file that takes the target's
    // place once written whole; without replaceExisting a file of that name is never
    // written over. Names that would lead anywhere else are refused before anything is
    // touched. True only when every byte is in place.
    bool writeFile (const juce::String& relativeFolder, const juce::String& fileName, const juce::MemoryBlock& data,
                    bool replaceExisting = true) const;

    // The file of that name in the folder, in any letter case (the exact name first); the
    // empty juce::File when there is none.
    static juce::File findFileIgnoringCase (const juce::File& folder, const juce::String& fileName);

    // The most units (bytes; UTF-16 units on Windows) a name may take so that every file
    // written for it in the relative folder, "name.extension" and its temporary file, is
    // one the file system takes.
    size_t maxNameUnits (const juce::String& relativeFolder, const juce::String& extension) const;

    // What file systems take in one name (bytes; UTF-16 units on Windows), and the highest
    // number a temporary file's name may carry.
    static constexpr size_t maxFileNameUnits = 255;
    static constexpr int maxTemporaryNumber = 99;

private:
    static bool placeFile (const juce::File& target, const juce::MemoryBlock& data, bool replaceExisting);

    const juce::String& groupId; // stored for the host's shared group; not used here
    juce::File rootFolder;
    juce::File userBaseFolder;
    juce::File factoryBaseFolder;
    juce::String productName;

    JUCE_DECLARE_NON_COPYABLE (PresetFolders)
};
