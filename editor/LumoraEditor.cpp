#include "editor/LumoraEditor.h"

#include "editor/PlainPresetArrow.h"
#include "processor/LumoraAudioProcessor.h"
#include "toolkit/ProductFolder.h"
#include "toolkit/TextStyle.h"
#include "toolkit/ValueFormatters.h"

#include <cmath>

namespace
{
const juce::Colour defaultBackgroundColour { 0xff202020 };
const juce::Colour versionColour { 0xff4a4a4a };
const char* const editorFontName = "fonts/overpass-regular.ttf";
constexpr juce::uint32 plainArrowColour = 0xff4a4a4a, plainArrowPressedColour = 0xff202020,
                       plainArrowDisabledColour = 0x404a4a4a;

// A peak amplitude in dB for the meters; silence shows as -100 dB.
float peakToDecibels (float peak)
{
    return peak <= 0.00001f ? -100.0f : 20.0f * std::log10 (peak);
}

// The nearest integer, an exact half going to the even neighbour.
int roundHalfEven (float x)
{
    return (int) std::nearbyint (x);
}
} // namespace

LumoraEditor::LumoraEditor (LumoraAudioProcessor& processorToEdit, const juce::String& assetPath)
    : juce::AudioProcessorEditor (processorToEdit),
      archiveFile (getProductFolder (processorToEdit.getName()).getChildFile (assetPath)),
      assetArchive (findProductResource (processorToEdit.getName(), assetPath)),
      lumoraProcessor (processorToEdit)
{
    background.fillColour = juce::Colour (0x7fffffff);
    background.delegate = this;
    lumoraProcessor.addChangeListener (this);
    editorFont = loadFontFromArchive (assetArchive, editorFontName).withHeight (12.0f);
    tabs.setPageParent (&content);
}

LumoraEditor::~LumoraEditor()
{
    // The limits go before this editor's members: no window may ask them afterwards.
    setConstrainer (nullptr);
    stopTimer();
    lumoraProcessor.removeChangeListener (this);
    presetController.reset();
    tooltip.reset();
}

juce::String LumoraEditor::formatParameterValue (int, float normalisedValue)
{
    return formatPercent (normalisedValue);
}

float LumoraEditor::getValuePopupOffset (juce::Component*)
{
    return 2.0f;
}

void LumoraEditor::showValuePopup (juce::Component* widget, int index)
{
    if (tooltip == nullptr)
        return;

    // The popup's width is fixed by the widest text the parameter shows, measured in the
    // tooltip's own font; its text arrives with the next value change.
    const auto width = (int) std::ceil (tooltip->getFont().getStringWidthFloat (getParameterTextTemplate (index)));
    tooltip->show (widget, width + 6, 15, LabelPosition::above, getValuePopupOffset (widget), {}, juce::Justification::centred);
}

std::unique_ptr<LumoraTooltip> LumoraEditor::createTooltip()
{
    return std::make_unique<LumoraTooltip> (assetArchive);
}

PresetBarStyle LumoraEditor::getPresetBarStyle()
{
    // An arrow picture the archive cannot give is drawn plainly: still an arrow, in the
    // name's grey, darker while pressed and faint while disabled.
    const auto arrow = [this] (const char* name, bool right, juce::uint32 colour) {
        auto picture = loadAssetImage (name);
        return picture.isValid() ? picture : makePlainPresetArrow (right, juce::Colour (colour));
    };

    const auto arrowSize = (float) EditorLayouts::presetArrowSize;
    return { loadFontFromArchive (assetArchive, "fonts/overpass-mono-semibold.ttf"),
             14.0f,
             {},
             juce::Colour (0xff4a4a4a),
             juce::Colour (0xff804a4a),
             arrow ("btn_presets_left_default.png", false, plainArrowColour),
             arrow ("btn_presets_left_mousedown.png", false, plainArrowPressedColour),
             arrow ("btn_presets_left_disabled.png", false, plainArrowDisabledColour),
             arrow ("btn_presets_right_default.png", true, plainArrowColour),
             arrow ("btn_presets_right_mousedown.png", true, plainArrowPressedColour),
             arrow ("btn_presets_right_disabled.png", true, plainArrowDisabledColour),
             { arrowSize, arrowSize } };
}

juce::Colour LumoraEditor::getBackgroundColour()
{
    return defaultBackgroundColour;
}

