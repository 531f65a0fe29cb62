/*
 * Draws a straight fader whose handle position is worked out from the value on each paint.
 * getTrackArea and getHandleArea share the same geometry: the handle travels the length minus its
 * own size, and the track spans the handle centre's range. dragChange measures the pointer's
 * travel along the axis since the last recorded mouse position and passes it to dragValueChange.
 * LumoraSlider's setup loads both handle pictures, uses the vertical one, and sets the size and a
 * label below; its paint always draws a grey track.
 */
#include "toolkit/MVSlider.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/TextStyle.h"

MVSlider::MVSlider()
{
    // The slider starts centred until a value is set.
    value = 0.5f;
}

void MVSlider::setValueAndRepaint (float newValue)
{
    value = newValue;
    repaint();
}

void MVSlider::setValueFor (int, float newValue)
{
    setValueAndRepaint (newValue);
}

void MVSlider::setHandleSize (float width, float height) noexcept
{
    handleWidth = width;
    handleHeight = height;
}

void MVSlider::setTrack (juce::Image image, bool show, float thickness)
{
    trackImage = std::move (image);
    showTrack = show;
    trackThickness = thickness;
}

juce::Rectangle<float> MVSlider::getTrackArea() const noexcept
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // The track is inset by half the handle. For a width of 200 and a handle width of 38, it runs
    // from x 19 for 162 pixels.
    if (horizontal)
        return { handleWidth / 2.0f, h / 2.0f - trackThickness / 2.0f, w - handleWidth, trackThickness };

    return { w / 2.0f - trackThickness / 2.0f, handleHeight / 2.0f, trackThickness, h - handleHeight };
}

juce::Rectangle<float> MVSlider::getHandleArea() const noexcept
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // Example: width 200, handle width 38, value 0.5 gives x = 81, which puts the handle centre at
    // 100. When vertical the value is inverted, so 1 places the handle at the top.
    if (horizontal)
        return { (w - handleWidth) * value, h / 2.0f - handleHeight / 2.0f, handleWidth, handleHeight };

    return { w / 2.0f - handleWidth / 2.0f, (1.0f - value) * (h - handleHeight), handleWidth, handleHeight };
}

float MVSlider::dragChange (const juce::MouseEvent& e)
{
    // Holding Alt passes the fine flag to the shared drag calculation.
    const auto fine = e.mods.isAltDown();

    if (horizontal)
        return dragValueChange (e.x - lastMouseX, 1.0f, fine, getWidth());

    // Vertical travel is measured as last minus current, so dragging upward gives a positive
    // change.
    return dragValueChange (lastMouseY - e.y, 1.0f, fine, getHeight());
}

void MVSlider::paint (juce::Graphics& g)
{
    // Without a handle picture the fallback is drawn, even if a track picture is set.
    if (! handleImage.isValid())
    {
        paintFallback (g);
        return;
    }

    if (showTrack && trackImage.isValid())
        g.drawImage (trackImage, getTrackArea(), juce::RectanglePlacement::stretchToFit);

    g.drawImage (handleImage, getHandleArea(), juce::RectanglePlacement::stretchToFit);
}

void MVSlider::paintFallback (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (juce::Colour (0xff333333));

    if (horizontal)
        g.fillRect (handleWidth / 2.0f, h / 2.0f - 1.0f, w - handleWidth, 2.0f);
    else
        g.fillRect (w / 2.0f - 1.0f, handleHeight / 2.0f, 2.0f, h - handleHeight);

    g.fillRoundedRectangle (getHandleArea(), 3.0f);
}

void LumoraSlider::setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive, juce::String label)
{
    // Both pictures are loaded, but only the vertical one is shown here because the fader is set
    // vertical.
    horizontalHandleImage = loadImageFromArchive (archive, "fader_handle_horizontal.png");
    verticalHandleImage = loadImageFromArchive (archive, "fader_handle_vertical.png");
    setParameterIndex (newParameterIndex);
    setDelegate (newDelegate);
    horizontal = false;
    handleImage = verticalHandleImage;
    handleWidth = 38.0f;
    handleHeight = 18.0f;

    auto style = makeBodyTextStyle (archive, { 0.0f, 0.0f });
    style.position = LabelPosition::below;
    style.offset = { 0.0f, 0.0f };
    setBackgroundAndLabel (juce::Image(), label, style);
    trackThickness = 2.0f;
}

void LumoraSlider::paint (juce::Graphics& g)
{
    // This draws its own grey track and ignores showTrack and trackImage.
    g.setColour (juce::Colour (0xff868a8d));
    g.fillRoundedRectangle (getTrackArea(), 1.5f);

    if (handleImage.isValid())
    {
        g.drawImage (handleImage, getHandleArea(), juce::RectanglePlacement::stretchToFit);
    }
    else
    {
        // Without its picture the handle is still drawn, as a plain one.
        g.setColour (juce::Colour (0xff333333));
        g.fillRoundedRectangle (getHandleArea(), 3.0f);
    }
}
