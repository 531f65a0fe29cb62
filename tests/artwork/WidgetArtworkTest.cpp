// The instrument's widgets set up from the archive the build draws. Each case renders a
// widget in one state twice: from the built archive, and from a copy of it that lacks
// one entry. The two must differ, so the widget really draws that entry in that state:
// a widget that loads a name the archive does not hold, or shows the wrong picture for a
// state, draws the same both times.

#include "tests/widgets/WidgetTestSupport.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVMeters.h"
#include "toolkit/MVSlider.h"
#include "toolkit/MVTooltip.h"
#include "toolkit/TextStyle.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <functional>

namespace
{
namespace Pictures = AssetCatalogue::Pictures;
namespace Fonts = AssetCatalogue::Fonts;
using widgettest::GuiTest;

const juce::File builtArchive { TAVOK_BUILT_ARCHIVE };

// The built archive's entries without `left out`, packed into a file of its own.
bool writeArchiveWithout (const std::string& leftOut, const juce::File& file, std::string& error)
{
    AssetArchive archive (builtArchive);
    std::vector<AssetArchiveEntry> entries;

    for (const auto& entry : AssetCatalogue::entries())
    {
        if (entry.name == leftOut)
            continue;

        int size = 0;
        const auto* bytes = static_cast<const uint8_t*> (archive.getEntry (entry.name.c_str(), size));

        if (bytes == nullptr)
        {
            error = "the built archive lacks " + entry.name;
            return false;
        }

        entries.push_back ({ entry.name, std::vector<uint8_t> (bytes, bytes + size) });
        archive.releaseEntry (entry.name.c_str());
    }

    return writeAssetArchive (entries, file.getFullPathName().toStdString(), error);
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::Image renderCheckbox (AssetArchive& archive, float value, bool pressed)
{
    LumoraCheckbox box;
    box.setup (0, nullptr, archive, {}, LabelPosition::right);
    box.setValueAndRepaint (value);
    box.placeCompact (8, 8);

    if (pressed)
        box.getSwitch().mouseDown (widgettest::mouseAt (box.getSwitch(), 4, 4));

    return widgettest::paintToImage (box);
}

juce::Image renderMeters (AssetArchive& archive, float level)
{
    LumoraMeters meters;
    meters.loadImages (archive);
    meters.setBounds (0, 0, 13, 135);
    meters.setLevels (level, level);
    return widgettest::paintToImage (meters);
}

// The label drawn as the composed background draws it, at double size.
juce::Image renderLabel (const TextStyle& style)
{
    MVBackgroundElement element;
    element.setBackgroundAndLabel ({}, "FEEDBACK", style);
    juce::Image image (juce::Image::ARGB, 240, 120, true);
    juce::Graphics g (image);
    element.drawLabel (g, { 0.0f, 0.0f, 80.0f, 40.0f }, { 80.0f, 20.0f });
    return image;
}

struct Case
{
    const char* what;
    std::string entry;
    std::function<juce::Image (AssetArchive&)> render;
};

class WidgetArtwork : public GuiTest
{
};

TEST_F (WidgetArtwork, EveryStateDrawsTheEntryItLoads)
{
    // The tooltip's box, arrow and text, all in one shown tooltip.
    const auto tooltip = [] (AssetArchive& a) {
        LumoraTooltip tip (a);
        tip.show (nullptr, 60, 15, 0, 2.0f, {}, juce::Justification::centred);
        tip.stopTimer();
        tip.setBounds (0, 0, 65, 36);
        tip.setText ("-6.02 dB");
        return widgettest::paintToImage (tip);
    };

    const std::vector<Case> cases {
        { "check box, off", Pictures::checkboxOff, [] (AssetArchive& a) { return renderCheckbox (a, 0.0f, false); } },
        { "check box, on", Pictures::checkboxOn, [] (AssetArchive& a) { return renderCheckbox (a, 1.0f, false); } },
        { "check box, pressed", Pictures::checkboxMouseDown, [] (AssetArchive& a) { return renderCheckbox (a, 0.0f, true); } },
        { "fader", Pictures::faderHandleVertical, [] (AssetArchive& a) {
             LumoraSlider fader;
             fader.setup (0, nullptr, a, {});
             fader.setBounds (0, 0, 40, 100);
             return widgettest::paintToImage (fader);
         } },
        { "meters, silent", Pictures::ledOff, [] (AssetArchive& a) { return renderMeters (a, -100.0f); } },
        { "meters at -20 dB", Pictures::ledGreen, [] (AssetArchive& a) { return renderMeters (a, -20.0f); } },
        { "meters at -8 dB", Pictures::ledYellow, [] (AssetArchive& a) { return renderMeters (a, -8.0f); } },
        { "meters at +6 dB", Pictures::ledRed, [] (AssetArchive& a) { return renderMeters (a, 6.0f); } },
        { "tooltip box", Pictures::tooltipBox, tooltip },
        { "tooltip arrow", Pictures::tooltipArrow, tooltip },
        { "tooltip text", Fonts::regular, tooltip },
        { "body label", Fonts::regular, [] (AssetArchive& a) { return renderLabel (makeBodyTextStyle (a, {})); } },
        { "title label", Fonts::semiBold, [] (AssetArchive& a) { return renderLabel (makeTitleTextStyle (a, {}, LabelPosition::below)); } },
    };

    AssetArchive full (builtArchive);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.what) + " without " + c.entry);
        juce::TemporaryFile lacking (".mva");
        std::string error;
        ASSERT_TRUE (writeArchiveWithout (c.entry, lacking.getFile(), error)) << error;
        AssetArchive reduced (lacking.getFile());

        EXPECT_FALSE (samePixels (c.render (full), c.render (reduced)));
    }
}
} // namespace
