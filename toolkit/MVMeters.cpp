/*
 * Draws each LED from its threshold, its band and the current level. It uses pictures when a green
 * LED picture is loaded, and filled ellipses otherwise. LumoraMeters loads the shared pictures
 * into its two meters, splits its width between them and holds each level's peak, repainting a
 * meter only when its number of lit LEDs changes.
 */
#include "toolkit/MVMeters.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <cmath>

MVMeters::MVMeters()
{
    setInterceptsMouseClicks (false, false);
}

float MVMeters::ledThreshold (int i, int n) noexcept
{
    // With 30 LEDs, LED 0 sits at -100 dB, LED 20 at about -14.3, LED 21 at about -12.2 and LED 29
    // at about +3.2. So LEDs 0 to 20 are green, 21 to 25 yellow and 26 to 29 red.
    return 105.0f * std::pow ((float) i / (float) n, 0.5f) - 100.0f;
}

int MVMeters::ledBand (float threshold) noexcept
{
    return threshold > -3.0f ? red : threshold > -13.0f ? yellow
                                                        : green;
}

bool MVMeters::isLedLit (int i) const noexcept
{
    // LED 0, at -100 dB, lights only once the level passes -98 dB.
    return level - 2.0f > ledThreshold (i, ledCount) && level > -99.9f;
}

juce::Rectangle<float> MVMeters::getLedArea (int i) const noexcept
{
    const auto s = ledSize;
    const auto length = horizontal ? (float) getWidth() : (float) getHeight();
    // A single LED sits at the start rather than dividing by zero.
    const auto spacing = ledCount > 1 ? (length - s) / (float) (ledCount - 1) : 0.0f;

    if (horizontal)
        return { (float) i * spacing, 0.0f, s, s };

    // Vertical meters count from the bottom. Example: a 150-pixel meter of 30 LEDs of size 4 has a
    // spacing of 146 / 29, so LED 0 sits at y 146 and LED 29 at y 0.
    return { 0.0f, (float) getHeight() - (float) i * spacing - s, s, s };
}

void MVMeters::paintLed (juce::Graphics& g, juce::Rectangle<float> area, int colourIndex)
{
    static constexpr juce::uint32 colours[] = { 0xff55dd55, 0xffaaee55, 0xffff5555, 0xff202020 };
    g.setColour (juce::Colour (colours[juce::jlimit (0, 3, colourIndex)]));
    g.fillEllipse (area);
}

void MVMeters::paint (juce::Graphics& g)
{
    // Pictures are used only when the green one loaded. In that mode, a lit LED whose band has no
    // picture, or an unlit LED with no off picture, is left undrawn.
    const auto usePictures = ledImages[green].isValid();

    for (int i = 0; i < ledCount; ++i)
    {
        const auto area = getLedArea (i);
        const auto lit = isLedLit (i);
        const auto band = ledBand (ledThreshold (i, ledCount));

        if (usePictures)
        {
            const auto& picture = lit ? ledImages[(size_t) band] : offImage;

            if (picture.isValid())
                g.drawImage (picture, area, juce::RectanglePlacement::stretchToFit);
        }
        else
        {
            paintLed (g, area, lit ? band : unlit);
        }
    }
}

void LumoraMeters::loadImages (AssetArchive& archive)
{
    auto greenPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::ledGreen);
    auto yellowPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::ledYellow);
    auto redPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::ledRed);
    auto offPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::ledOff);

    for (auto* meter : { &left, &right })
    {
        meter->ledImages = { greenPicture, yellowPicture, redPicture };
        meter->offImage = offPicture;
        meter->ledCount = 30;
        meter->horizontal = false;
        meter->ledSize = 4.0f;
    }

    addAndMakeVisible (left);
    addAndMakeVisible (right);
}

void LumoraMeters::setLevels (float leftLevel, float rightLevel)
{
    // A peak shows at once and then falls by 1 dB per update. The editor feeds the meters
    // 60 times a second, so a meter repaints only when a LED goes on or off: a silent or
    // steady meter costs nothing.
    const auto litLeds = [] (const MVMeters& meter) {
        int lit = 0;
        for (int i = 0; i < meter.ledCount; ++i)
            lit += meter.isLedLit (i) ? 1 : 0;
        return lit;
    };
    const auto hold = [&litLeds] (MVMeters& meter, float newLevel) {
        const int litBefore = litLeds (meter);
        // Example: a level of -20 after -10 becomes -11. The stored level falls by at most 1 dB
        // per call but rises to any higher value at once.
        meter.level = newLevel > meter.level - 1.0f ? newLevel : meter.level - 1.0f;
        if (litLeds (meter) != litBefore)
            meter.repaint();
    };

    hold (left, leftLevel);
    hold (right, rightLevel);
}

void LumoraMeters::resized()
{
    const auto w = (double) getWidth();
    const auto h = getHeight();
    // A 100-pixel width gives each meter 49 pixels, with the right one starting at x 51, leaving a
    // gap between them.
    left.setBounds (0, 0, (int) (w * 0.5 - 1.0), h);
    right.setBounds ((int) (w * 0.5 + 1.0), 0, (int) (w * 0.5 - 1.0), h);
}
