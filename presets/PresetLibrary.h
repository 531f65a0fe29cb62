#pragma once

#include "presets/PresetBank.h"
#include "presets/PresetFolders.h"
#include "presets/PresetNameRule.h"
#include "presets/PresetRecord.h"
#include "presets/SessionPreset.h"

#include <juce_core/juce_core.h>

#include <memory>

// The preset model: the factory banks found on disk and the user bank, each with its valid
// preset files, and the current preset. Selecting a preset here loads nothing; the caller
// hands the data to the processor. Accessors return copies; blocks of preset data handed
// out belong to the caller. Everything runs on the message thread, except
// getSessionPreset, which a host may call from any thread while it saves its session.
class PresetLibrary
{
public:
    // The extension and group identifier are the processor's strings, which outlive the
    // library. The library scans the preset folders at once.
    PresetLibrary (const juce::String& fileExtension, int stateSize, const juce::String& groupId,
                   juce::String factoryFolderName, juce::String userFolderName);
    ~PresetLibrary();

    void rescanLibrary();
    // Rebuilds one bank's records from its folder. A current preset of that bank follows
    // its file to its new place in the list, and becomes invalid (keeping its name) when
    // no listed file bears its name any more.
    bool rescanBank (int bank);
    // Counts the rescans: records given out before the count changed may have moved.
    int getRescanCount() const { return rescanCount; }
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
    // The index of the bank's record for that file, or -1 when it is not listed there.
    int findPresetFile (int bank, const juce::String& path) const;

    // Whether a step from the current preset can move: steps pass over empty banks, so
    // these are false only at the ends of the whole list, or for an invalid current preset.
    bool hasNextPreset() const;
    bool hasPreviousPreset() const;

    // The records that selectNextPreset and selectPreviousPreset would move to, without
    // moving: the failure record "error" when no step is possible. A caller can load a
    // preset before it selects it.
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

    // The current preset for a host's session, and its return when the session is
    // restored: a listed preset by its bank's and its own name (when it is gone, an invalid
    // current preset of that name, as for a preset not found at start), any other by its
    // name alone.
    SessionPreset getSessionPreset() const;
    void restoreSessionPreset (const SessionPreset& preset);

    // Writes the state block, with its header put in front in place, as the named preset of
    // the user bank and makes it current. A name the check below refuses is refused and
    // nothing is written; a name that differs from an existing user preset file only in
    // letter case saves over that file. Without replaceExisting nothing is written when a
    // file of that name exists in any letter case. True only when the file was written and
    // listed.
    bool savePreset (juce::MemoryBlock& state, const juce::String& name, int bank, bool replaceExisting = true);
    bool deletePresetFile (int bank, int index);

    // The user preset file of that name on disk, in any letter case, whether the user
    // bank lists it or not (another instance may have saved it since the last scan); the
    // empty juce::File when there is none.
    juce::File findUserPresetFile (const juce::String& name) const;

    // Why a name cannot be saved as a user preset, or no problem: a plain file name of at
    // most 128 characters whose file, and the temporary file written on the way, are
    // names the file system takes (bytes here, UTF-16 units on Windows), so that a
    // dialogue can tell before the user commits.
    PresetNameRule::NameCheck checkPresetName (const juce::String& name) const;
    bool isValidPresetName (const juce::String& name) const;

private:
    bool isUserBank (int bank) const;
    std::unique_ptr<juce::MemoryBlock> extractPayload (std::unique_ptr<juce::MemoryBlock> block) const;
    static PresetRecord failureRecord();
    bool findStep (bool forward, int& bank, int& index) const;
    PresetRecord findStepRecord (bool forward) const;
    // Makes the current preset's name readable by getSessionPreset; run after every change
    // of the current preset.
    void publishCurrentPreset();

    const juce::uint32 headerVersion;
    const juce::String& fileExtension;
    const juce::String& groupId; // stored for the host's shared group; not used here
    const int stateSize;
    PresetRecord currentPreset;
    juce::Array<PresetBank> banks;
    PresetFolders folders;
    const juce::String factoryFolderName;
    const juce::String userFolderName;
    int rescanCount = 0;
    juce::CriticalSection sessionPresetLock;
    SessionPreset sessionPreset;

    JUCE_DECLARE_NON_COPYABLE (PresetLibrary)
};
