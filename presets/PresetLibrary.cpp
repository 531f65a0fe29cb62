#include "presets/PresetLibrary.h"

#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"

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
    auto working = name;

    if (! keepPrefix)
    {
        if (! name.containsChar ('_'))
            return "Unknown name";

        working = name.fromFirstOccurrenceOf ("_", false, false);
    }

    if (! working.containsChar ('.'))
        return working;

    return working.upToLastOccurrenceOf (".", false, false);
}

void PresetLibrary::rescanLibrary()
{
    banks.clear();
    currentPreset.valid = false;
    currentPreset.name = "missing preset";

    juce::File factoryFolder;

    if (folders.resolveFactoryPath (factoryFolderName, factoryFolder))
    {
        const auto bankFolders = PresetFolders::listFolder (factoryFolder, juce::File::findDirectories, "*");

        for (int i = 0; i < bankFolders.size(); ++i)
        {
            PresetBank bank;
            bank.name = makeDisplayName (bankFolders[i].getFileName(), false);
            bank.folder = bankFolders[i].getFileName();
            bank.index = i;
            banks.add (bank);
            rescanBank (i);
        }
    }

    PresetBank userBank;
    userBank.user = true;
    userBank.name = userFolderName;
    userBank.folder = userFolderName;
    userBank.index = banks.size();
    banks.add (userBank);
    rescanBank (userBank.index);
}

bool PresetLibrary::rescanBank (int b)
{
    if (! juce::isPositiveAndBelow (b, banks.size()))
        return false;

    auto& bank = banks.getReference (b);
    juce::File folder;

    const auto found = bank.user ? folders.resolveUserPath (bank.folder, folder)
                                 : folders.resolveFactoryPath (factoryFolderName + "/" + bank.folder, folder);
    if (! found)
        return false;

    bank.presets.clear();

    for (const auto& file : PresetFolders::listFolder (folder, juce::File::findFiles, "*." + fileExtension))
    {
        if (! isValidPresetFile (file.getFullPathName()))
            continue;

        PresetRecord record;
        record.valid = true;
        record.name = makeDisplayName (file.getFileName(), bank.user);
        record.index = bank.presets.size();
        record.bank = b;
        record.user = bank.user;
        record.path = file.getFullPathName();
        bank.presets.add (record);

        if (currentPreset.valid && currentPreset.bank == b && currentPreset.name == record.name)
            currentPreset = record;
    }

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

    for (const auto& record : presets)
        if (record.name == name)
            return record;

    for (const auto& record : presets)
        if (record.name.toUpperCase() == name.toUpperCase())
            return record;

    return {};
}

bool PresetLibrary::hasNextPreset() const
{
    if (! currentPreset.valid)
        return false;

    const auto last = banks.size() - 1;
    const auto c = currentPreset.bank, i = currentPreset.index;

    if (c >= last && i >= getPresetsInBank (last).size() - 1)
        return false;

    if (c == last - 1 && i >= getPresetsInBank (c).size() - 1 && getPresetsInBank (last).isEmpty())
        return false;

    return true;
}

