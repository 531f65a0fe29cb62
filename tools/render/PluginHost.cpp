/*
 * Turns a plug-in path or LV2 URI into a created plug-in instance through JUCE's hosting formats.
 * `load` calls `find`, which does three things. First, `formatOf` classifies the text by suffix or
 * by whether it looks like a URI. Next, it resolves and checks a path against the working
 * directory, turning an LV2 bundle into the URI its manifest declares. Finally, it asks the format
 * chosen by `formatFor` for the first matching description. The VST3 and VST 2 format objects live
 * in the host, while the LV2 one is built on first use and kept for later calls. Every failure
 * returns null and leaves a message in the caller's error string.
 */
#include "tools/render/PluginHost.h"

#include <cstdlib>

namespace
{
#if JUCE_PLUGINHOST_LV2
// JUCE's LV2 hosting loads every bundle under ~/.lv2 when it starts, and the first
// bundle that declares a URI wins. A bundle named by its path must not lose to an
// installed copy of the same plug-in, so the home folder is hidden from it while it starts.
class ScopedHomeHidden
{
public:
    // Points HOME at a name under the temp directory made from the current milliseconds; the
    // folder is only named here, not created, so no bundles can be found under it.
    ScopedHomeHidden()
    {
        // getenv gives null when HOME is unset, so savedHome stays empty and the destructor unsets
        // HOME rather than restoring it.
        if (const char* home = std::getenv ("HOME"))
            savedHome = home;

        const auto nowhere = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                 .getChildFile ("tavok-no-home-" + juce::String (juce::Time::currentTimeMillis()));
        setenv ("HOME", nowhere.getFullPathName().toRawUTF8(), 1);
    }

    // An empty saved value, from HOME being unset or set to an empty string, ends with HOME unset.
    ~ScopedHomeHidden()
    {
        if (savedHome.isNotEmpty())
            setenv ("HOME", savedHome.toRawUTF8(), 1);
        else
            unsetenv ("HOME");
    }

private:
    juce::String savedHome;
};
#endif

// A colon marks a URI unless the text is an absolute path: "urn:x:synth" counts,
// "/usr/lib/lv2/a.lv2" does not, and a relative name containing a colon does.
bool looksLikeUri (const juce::String& text)
{
    return text.containsChar (':') && ! juce::File::isAbsolutePath (text);
}

juce::File resolve (const juce::String& path)
{
    // Trailing slashes are dropped so that "synth.lv2/" names the bundle folder itself, whose
    // parent directory and file name later steps depend on.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path.trimCharactersAtEnd ("/"));
}
}

PluginHost::PluginHost() = default;
PluginHost::~PluginHost() = default;

PluginHost::Format PluginHost::formatOf (const juce::String& pathOrUri)
{
    // The same trimming as resolve, so "synth.vst3/" still ends in ".vst3".
    const auto trimmed = pathOrUri.trimCharactersAtEnd ("/");

    if (trimmed.endsWithIgnoreCase (".vst3"))
        return Format::vst3;

    // The URI test runs before the ".so" and ".dll" test, so a relative name containing a colon is
    // classed as LV2 even with a ".so" suffix.
    if (trimmed.endsWithIgnoreCase (".lv2") || looksLikeUri (trimmed))
        return Format::lv2;

    if (trimmed.endsWithIgnoreCase (".so") || trimmed.endsWithIgnoreCase (".dll"))
        return Format::vst2;

    return Format::unknown;
}

juce::String PluginHost::nameOf (Format format)
{
    switch (format)
    {
        case Format::vst3: return "VST3";
        case Format::lv2: return "LV2";
        case Format::vst2: return "VST 2 interface";
        case Format::unknown: break;
    }

    return "unknown";
}

// Scans manifest.ttl line by line: a line that is only "<...>" sets the current subject, and the
// first later line starting "a lv2:Plugin" returns it, so "<urn:x:synth>" followed by "a
// lv2:Plugin ;" yields "urn:x:synth". A declaration written on a single line does not match.
juce::String PluginHost::lv2UriOfBundle (const juce::File& bundle)
{
    juce::StringArray lines;
    lines.addLines (bundle.getChildFile ("manifest.ttl").loadFileAsString());

    juce::String subject;

    for (const auto& raw : lines)
    {
        const auto line = raw.trim();

        if (line.startsWithChar ('<') && line.endsWithChar ('>'))
            subject = line.substring (1, line.length() - 1);
        else if (line.startsWith ("a lv2:Plugin") && subject.isNotEmpty())
            return subject;
    }

    return {};
}

