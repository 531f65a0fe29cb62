/*
 * Checks how the product's data folder is found from the environment and how resource paths
 * resolve inside it. The first test runs a table of variable settings; the second builds a real
 * folder tree in a temporary folder, points the user data variable at it, and checks which paths
 * are found. Each environment change is undone by ScopedEnvironment when its scope ends.
 */
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/ProductFolder.h"

#include <gtest/gtest.h>

TEST (ProductFolder, FollowsAnAbsoluteDataDirOverrideThenTheUsersDataFolder)
{
    // An absolute override wins, even the root; a relative, "./", "~/" or empty override is
    // ignored. Next an absolute XDG_DATA_HOME gets the vendor and product folders appended, and
    // otherwise HOME's .local/share does.
    const struct
    {
        const char* dataDir;
        const char* xdgDataHome;
        const char* home;
        juce::File expected;
    } cases[] = {
        { "/opt/tavok-data", "/xdg", "/home/u", juce::File ("/opt/tavok-data") },
        { "/", "/xdg", "/home/u", juce::File ("/") },
        // Relative paths mean nothing outside the program that reads them: ignored.
        { "relative/data", nullptr, "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { "./data", "/xdg", "/home/u", juce::File ("/xdg/Morvalden/Tavok") },
        { "~/data", nullptr, "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { nullptr, "/xdg", "/home/u", juce::File ("/xdg/Morvalden/Tavok") },
        { "", "/xdg", "/home/u", juce::File ("/xdg/Morvalden/Tavok") },
        { nullptr, nullptr, "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { nullptr, "", "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { nullptr, "xdg-relative", "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { nullptr, "~/xdg", "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
        { "data", "xdg", "/home/u", juce::File ("/home/u/.local/share/Morvalden/Tavok") },
    };

    for (const auto& c : cases)
    {
        // Declared inside the loop, so each case's variables are restored before the next case
        // sets its own.
        ScopedEnvironment environment;
        environment.set ("TAVOK_DATA_DIR", c.dataDir);
        environment.set ("XDG_DATA_HOME", c.xdgDataHome);
        environment.set ("HOME", c.home);

        EXPECT_EQ (getProductFolder ("Tavok"), c.expected)
            << "TAVOK_DATA_DIR=" << (c.dataDir ? c.dataDir : "(unset)")
            << " XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

TEST (ProductFolder, FindsResourcesOnlyWhereEveryStepExists)
{
    ScopedTemporaryFolder temporary;
    const auto product = temporary.folder.getChildFile ("Morvalden/Tavok");
    ASSERT_TRUE (product.getChildFile ("appdata/Assets.mva").create().wasOk());
    ASSERT_TRUE (product.getChildFile ("Factory Presets").createDirectory().wasOk());

    ScopedEnvironment environment;
    // Removed so a leftover override cannot hide the data folder built above.
    environment.set ("TAVOK_DATA_DIR", nullptr);
    environment.set ("XDG_DATA_HOME", temporary.folder.getFullPathName().toRawUTF8());

    const struct
    {
        const char* path;
        juce::File expected;
    } cases[] = {
        { "", product },
        { "appdata", product.getChildFile ("appdata") },
        { "appdata/Assets.mva", product.getChildFile ("appdata/Assets.mva") },
        { "appdata//Assets.mva", product.getChildFile ("appdata/Assets.mva") },
        { "Factory Presets", product.getChildFile ("Factory Presets") },
        { "appdata/Missing.mva", juce::File() },
        { "missing/Assets.mva", juce::File() },
        { "Assets.mva", juce::File() },
    };

    // An empty path gives the product folder itself and a doubled slash still matches; a path with
    // any missing step gives an empty File, even a name that exists one level further down.
    for (const auto& c : cases)
        EXPECT_EQ (findProductResource ("Tavok", c.path), c.expected) << '"' << c.path << '"';

    EXPECT_EQ (findProductResource ("Other", ""), juce::File()) << "no folder for another product";

    // With the override naming the appdata folder, paths resolve directly inside it.
    environment.set ("TAVOK_DATA_DIR", product.getChildFile ("appdata").getFullPathName().toRawUTF8());
    EXPECT_EQ (findProductResource ("Tavok", "Assets.mva"), product.getChildFile ("appdata/Assets.mva"));

    // An override naming a folder that does not exist gives nothing, rather than falling back to
    // the XDG folder that does exist.
    environment.set ("TAVOK_DATA_DIR", temporary.folder.getChildFile ("nowhere").getFullPathName().toRawUTF8());
    EXPECT_EQ (findProductResource ("Tavok", ""), juce::File());
}
