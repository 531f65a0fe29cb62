#include "toolkit/ProductFolder.h"

namespace
{
juce::File getUserDataFolder()
{
    // The XDG rules: an unset, empty or relative $XDG_DATA_HOME means ~/.local/share.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    if (juce::File::isAbsolutePath (dataHome))
        return juce::File (dataHome);

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
}
}

juce::File getProductFolder (const juce::String& productName)
{
    const auto custom = juce::SystemStats::getEnvironmentVariable ("TAVOK_DATA_DIR", {});

    // juce::File holds absolute paths only: a relative one is taken from the working folder.
    if (custom.isNotEmpty())
        return juce::File::getCurrentWorkingDirectory().getChildFile (custom);

    return getUserDataFolder().getChildFile ("Morvalden").getChildFile (productName);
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
