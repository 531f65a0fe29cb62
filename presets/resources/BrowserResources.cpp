/*
 * Looks up a compiled-in resource by name, returning empty data for a null or unknown name.
 */
#include "presets/resources/BrowserResources.h"

#include "BrowserResourceData.h"

namespace BrowserResources
{
Resource get (const char* name)
{
    int size = 0;
    if (name == nullptr)
        return {};
    if (const auto* data = BrowserResourceData::getNamedResource (name, size))
        return { data, size };
    return {};
}
} // namespace BrowserResources
