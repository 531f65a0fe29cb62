/*
 * Looks up compiled-in resource data by name and turns it into a picture or a font. A missing or
 * empty resource gives a null image, or JUCE's default font at the height asked for.
 */
#include "presets/browser/BrowserAssets.h"

#include "presets/resources/BrowserResources.h"

namespace BrowserAssets
{
juce::Image loadPicture (const char* name)
{
    const auto resource = BrowserResources::get (name);

    if (resource.data == nullptr || resource.size <= 0)
        return {};

    return juce::ImageCache::getFromMemory (resource.data, resource.size);
}

juce::Font makeFont (const char* name, float height)
{
    const auto resource = BrowserResources::get (name);

    if (resource.data == nullptr || resource.size <= 0)
        return juce::Font (height);

    // If no typeface can be made from the data, the result also falls back to the default font.
    if (auto typeface = juce::Typeface::createSystemTypefaceFor (resource.data, (size_t) resource.size))
        return juce::Font (typeface).withHeight (height);

    return juce::Font (height);
}
} // namespace BrowserAssets
