/*
 * Keeps the preset model in memory and on disk. The constructor's rescanLibrary builds the banks:
 * one per factory subfolder, in upper-cased path order, then the user bank last. rescanBank fills
 * each bank with records for the files that pass isValidPresetFile, which reads each file whole
 * and checks it with PresetFileFormat::findPayload. Every change to currentPreset is followed by
 * publishCurrentPreset, which copies the name under a lock so getSessionPreset can run on a host
 * thread. Saving prepends the header, writes through PresetFolders, rescans the user bank and then
 * selects the saved preset from that listing.
 */
#include "presets/PresetLibrary.h"

#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"

// The body runs after every member is built, so rescanLibrary already sees both folder names and
// the folders object. fileExtension and groupId only refer to the caller's strings; they are not
// copies.
PresetLibrary::PresetLibrary (const juce::String& extension, int size, const juce::String& group,
                              juce::String factoryFolder, juce::String userFolder)
    : headerVersion (PresetFileFormat::headerVersion),
      fileExtension (extension),
      groupId (group),
      stateSize (size),
      folders ("Tavok", group),
      factoryFolderName (std::move (factoryFolder)),
      userFolderName (std::move (userFolder))
{
    rescanLibrary();
}

PresetLibrary::~PresetLibrary() = default;

//==============================================================================
juce::String PresetLibrary::makeDisplayName (const juce::String& name, bool keepPrefix)
{
    // Example: "01_Warm Pad.tavokpreset" gives "Warm Pad" without keepPrefix and "01_Warm Pad"
    // with it. A bank folder "02_Leads" has no dot, so it gives "Leads".
    auto working = name;

    if (! keepPrefix)
    {
        if (! name.containsChar ('_'))
            return "Unknown name";

        // Everything up to and including the first underscore is dropped, so "a_b_c" becomes
        // "b_c".
        working = name.fromFirstOccurrenceOf ("_", false, false);
    }

    if (! working.containsChar ('.'))
        return working;

    // Only the last extension is cut: "a.b.tavokpreset" becomes "a.b".
    return working.upToLastOccurrenceOf (".", false, false);
}

void PresetLibrary::rescanLibrary()
{
    banks.clear();
    // The current preset never survives a full rescan, because currentInThisBank is false for
    // every bank scanned here. A caller that wants it back has to select it again, for example
    // through restoreSessionPreset.
    currentPreset.valid = false;
    currentPreset.name = "missing preset";

    juce::File factoryFolder;

    // When the factory folder is missing there are no factory banks, and the user bank gets index
    // 0.
    if (folders.resolveFactoryPath (factoryFolderName, factoryFolder))
    {
        const auto bankFolders = PresetFolders::listFolder (factoryFolder, juce::File::findDirectories, "*");

        for (int i = 0; i < bankFolders.size(); ++i)
        {
            PresetBank bank;
            bank.name = makeDisplayName (bankFolders[i].getFileName(), false);
            bank.folder = bankFolders[i].getFileName();
            // Banks are added in list order, so index always equals the bank's position in banks.
            bank.index = i;
            banks.add (bank);
            rescanBank (i);
        }
    }

    PresetBank userBank;
    userBank.user = true;
    userBank.name = userFolderName;
    userBank.folder = userFolderName;
    // The user bank is always last, so a forward step from the last factory preset reaches the
    // user presets.
    userBank.index = banks.size();
    banks.add (userBank);
    rescanBank (userBank.index);
    publishCurrentPreset();
}

bool PresetLibrary::rescanBank (int b)
{
    if (! juce::isPositiveAndBelow (b, banks.size()))
        return false;

    auto& bank = banks.getReference (b);
    juce::File folder;

    const auto found = bank.user ? folders.resolveUserPath (bank.folder, folder)
                                 : folders.resolveFactoryPath (factoryFolderName + "/" + bank.folder, folder);
    // A missing folder returns here, before the old records are cleared, so they stay as they were
    // and rescanCount does not change.
    if (! found)
        return false;

    bank.presets.clear();
    ++rescanCount;

    const auto currentInThisBank = currentPreset.valid && currentPreset.bank == b;
    auto currentFound = false;

    // The extension matches in any letter case. Every listed file is read to check it, so a bank
    // of n files costs n reads.
    for (const auto& file : PresetFolders::listFolder (folder, juce::File::findFiles, "*." + fileExtension))
    {
        if (! isValidPresetFile (file.getFullPathName()))
            continue;

        PresetRecord record;
        record.valid = true;
        record.name = makeDisplayName (file.getFileName(), bank.user);
        // Indexes count only the valid files, so a skipped file leaves no gap: with files A, bad,
        // B, B gets index 1.
        record.index = bank.presets.size();
        record.bank = b;
        record.user = bank.user;
        record.path = file.getFullPathName();
        bank.presets.add (record);

        // The match is on the exact display name. In the user bank the prefix is kept, so "01_Pad"
        // and "Pad" stay distinct.
        if (currentInThisBank && currentPreset.name == record.name)
        {
            currentPreset = record;
            currentFound = true;
        }
    }

    // A current preset whose file is gone keeps its name but no longer stands for a row,
    // whose place another preset may now hold.
    if (currentInThisBank && ! currentFound)
        currentPreset.valid = false;

    publishCurrentPreset();
    return true;
}