juce::AudioPluginFormat* PluginHost::formatFor (Format format, const juce::String& pathOrUri)
{
    switch (format)
    {
        case Format::vst3: return &vst3;
        case Format::vst2: return &vst2;
        case Format::lv2:
        {
#if JUCE_PLUGINHOST_LV2
            // For a path, the folder holding the bundle is added to the format's search below; a
            // URI relies on what the format already knows.
            const bool byPath = ! looksLikeUri (pathOrUri);

            if (lv2 == nullptr)
            {
                // Declared before the format is built, so HOME stays hidden through its whole
                // construction and is restored when this block ends.
                std::unique_ptr<ScopedHomeHidden> hidden;

                if (byPath)
                    hidden = std::make_unique<ScopedHomeHidden>();

                lv2 = std::make_unique<juce::LV2PluginFormat>();
            }

            if (byPath)
                lv2->searchPathsForPlugins (juce::FileSearchPath (resolve (pathOrUri).getParentDirectory().getFullPathName()), false, false);

            return lv2.get();
#else
            juce::ignoreUnused (pathOrUri);
            return nullptr;
#endif
        }
        case Format::unknown: break;
    }

    return nullptr;
}

juce::AudioPluginFormat* PluginHost::find (const juce::String& pathOrUri, juce::PluginDescription& description, juce::String& error)
{
    const auto format = formatOf (pathOrUri);
    // A URI passes through unchanged; a path is replaced below by its absolute form or, for LV2,
    // by its manifest's URI.
    juce::String identifier = pathOrUri;

    if (format == Format::unknown)
    {
        error = "Not a plug-in module (expected .vst3, .lv2, an LV2 URI, .so or .dll): " + pathOrUri;
        return nullptr;
    }

    if (! (format == Format::lv2 && looksLikeUri (pathOrUri)))
    {
        const auto file = resolve (pathOrUri);

        if (! file.exists())
        {
            error = "No such file: " + pathOrUri;
            return nullptr;
        }

        identifier = file.getFullPathName();

#if JUCE_WINDOWS
        // JUCE's Windows VST3 hosting opens the module inside a bundle, not the bundle folder.
        if (format == Format::vst3 && file.isDirectory())
            identifier = file.getChildFile ("Contents").getChildFile ("x86_64-win").getChildFile (file.getFileName()).getFullPathName();
#endif

        if (format == Format::lv2)
        {
            // The LV2 format looks plug-ins up by URI, not by folder.
            identifier = lv2UriOfBundle (file);

            if (identifier.isEmpty())
            {
                error = "No LV2 plug-in declared in " + file.getChildFile ("manifest.ttl").getFullPathName();
                return nullptr;
            }
        }
    }

    // Comes after the existence checks, so a missing file never builds the LV2 format; it gets the
    // caller's text, not identifier, so its URI test sees the original.
    auto* pluginFormat = formatFor (format, pathOrUri);

    if (pluginFormat == nullptr)
    {
        error = "This host cannot load " + nameOf (format) + " plug-ins: " + pathOrUri;
        return nullptr;
    }

    juce::OwnedArray<juce::PluginDescription> found;
    pluginFormat->findAllTypesForFile (found, identifier);

    if (found.isEmpty())
    {
        error = "No " + nameOf (format) + " plug-in found in " + pathOrUri;
        return nullptr;
    }

    // When a module holds several types, only the first is used.
    description = *found.getFirst();
    return pluginFormat;
}

std::unique_ptr<juce::AudioPluginInstance> PluginHost::load (const juce::String& pathOrUri,
                                                             double sampleRate,
                                                             int blockSize,
                                                             juce::String& error)
{
    juce::PluginDescription description;
    auto* pluginFormat = find (pathOrUri, description, error);

    if (pluginFormat == nullptr)
        return {};

    auto instance = pluginFormat->createInstanceFromDescription (description, sampleRate, blockSize, error);

    // Keeps any message the format gave and fills in a generic one only if it left error empty.
    if (instance == nullptr && error.isEmpty())
        error = "The plug-in could not be created: " + pathOrUri;

    return instance;
}
