#pragma once

// The preset browser's pictures and fonts, compiled into the module. Each is reachable as
// bytes plus length under its name in BrowserResourceCatalogue.h, e.g.
//   auto save = BrowserResources::get ("pm_save_default");
//   juce::ImageCache::getFromMemory (save.data, save.size);
//   juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size);
namespace BrowserResources
{
struct Resource
{
    const void* data = nullptr;
    int size = 0;
};

// The resource of that name, or no data and size 0 for a name that is not compiled in.
Resource get (const char* name);
} // namespace BrowserResources