//==============================================================================
juce::Array<PresetRecord> PresetLibrary::getPresetsInBank (int bank) const
{
    if (! juce::isPositiveAndBelow (bank, banks.size()))
        return {};

    return banks.getReference (bank).presets;
}

int PresetLibrary::getUserBankIndex() const
{
    for (const auto& bank : banks)
        if (bank.user)
            return bank.index;

    return -1;
}

juce::String PresetLibrary::getPresetName (int bank, int index) const
{
    return presetExists (bank, index) ? banks.getReference (bank).presets.getReference (index).name : juce::String();
}

bool PresetLibrary::presetExists (int bank, int index) const
{
    return juce::isPositiveAndBelow (bank, banks.size())
           && juce::isPositiveAndBelow (index, banks.getReference (bank).presets.size());
}

PresetRecord PresetLibrary::findPreset (const juce::String& name, int bank) const
{
    if (! juce::isPositiveAndBelow (bank, banks.size()))
        return {};

    const auto& presets = banks.getReference (bank).presets;

    // The exact pass comes first because file names are case-sensitive. A bank may hold both "Pad"
    // and "PAD", and asking for "PAD" must return that one.
    for (const auto& record : presets)
        if (record.name == name)
            return record;

    for (const auto& record : presets)
        if (record.name.toUpperCase() == name.toUpperCase())
            return record;

    return {};
}

int PresetLibrary::findPresetFile (int bank, const juce::String& path) const
{
    // Paths are compared as exact strings, so the same file under a different spelling of its path
    // is not found.
    for (const auto& record : getPresetsInBank (bank))
        if (record.path == path)
            return record.index;

    return -1;
}

bool PresetLibrary::hasNextPreset() const
{
    // These outputs are only scratch; the answer is findStep's result.
    int bank = 0, index = 0;
    return findStep (true, bank, index);
}

bool PresetLibrary::hasPreviousPreset() const
{
    int bank = 0, index = 0;
    return findStep (false, bank, index);
}