//==============================================================================
bool PresetLibrary::isValidPresetFile (const juce::String& path) const
{
    const auto block = folders.loadFile (path);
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
    return extractPayload (readPresetFile (bank, index));
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::parsePresetData (const void* data, int size) const
{
    if (data == nullptr || size < 0)
        return nullptr;

    return extractPayload (std::make_unique<juce::MemoryBlock> (data, (size_t) size));
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::extractPayload (std::unique_ptr<juce::MemoryBlock> block) const
{
    if (block == nullptr)
        return nullptr;

    const auto offset = PresetFileFormat::findPayload (static_cast<const uint8_t*> (block->getData()), block->getSize(), stateSize);

    if (offset < 0)
        return nullptr;

    block->removeSection (0, (size_t) offset);
    return block;
}

void PresetLibrary::addPresetHeader (juce::MemoryBlock& block) const
{
    uint8_t header[PresetFileFormat::headerSize];
    PresetFileFormat::writeHeader (header, block.getSize(), headerVersion);
    block.insert (header, sizeof (header), 0);
}

bool PresetLibrary::writePresetFileTo (const juce::File& target, const juce::MemoryBlock& fileData) const
{
    return PresetFolders::replaceFile (target, fileData);
}

//==============================================================================
bool PresetLibrary::selectPreset (const juce::String& bankName, const juce::String& presetName)
{
    for (const auto& bank : banks)
    {
        if (bank.name != bankName)
            continue;

        for (const auto& record : bank.presets)
        {
            if (record.name == presetName)
            {
                currentPreset = record;
                return true;
            }
        }
    }

    currentPreset.valid = false;
    currentPreset.name = presetName;
    return false;
}

bool PresetLibrary::selectPresetAt (int bank, int index)
{
    if (! presetExists (bank, index))
        return false;

    currentPreset = banks.getReference (bank).presets.getReference (index);
    return true;
}

PresetRecord PresetLibrary::failureRecord()
{
    PresetRecord record;
    record.name = "error";
    return record;
}

// Where a step from the current preset lands: false when no step is possible. The place
// may lie in an empty bank, where nothing can be selected.
bool PresetLibrary::findStep (bool forward, int& bank, int& index) const
{
    const auto c = currentPreset.bank, i = currentPreset.index;

    if (forward)
    {
        if (! hasNextPreset())
            return false;

        const auto atEnd = i == getPresetsInBank (c).size() - 1;
        bank = atEnd ? c + 1 : c;
        index = atEnd ? 0 : i + 1;
        return true;
    }

    if (! currentPreset.valid || (c <= 0 && i <= 0))
        return false;

    bank = i > 0 ? c : c - 1;
    index = i > 0 ? i - 1 : getPresetsInBank (c - 1).size() - 1;
    return true;
}

PresetRecord PresetLibrary::findStepRecord (bool forward) const
{
    int bank = 0, index = 0;

    if (! findStep (forward, bank, index))
        return failureRecord();

    return presetExists (bank, index) ? banks.getReference (bank).presets.getReference (index) : currentPreset;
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

    selectPresetAt (bank, index); // unchanged when the step lands in an empty bank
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
    currentPreset.name = makeDisplayName (name, true);
}

//==============================================================================
bool PresetLibrary::isValidPresetName (const juce::String& name)
{
    // Every byte the string holds: its UTF-8 length stops early at some malformed bytes.
    return PresetNameRule::isSafePresetName (name.toRawUTF8());
}

bool PresetLibrary::isUserBank (int bank) const
{
    return juce::isPositiveAndBelow (bank, banks.size()) && banks.getReference (bank).user;
}

bool PresetLibrary::savePreset (juce::MemoryBlock& state, const juce::String& name, int bank)
{
    if (! isUserBank (bank) || ! isValidPresetName (name))
        return false;

    // File names are case-sensitive here, preset names are not: a name that differs from
    // an existing preset only in case saves over that preset's file.
    const auto existing = findPreset (name, bank);
    const auto fileName = existing.valid ? juce::File (existing.path).getFileName()
                                         : name + "." + fileExtension;

    addPresetHeader (state);

    if (! folders.writeFile (userFolderName, fileName, state))
        return false;

    rescanBank (bank);

    const auto previous = currentPreset;
    currentPreset = findPreset (existing.valid ? existing.name : name, bank);

    if (currentPreset.valid)
        return true;

    currentPreset = previous;
    return false;
}

bool PresetLibrary::deletePresetFile (int bank, int index)
{
    if (! isUserBank (bank))
        return false;

    if (currentPreset.bank == bank && currentPreset.index == index)
        currentPreset.valid = false;

    if (! presetExists (bank, index))
        return false;

    // Only a file of the user's own folder is ever deleted.
    const juce::File file (banks.getReference (bank).presets.getReference (index).path);
    juce::File userFolder;
    folders.resolveUserPath (userFolderName, userFolder);

    if (file.getParentDirectory() != userFolder || file.isDirectory())
        return false;

    const auto deleted = file.deleteFile(); // a file that is already gone counts as deleted

    if (deleted)
        rescanBank (bank);

    return deleted;
}
