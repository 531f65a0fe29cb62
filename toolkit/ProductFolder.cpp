#include "toolkit/ProductFolder.h"

namespace
{
// The folder an environment variable names, when it holds an absolute path; otherwise
// none. A relative path (or one starting with "~", which only a shell expands) would mean
// something else in every program that reads it, depending on its working folder.
juce::File absoluteFolderFromEnvironment (const char* variable)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});

    if (! juce::File::isAbsolutePath (path) || path.startsWithChar ('~'))
        return {};

    return juce::File (path);
}

// The folder below which the maker's products keep their data. Windows: the common
// application-data folder (C:\ProgramData), which every user of the machine shares. Linux
// has no such folder that users may write to: the user's data folder, $XDG_DATA_HOME or
// ~/.local/share.
juce::File getDataFolder()
{
#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
#else
    if (const auto dataHome = absoluteFolderFromEnvironment ("XDG_DATA_HOME"); dataHome != juce::File())
        return dataHome;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
#endif
}
}

juce::File getProductFolder (const juce::String& productName)
{
    if (const auto custom = absoluteFolderFromEnvironment ("TAVOK_DATA_DIR"); custom != juce::File())
        return custom;

    return getDataFolder().getChildFile ("Morvalden").getChildFile (productName);
}

juce::File findProductResource (const juce::String& productName, const juce::String& relativePath)
{
    auto file = getProductFolder (productName);

    if (file.getFullPathName().isEmpty() || ! file.exists())
        return {};

    juce::StringArray tokens;
    tokens.addTokens (relativePath, "/", "");

    for (const auto& token : tokens)
    {
        file = file.getChildFile (token);

        if (file.getFullPathName().isEmpty() || ! file.exists())
            return {};
    }

    return file;
}