bool LumoraEditor::showValuePopupWhileDragging (int)
{
    return true;
}

void LumoraEditor::initialise (float width, float height)
{
    if (tabs.getTabCount() > 0)
    {
        tabs.selectTab (0);
        content.addAndMakeVisible (tabs);
    }

    addAndMakeVisible (content);
    contentWidth = width;
    contentHeight = height;

    presetController = std::make_unique<PresetManagerController> (lumoraProcessor.getPresetLibrary(), this, getPresetBarStyle());
    auto& presetBar = presetController->getView().presetBar;
    content.addAndMakeVisible (presetBar);

    meters.loadImages (assetArchive);
    content.addAndMakeVisible (meters);
    // The bar lies behind the pages, whose controls it must not cover.
    presetBar.toBack();

    tooltip = createTooltip();

    // Everything is loaded now. Whatever could not be read, the editor works with its plain
    // drawing; the user learns why once, over the preset bar, until a click on the line.
    content.addChildComponent (artworkFailureLine);
    if (assetArchive.getUnreadableCount() > 0)
        artworkFailureLine.show ("The artwork could not be read: ", archiveFile.getFullPathName(), {});

    startTimer (refreshMilliseconds);
    refreshParameterComponents (*this);
    presetController->refreshPresetView();

    // The host may resize the editor, within the limits of its layouts.
    setConstrainer (&sizeLimits);
    setResizable (true, false);
    setSize ((int) width, (int) height);
}

void LumoraEditor::addTab (juce::Component* page, const juce::String& imagePrefix, const juce::String& plainName)
{
    tabs.addTab (loadAssetImage (imagePrefix + "_active.png"), loadAssetImage (imagePrefix + "_default.png"),
                 loadAssetImage (imagePrefix + "_mousedown.png"), page, plainName);
}

juce::Image LumoraEditor::loadAssetImage (const juce::String& name)
{
    return loadImageFromArchive (assetArchive, name.toRawUTF8());
}

void LumoraEditor::setPresetBarPosition (bool atTop)
{
    if (presetBarBackgroundLoaded && atTop == presetBarAtTop)
        return;

    presetBarBackgroundLoaded = true;
    presetBarAtTop = atTop;
    presetBarBackground = loadAssetImage (atTop ? "preset_bg_upper-right.png" : "preset_bg_lower-right.png");
}

std::unique_ptr<juce::MemoryBlock> LumoraEditor::getPresetState()
{
    auto block = std::make_unique<juce::MemoryBlock>();
    lumoraProcessor.writeParameterState (*block, true);
    return block;
}

void LumoraEditor::setPresetState (const void* data, int size)
{
    lumoraProcessor.readParameterState (data, size, true);
}

void LumoraEditor::paint (juce::Graphics& g)
{
    g.fillAll (getBackgroundColour());

    // The background is composed at twice the content's size: drawn at half size it stays
    // sharp at display scales up to 2.
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.drawImage (background.getImage(), { w / 2.0f - contentWidth / 2.0f, h / 2.0f - contentHeight / 2.0f, contentWidth, contentHeight },
                 juce::RectanglePlacement::stretchToFit);
}

void LumoraEditor::resized()
{
    const bool wide = isWide();
    if (tabs.getTabCount() > 0)
        tabs.showAllPages (wide);

    contentWidth = (float) (wide ? wideWidth : narrowWidth);
    contentHeight = (float) (wide ? wideHeight : narrowHeight);

    // The content area is centred in the editor, its edges on whole pixels.
    const auto cx = (float) getWidth() / 2.0f - contentWidth / 2.0f;
    const auto cy = (float) getHeight() / 2.0f - contentHeight / 2.0f;
    const int rx = roundHalfEven (cx), ry = roundHalfEven (cy);
    const int rr = roundHalfEven (cx + contentWidth), rb = roundHalfEven (cy + contentHeight);
    content.setBounds (rx, ry, rr - rx, rb - ry);

    if (wide)
        layoutLarge();
    else
        layoutSmall();

    if (tabs.getTabCount() > 0)
        tabs.layoutButtons ((float) EditorLayouts::tabBarX, (float) EditorLayouts::tabBarY);

    // The preset bar in the content area's top- or bottom-right corner; the browser, when
    // it opens, over the right side of the content area.
    if (presetController != nullptr)
    {
        namespace L = EditorLayouts;
        presetController->getView().presetBar.setBounds ((int) (contentWidth - (float) L::presetBarFromRight),
                                                         presetBarAtTop ? 0 : (int) (contentHeight - (float) L::presetBarHeight),
                                                         L::presetBarWidth, L::presetBarHeight);
        presetController->getView().setBounds ((int) (cx + contentWidth - (float) L::browserFromRight), (int) (cy + (float) L::browserMargin),
                                               L::browserWidth, (int) (contentHeight - 2.0f * (float) L::browserMargin));
        artworkFailureLine.setBounds (presetController->getView().presetBar.getBounds());
    }

    background.render (content, contentWidth, contentHeight);
}

void LumoraEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshParameterComponents (*this);
    if (presetController != nullptr)
        presetController->refreshPresetView();
}

void LumoraEditor::timerCallback()
{
    refreshParameterComponents (*this);

    // Reading and clearing each peak in one step: a peak the audio thread raises meanwhile
    // shows at the next tick instead of being lost.
    const auto left = lumoraProcessor.peakLeft.exchange (0.0f, std::memory_order_relaxed);
    const auto right = lumoraProcessor.peakRight.exchange (0.0f, std::memory_order_relaxed);
    meters.setLevels (peakToDecibels (left), peakToDecibels (right));

    timerTick();
}

juce::AudioProcessorParameter* LumoraEditor::parameterAt (int index) const
{
    const auto& parameters = lumoraProcessor.getParameters();
    return juce::isPositiveAndBelow (index, parameters.size()) ? parameters.getUnchecked (index) : nullptr;
}

void LumoraEditor::parameterChanged (MVParameterComponent*, int index, float value)
{
    if (auto* parameter = parameterAt (index))
    {
        parameter->setValueNotifyingHost (value);
        if (tooltip != nullptr)
            tooltip->setText (getParameterText (index));
    }
}

void LumoraEditor::gestureBegan (MVParameterComponent* component, int index)
{
    if (auto* parameter = parameterAt (index))
    {
        parameter->beginChangeGesture();
        if (showValuePopupWhileDragging (index))
            showValuePopup (component, index);
    }
}

void LumoraEditor::gestureEnded (MVParameterComponent*, int index)
{
    if (auto* parameter = parameterAt (index))
    {
        parameter->endChangeGesture();
        // The popup fades out on its own timer.
        if (tooltip != nullptr)
            tooltip->setShowing (false);
    }
}

juce::String LumoraEditor::getParameterText (int index)
{
    auto* parameter = parameterAt (index);
    return parameter != nullptr ? formatParameterValue (index, parameter->getValue()) : juce::String();
}

float LumoraEditor::getDefaultValue (int index)
{
    auto* parameter = parameterAt (index);
    return parameter != nullptr ? parameter->getDefaultValue() : 0.0f;
}

float LumoraEditor::getValue (int index)
{
    auto* parameter = parameterAt (index);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}

void LumoraEditor::paintBackground (juce::Graphics& g, float width, float height)
{
    // The title shows only in the wide layout, in the corner the product chose.
    if (titleImage.isValid() && titleVisible && isWide())
    {
        const auto iw = (float) titleImage.getWidth() / 2.0f;
        const auto ih = (float) titleImage.getHeight() / 2.0f;
        const bool right = titleCorner == LabelPosition::aboveRight || titleCorner == LabelPosition::belowRight;
        const bool bottom = titleCorner == LabelPosition::belowLeft || titleCorner == LabelPosition::belowRight;
        g.drawImage (titleImage, { right ? width - iw : 0.0f, bottom ? height - ih : 0.0f, iw, ih });
    }

    if (presetBarBackgroundLoaded && presetBarBackground.isValid())
    {
        const auto iw = (float) presetBarBackground.getWidth() / 2.0f;
        const auto ih = (float) presetBarBackground.getHeight() / 2.0f;
        g.drawImage (presetBarBackground, { width - iw, presetBarAtTop ? 0.0f : height - ih, iw, ih });
    }

    g.setFont (editorFont);
    g.setColour (versionColour);
    g.drawText (juce::String ("v") + JucePlugin_VersionString, juce::Rectangle<float> (16.0f, height - 14.0f, (float) getWidth() - 8.0f, 14.0f),
                juce::Justification::centredLeft, true);
}
