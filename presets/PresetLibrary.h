#pragma once

#include "presets/PresetBank.h"
#include "presets/PresetFolders.h"
#include "presets/PresetRecord.h"

#include <juce_core/juce_core.h>

#include <memory>

// The preset model: the factory banks found on disk and the user bank, each with its valid
// preset files, and the current preset. Selecting a preset here loads nothing; the caller
// hands the data to the processor. Accessors return copies; blocks of preset data handed
// out belong to the caller.
class PresetLibrary
{
public:
    // The extension and group identifier are the processor's strings, which outlive the
    // library. The library scans the preset folders at once.
    PresetLibrary (const juce::String& fileExtension, int stateSize, const juce::String& groupId,
                   juce::String factoryFolderName, juce::String userFolderName);
    ~PresetLibrary();

    void rescanLibrary();
    bool rescanBank (int bank);
    static juce::String makeDisplayName (const juce::String& name, bool keepPrefix);

    const juce::String& getFileExtension() const { return fileExtension; }
    juce::Array<PresetBank> getBanks() const { return banks; }
    juce::Array<PresetRecord> getPresetsInBank (int bank) const;
    PresetRecord getCurrentPreset() const { return currentPreset; }
    int getUserBankIndex() const;
    juce::String getPresetName (int bank, int index) const;
    bool presetExists (int bank, int index) const;

    // The record of that bank bearing the name: an exact match first, else one that
    // differs only in letter case; the empty record when there is none.
    PresetRecord findPreset (const juce::String& name, int bank) const;
    bool hasNextPreset() const;

    // The records that selectNextPreset and selectPreviousPreset would move to, without
    // moving: the failure record "error" when no step is possible, the current preset when
    // the step would land in an empty bank. A caller can load a preset before it selects it.
    PresetRecord findNextPreset() const;
    PresetRecord findPreviousPreset() const;

    bool isValidPresetFile (const juce::String& path) const;
    std::unique_ptr<juce::MemoryBlock> readPresetFile (int bank, int index) const;
    std::unique_ptr<juce::MemoryBlock> loadPresetData (int bank, int index) const;
    std::unique_ptr<juce::MemoryBlock> parsePresetData (const void* data, int size) const;
    void addPresetHeader (juce::MemoryBlock& block) const;

    // Writes a whole preset file (header and state block) to a place the user chose, such
    // as an export: replaced in one step, so a failed write leaves the old file whole.
    // True only when every byte is in place.
    bool writePresetFileTo (const juce::File& target, const juce::MemoryBlock& fileData) const;

    bool selectPreset (const juce::String& bankName, const juce::String& presetName);
    bool selectPresetAt (int bank, int index);
    PresetRecord selectNextPreset();
    PresetRecord selectPreviousPreset();
    void setCurrentPresetName (const juce::String& name);

    // Writes the state block, with its header put in front in place, as the named preset of
    // the user bank and makes it current. A name that is not a plain file name is refused
    // and nothing is written; a name that differs from an existing user preset only in
    // letter case saves over that preset. True only when the file was written and listed.
    bool savePreset (juce::MemoryBlock& state, const juce::String& name, int bank);
    bool deletePresetFile (int bank, int index);

    // Whether a name can be saved: a plain file name of at most 128 characters, so that a
    // dialogue can tell before the user commits.
    static bool isValidPresetName (const juce::String& name);

private:
    bool isUserBank (int bank) const;
    std::unique_ptr<juce::MemoryBlock> extractPayload (std::unique_ptr<juce::MemoryBlock> block) const;
    static PresetRecord failureRecord();
    bool findStep (bool forward, int& bank, int& index) const;
    PresetRecord findStepRecord (bool forward) const;

    const juce::uint32 headerVersion;
    const juce::String& fileExtension;
    const juce::String& groupId; // stored for the host's shared group; not used here
    const int stateSize;
    PresetRecord currentPreset;
    juce::Array<PresetBank> banks;
    PresetFolders folders;
    const juce::String factoryFolderName;
    const juce::String userFolderName;

    JUCE_DECLARE_NON_COPYABLE (PresetLibrary)
};