//==============================================================================
bool PresetLibrary::isValidPresetFile (const juce::String& path) const
{
    // Record paths are absolute, and resolving an absolute path against the user base stands for
    // itself, so factory files are read through this call too.
    const auto block = folders.loadFile (path);
    // A file without a header counts only when its size equals stateSize exactly, unless stateSize
    // is anyStateSize.
    return block != nullptr
           && PresetFileFormat::findPayload (static_cast<const uint8_t*> (block->getData()), block->getSize(), stateSize) >= 0;
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::readPresetFile (int bank, int index) const
{
    if (! presetExists (bank, index))
        return nullptr;

    return folders.loadFile (banks.getReference (bank).presets.getReference (index).path);
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::loadPresetData (int bank, int index) const
{
    // Returns the state block with any header removed; readPresetFile returns the file as it is.
    return extractPayload (readPresetFile (bank, index));
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::parsePresetData (const void* data, int size) const
{
    if (data == nullptr || size < 0)
        return nullptr;

    // A size of 0 to 3 bytes gives null, since findPayload refuses anything under 4 bytes.
    return extractPayload (std::make_unique<juce::MemoryBlock> (data, (size_t) size));
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::extractPayload (std::unique_ptr<juce::MemoryBlock> block) const
{
    if (block == nullptr)
        return nullptr;

    const auto offset = PresetFileFormat::findPayload (static_cast<const uint8_t*> (block->getData()), block->getSize(), stateSize);

    if (offset < 0)
        return nullptr;

    // A bare block loses nothing (offset 0). A 252-byte file with a header loses its first 16
    // bytes and leaves 236.
    block->removeSection (0, (size_t) offset);
    return block;
}

void PresetLibrary::addPresetHeader (juce::MemoryBlock& block) const
{
    uint8_t header[PresetFileFormat::headerSize];
    // The size is taken before the insert, so a 236-byte state gets a total of 252 in its header,
    // and the block grows by 16.
    PresetFileFormat::writeHeader (header, block.getSize(), headerVersion);
    block.insert (header, sizeof (header), 0);
}

bool PresetLibrary::writePresetFileTo (const juce::File& target, const juce::MemoryBlock& fileData) const
{
    // Unlike savePreset, this checks no name and rescans no bank.
    return PresetFolders::replaceFile (target, fileData);
}

//==============================================================================
bool PresetLibrary::selectPreset (const juce::String& bankName, const juce::String& presetName)
{
    for (const auto& bank : banks)
    {
        // Bank names are display names, so two folders "01_Pads" and "02_Pads" both match "Pads"
        // and are searched in list order.
        if (bank.name != bankName)
            continue;

        for (const auto& record : bank.presets)
        {
            if (record.name == presetName)
            {
                currentPreset = record;
                publishCurrentPreset();
                return true;
            }
        }
    }

    // When nothing matches, the requested name is kept, unlisted, so the session still shows and
    // stores it.
    currentPreset.valid = false;
    currentPreset.name = presetName;
    publishCurrentPreset();
    return false;
}

bool PresetLibrary::selectPresetAt (int bank, int index)
{
    if (! presetExists (bank, index))
        return false;

    currentPreset = banks.getReference (bank).presets.getReference (index);
    publishCurrentPreset();
    return true;
}

PresetRecord PresetLibrary::failureRecord()
{
    PresetRecord record;
    // Only the name is set; every other field keeps PresetRecord's defaults.
    record.name = "error";
    return record;
}

// Where a step from the current preset lands: the neighbouring preset of its bank, else
// the nearest preset of the banks beyond, passing over empty ones. False when there is
// none, or when the current preset is invalid.
bool PresetLibrary::findStep (bool forward, int& bank, int& index) const
{
    if (! currentPreset.valid || ! juce::isPositiveAndBelow (currentPreset.bank, banks.size()))
        return false;

    const auto c = currentPreset.bank, i = currentPreset.index;

    // At index 0 a backward step fails here, because isPositiveAndBelow rejects -1.
    if (forward ? presetExists (c, i + 1) : presetExists (c, i - 1))
    {
        bank = c;
        index = forward ? i + 1 : i - 1;
        return true;
    }

    // Example with bank sizes [3, 0, 2]: a forward step from (0, 2) skips empty bank 1 and lands
    // on (2, 0). A backward step from (2, 0) lands on (0, 2).
    for (auto b = forward ? c + 1 : c - 1; juce::isPositiveAndBelow (b, banks.size()); b += forward ? 1 : -1)
    {
        const auto count = banks.getReference (b).presets.size();

        if (count > 0)
        {
            bank = b;
            index = forward ? 0 : count - 1;
            return true;
        }
    }

    return false;
}

PresetRecord PresetLibrary::findStepRecord (bool forward) const
{
    int bank = 0, index = 0;

    if (! findStep (forward, bank, index))
        return failureRecord();

    return banks.getReference (bank).presets.getReference (index);
}

PresetRecord PresetLibrary::findNextPreset() const
{
    return findStepRecord (true);
}

PresetRecord PresetLibrary::findPreviousPreset() const
{
    return findStepRecord (false);
}

PresetRecord PresetLibrary::selectNextPreset()
{
    int bank = 0, index = 0;

    if (! findStep (true, bank, index))
        return failureRecord();

    // This cannot fail, since findStep only returns positions that exist.
    selectPresetAt (bank, index);
    return currentPreset;
}

PresetRecord PresetLibrary::selectPreviousPreset()
{
    int bank = 0, index = 0;

    if (! findStep (false, bank, index))
        return failureRecord();

    selectPresetAt (bank, index);
    return currentPreset;
}

void PresetLibrary::setCurrentPresetName (const juce::String& name)
{
    currentPreset.valid = false;
    // keepPrefix is true, so only the extension is cut and underscores stay: "My_Pad.tavokpreset"
    // becomes "My_Pad".
    currentPreset.name = makeDisplayName (name, true);
    publishCurrentPreset();
}

//==============================================================================
void PresetLibrary::publishCurrentPreset()
{
    // The copy is built outside the lock, so the lock is held only for the move.
    SessionPreset preset;
    preset.presetName = currentPreset.name;
    preset.listed = currentPreset.valid;

    if (currentPreset.valid && juce::isPositiveAndBelow (currentPreset.bank, banks.size()))
        preset.bankName = banks.getReference (currentPreset.bank).name;

    const juce::ScopedLock lock (sessionPresetLock);
    sessionPreset = std::move (preset);
}

SessionPreset PresetLibrary::getSessionPreset() const
{
    // The copy is taken under the lock, so a host thread never reads a half-assigned value.
    const juce::ScopedLock lock (sessionPresetLock);
    return sessionPreset;
}

void PresetLibrary::restoreSessionPreset (const SessionPreset& preset)
{
    if (preset.listed)
    {
        // selectPreset makes the current preset invalid but keeps this name when the preset is
        // gone.
        selectPreset (preset.bankName, preset.presetName);
        return;
    }

    currentPreset.valid = false;
    // The name is taken as stored; makeDisplayName is not applied.
    currentPreset.name = preset.presetName;
    publishCurrentPreset();
}

//==============================================================================
PresetNameRule::NameCheck PresetLibrary::checkPresetName (const juce::String& name) const
{
    // Every byte the string holds: its UTF-8 length stops early at some malformed bytes.
    return PresetNameRule::checkFileName (name.toRawUTF8(), PresetNameRule::maxCharacters,
                                          folders.maxNameUnits (userFolderName, fileExtension));
}

bool PresetLibrary::isValidPresetName (const juce::String& name) const
{
    return checkPresetName (name).problem == PresetNameRule::NameProblem::none;
}

juce::File PresetLibrary::findUserPresetFile (const juce::String& name) const
{
    juce::File userFolder;

    if (! folders.resolveUserPath (userFolderName, userFolder))
        return {};

    // findFileIgnoringCase tries the exact spelling before any other letter case.
    return PresetFolders::findFileIgnoringCase (userFolder, name + "." + fileExtension);
}

bool PresetLibrary::isUserBank (int bank) const
{
    return juce::isPositiveAndBelow (bank, banks.size()) && banks.getReference (bank).user;
}

bool PresetLibrary::savePreset (juce::MemoryBlock& state, const juce::String& name, int bank, bool replaceExisting)
{
    if (! isUserBank (bank) || ! isValidPresetName (name))
        return false;

    // File names are case-sensitive here, preset names are not: a name that differs from
    // an existing preset file only in case saves over that file, found on disk, since
    // another instance may have written it after the last scan.
    const auto existing = findUserPresetFile (name);

    // Returning here leaves state without a header and the disk untouched.
    if (existing != juce::File() && ! replaceExisting)
        return false;

    // Example: when "My pad.tavokpreset" exists and the name is "My Pad", the file keeps "My pad",
    // and so does the preset's display name afterwards.
    const auto fileName = existing != juce::File() ? existing.getFileName() : name + "." + fileExtension;

    // The caller's block is changed in place and keeps the header even when the write fails.
    addPresetHeader (state);

    if (! folders.writeFile (userFolderName, fileName, state, replaceExisting))
        return false;

    // The rescan also moves any current preset of the user bank to its new row.
    rescanBank (bank);

    // Saved means listed: a file that failed the check afterwards leaves the current preset
    // as the rescan left it.
    const auto saved = findPreset (makeDisplayName (fileName, true), bank);

    if (saved.valid)
    {
        currentPreset = saved;
        publishCurrentPreset();
    }

    return saved.valid;
}

bool PresetLibrary::deletePresetFile (int bank, int index)
{
    if (! isUserBank (bank))
        return false;

    // The current preset loses its row before anything else is checked, whether or not the file is
    // then deleted.
    if (currentPreset.bank == bank && currentPreset.index == index)
    {
        currentPreset.valid = false;
        publishCurrentPreset();
    }

    if (! presetExists (bank, index))
        return false;

    // Only a file of the user's own folder is ever deleted.
    const juce::File file (banks.getReference (bank).presets.getReference (index).path);
    juce::File userFolder;
    folders.resolveUserPath (userFolderName, userFolder);

    // The file must sit directly in the user folder; a file in a subfolder of it, or anywhere
    // else, is refused.
    if (file.getParentDirectory() != userFolder || file.isDirectory())
        return false;

    const auto deleted = file.deleteFile(); // a file that is already gone counts as deleted

    // The bank is rescanned only after a deletion, so the indexes of the other presets close up.
    if (deleted)
        rescanBank (bank);

    return deleted;
}
