#pragma once

#include "toolkit/AssetArchive.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace widgettest
{
// A small asset archive in a temporary file, holding the given pictures as PNGs (and,
// when asked, the fonts under their archive names, taken from a font on the machine).
class FixtureArchive
{
public:
    explicit FixtureArchive (const std::vector<std::pair<std::string, juce::Image>>& pictures, bool withFonts = false);

    AssetArchive& get() noexcept { return *archive; }
    operator AssetArchive&() noexcept { return *archive; }

private:
    juce::TemporaryFile file { ".mva" };
    std::unique_ptr<AssetArchive> archive;
};
}
