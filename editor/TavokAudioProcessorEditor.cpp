/*
 * Builds the instrument's editor from a table of controls: one widget is made per row, set up with
 * its parameter index, label and artwork, and added to its page. Each time the editor changes
 * layout, the wide or narrow table places every row. Rows are numbered from one and widgets are
 * indexed by row minus one, so widgetAt casts the widget at a row to the class its table kind
 * names. A timer tick dims the tempo controls from their host-sync switches. The value-text
 * callbacks read the pads and the envelope, and background painting reads the controls' current
 * bounds to draw what ties them together.
 */
#include "editor/TavokAudioProcessorEditor.h"

#include "editor/ControlDimming.h"
#include "editor/DelayKnob.h"
#include "engine/dsp/ParameterTable.h"
#include "processor/TavokAudioProcessor.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraADSR.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/LumoraPlate.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVSlider.h"

namespace
{
using EditorControls::none;
using EditorControls::Widget;
namespace Rows = EditorControls::Rows;

const juce::Colour instrumentFill { 0xffd3e6f2 };

// A picker's item grid: 5 pixels between items, 25 between lines for their labels.
constexpr float noteGapX = 5.0f, noteGapY = 25.0f;

// What the tabs say when their pictures cannot be read, in tab order.
const char* const plainPageNames[EditorControls::pageCount] = { "OSC", "LFO/FILTER", "EFFECTS", "MASTER" };

// How dim the tempo controls turn while they follow the host's tempo.
constexpr float lfoSpeedDimAlpha = 0.7f, delayTempoDimAlpha = 0.6f;

// Makes only the bare widget for a table kind; its parameter, label and artwork are given later in
// setUpControl.
std::unique_ptr<juce::Component> makeWidget (Widget widget)
{
    switch (widget)
    {
        case Widget::xyPad: return std::make_unique<LumoraXYPad>();
        case Widget::plate: return std::make_unique<LumoraPlate>();
        case Widget::slider: return std::make_unique<LumoraSlider>();
        case Widget::checkbox: return std::make_unique<LumoraCheckbox>();
        case Widget::envelope: return std::make_unique<LumoraADSR>();
        case Widget::knob: return std::make_unique<LumoraKnob>();
        case Widget::resizeableKnob: return std::make_unique<ResizeableLumoraKnob>();
        case Widget::knob2: return std::make_unique<LumoraKnob2>();
        case Widget::noteList: return std::make_unique<LumoraPopupList>();
        case Widget::delayKnob: return std::make_unique<DelayKnob>();
    }
    return {};
}

// A switch counts as on from half way: 0.5 is on and 0.49 is off.
bool isSwitchOn (float normalisedValue)
{
    return normalisedValue >= 0.5f;
}

juce::Point<float> toPoint (EditorLayouts::Offset offset)
{
    return { offset.x, offset.y };
}

// Writes the label position and offset a layout gives into a style; what it does not give
// stays as it was.
void moveLabel (TextStyle& style, int position, EditorLayouts::Offset offset)
{
    if (position != none)
        style.position = position;
    if (offset.given)
        style.offset = toPoint (offset);
}

// Maps a pad kind to its row; any kind other than the oscillator or LFO pad maps to the chorus
// pad, notAPad included.
int rowOfPad (ValueTexts::Pad pad)
{
    return pad == ValueTexts::Pad::oscillator ? Rows::oscPad : pad == ValueTexts::Pad::lfo ? Rows::lfoPad
                                                                                           : Rows::chorusPad;
}
} // namespace

TavokAudioProcessorEditor::TavokAudioProcessorEditor (TavokAudioProcessor& p)
    : LumoraEditor (p, AssetCatalogue::archivePath)
{
    // Every widget is made before any is set up, so that the vector holds one entry per row before
    // getWidget, which reads index row minus one, is used.
    for (const auto& control : EditorControls::controls)
        widgets.push_back (makeWidget (control.widget));

    background.fillColour = instrumentFill;
    background.plateImage = loadAssetImage (AssetCatalogue::Pictures::background);
    titleImage = loadAssetImage (AssetCatalogue::Pictures::title);
    titleCorner = LabelPosition::aboveRight;
    setPresetBarPosition (false);

    // Without its pictures a note-length button keeps room for its note length as text.
    const auto firstItem = loadAssetImage (AssetCatalogue::notePictureName (0, AssetCatalogue::NoteState::off));
    // The button is half the picture's pixel size, so a 60 by 40 picture gives a 30 by 20 button.
    noteButtonSize = firstItem.isValid() ? juce::Rectangle<int> (firstItem.getWidth() / 2, firstItem.getHeight() / 2)
                                         : juce::Rectangle<int> (LumoraPopupList::plainButtonWidth, LumoraPopupList::plainButtonHeight);

    // One title style, built once and copied into every titled element in setUpControl.
    const auto titleStyle = makeTitleTextStyle (assetArchive, { 27.0f, 10.0f }, LabelPosition::aboveLeft);
    for (const auto& control : EditorControls::controls)
    {
        setUpControl (control, titleStyle);
        if (control.row == 42)
        {
            arrowsImage = loadAssetImage (AssetCatalogue::Pictures::feedbackArrows);
            arrows2Image = loadAssetImage (AssetCatalogue::Pictures::feedbackArrowsNarrow);
        }
    }

    // Tabs are added in page order, pairing each page with its picture prefix and its plain name.
    for (int page = 0; page < EditorControls::pageCount; ++page)
        addTab (&pages[(size_t) page], AssetCatalogue::tabPrefixes[page], plainPageNames[page]);

    // Runs last, after every control and tab exists, since initialise refreshes them and sets the
    // size.
    initialise ((float) wideWidth, (float) wideHeight);
}

TavokAudioProcessorEditor::~TavokAudioProcessorEditor()
{
    // The timer stops first, so that no tick reaches widgets while they are being destroyed.
    stopTimer();
    // The controls go in the reverse order of their making, before their pages.
    while (! widgets.empty())
        widgets.pop_back();
}

void TavokAudioProcessorEditor::setUpControl (const EditorControls::Control& c, const TextStyle& titleStyle)
{
    auto& page = pages[(size_t) c.page];
    auto& widget = getWidget (c.row);

    // Each kind gets its own setup call; knob2 is set up through ResizeableLumoraKnob, the same as
    // resizeableKnob.
    switch (c.widget)
    {
        case Widget::xyPad: widgetAt<LumoraXYPad> (c.row).setup (c.index, c.indexY, this, assetArchive, c.label, c.labelY); break;
        case Widget::plate: widgetAt<LumoraPlate> (c.row).setup (assetArchive); break;
        case Widget::slider: widgetAt<LumoraSlider> (c.row).setup (c.index, this, assetArchive, c.label); break;
        case Widget::checkbox: widgetAt<LumoraCheckbox> (c.row).setup (c.index, this, assetArchive, c.label, c.labelPosition); break;
        case Widget::envelope: widgetAt<LumoraADSR> (c.row).setup (this, assetArchive); break;
        case Widget::knob: widgetAt<LumoraKnob> (c.row).setup (c.index, this, assetArchive, c.sizeIndex, c.marksIndex, c.label); break;
        case Widget::resizeableKnob:
        case Widget::knob2: widgetAt<ResizeableLumoraKnob> (c.row).setup (c.index, this, assetArchive, c.label); break;
        case Widget::delayKnob:
        {
            auto& knob = widgetAt<DelayKnob> (c.row);
            knob.setup (c.index, this, assetArchive, c.sizeIndex, c.marksIndex, c.label);
            knob.setupValueFont (assetArchive);
            break;
        }
        case Widget::noteList:
        {
            // The page holds the list's button; the list joins the page only while open.
            auto& list = widgetAt<LumoraPopupList> (c.row);
            list.setup (c.index, &page, this, assetArchive);
            page.addAndMakeVisible (list.getButton());
            // Returns early, so the list gets no title and is not added to the page itself.
            return;
        }
    }

    // Only a widget that is a background element can carry a title; for any other widget the
    // table's title is dropped.
    if (juce::String (c.title).isNotEmpty())
        if (auto* element = dynamic_cast<MVBackgroundElement*> (&widget))
        {
            element->label = c.title;
            element->labelStyle = titleStyle;
        }

    page.addAndMakeVisible (widget);
}

juce::Component& TavokAudioProcessorEditor::getControl (int row) const
{
    // A note-length list is placed by its button, since the button is what sits on the page.
    if (EditorControls::control (row).widget == Widget::noteList)
        return widgetAt<LumoraPopupList> (row).getButton();
    return getWidget (row);
}

MVBackgroundElement* TavokAudioProcessorEditor::getElement (int row) const
{
    return dynamic_cast<MVBackgroundElement*> (&getWidget (row));
}

void TavokAudioProcessorEditor::layoutLarge()
{
    applyLayout (EditorLayouts::wide);
}

void TavokAudioProcessorEditor::layoutSmall()
{
    applyLayout (EditorLayouts::narrow);
}

void TavokAudioProcessorEditor::applyLayout (const EditorLayouts::Layout& layout)
{
    setPresetBarPosition (layout.presetBarAtTop);

    // A plate framing a knob takes its place once that knob has its own.
    for (const auto& placement : layout.placements)
        if (placement.how != EditorLayouts::Place::aroundKnob)
            place (EditorControls::control (placement.row), placement);
    for (const auto& placement : layout.placements)
        if (placement.how == EditorLayouts::Place::aroundKnob)
            place (EditorControls::control (placement.row), placement);

    // The meters take the layout's own rectangle, not a row's.
    const auto& m = layout.meters;
    meters.setBounds (m.x, m.y, m.w, m.h);
}

void TavokAudioProcessorEditor::place (const EditorControls::Control& c, const EditorLayouts::Placement& p)
{
    using EditorLayouts::Place;
    auto& widget = getWidget (c.row);
    auto* element = getElement (c.row);
    const auto& r = p.rect;

    // A layout may rename a control's label; a null label text keeps the current one.
    if (p.labelText != nullptr && element != nullptr)
        element->label = p.labelText;

    // Titles of pads, plates and the envelope live in their element's label style.
    if (juce::String (c.title).isNotEmpty() && element != nullptr)
        moveLabel (element->labelStyle, p.titlePosition, p.titleOffset);

    // A value of none leaves the plate's panel setting alone; 1 turns it on, and any other value
    // turns it off.
    if (p.drawsPanel != none)
        widgetAt<LumoraPlate> (c.row).drawsPanel = p.drawsPanel == 1;

    switch (c.widget)
    {
        case Widget::checkbox:
        {
            auto& box = widgetAt<LumoraCheckbox> (c.row);
            moveLabel (box.labelStyle, p.labelPosition, p.labelOffset);
            // An offset given here is the one the compact placement pulls towards the box.
            if (p.labelOffset.given)
                box.resetCompactOffset();
            // A checkbox returns here: placeCompact sets it from the position alone, so the
            // placement's width, height and aroundKnob step are not used.
            box.placeCompact (r.x, r.y);
            return;
        }

        case Widget::resizeableKnob:
        case Widget::knob2:
        {
            auto& knob = widgetAt<ResizeableLumoraKnob> (c.row);
            // The artwork changes before the label style is chosen, because the style follows the
            // size class: size 0 or 1 takes the small style, and 2 and up take the large one.
            if (p.sizeIndex != none)
                knob.selectArtwork (p.sizeIndex, p.marksIndex);
            // The label style of the knob's new size class, adjusted and taken over whole.
            if (p.labelPosition != none || p.labelOffset.given)
            {
                auto& stored = knob.getSizeIndex() <= 1 ? knob.smallLabelStyle : knob.largeLabelStyle;
                moveLabel (stored, p.labelPosition, p.labelOffset);
                knob.labelStyle = stored;
            }
            // A knob returns after placeAt, which takes only the position, so r.w and r.h are not
            // used.
            knob.placeAt ((float) r.x, (float) r.y);
            return;
        }

        case Widget::knob:
        case Widget::delayKnob:
        {
            // A delay knob is reached here as a LumoraKnob.
            auto& knob = widgetAt<LumoraKnob> (c.row);
            moveLabel (knob.labelStyle, p.labelPosition, p.labelOffset);
            knob.placeAt ((float) r.x, (float) r.y);
            return;
        }

        case Widget::noteList:
        {
            auto& list = widgetAt<LumoraPopupList> (c.row);
            // Every note-length button gets the same size, from noteButtonSize, whatever width and
            // height the placement gives.
            list.getButton().setBounds (r.x, r.y, noteButtonSize.getWidth(), noteButtonSize.getHeight());
            auto& grid = list.getItemGrid();
            grid.setStacked (p.stacked);
            grid.lineCount = p.lineCount;
            grid.gapX = noteGapX;
            grid.gapY = noteGapY;
            if (p.opensLeft != none)
                list.opensLeft = p.opensLeft == 1;
            // The popup's bounds are worked out again after its grid and its opening side have
            // changed.
            list.updatePopupBounds();
            return;
        }

        // A slider only moves its label here, then falls through to take the full rectangle below.
        case Widget::slider: moveLabel (widgetAt<LumoraSlider> (c.row).labelStyle, p.labelPosition, p.labelOffset); break;

        case Widget::xyPad:
        case Widget::plate:
        case Widget::envelope: break;
    }

    // For aroundKnob, r.x holds the row of the knob and r.y how far to grow past it on every side.
    // A knob at (100, 50) sized 40 by 40 with a grow of 6 gives (94, 44) sized 52 by 52. A grow of
    // -25 gives a width and height of 0 rather than a negative size.
    if (p.how == Place::aroundKnob)
    {
        const auto knob = getWidget (r.x).getBounds();
        const int grow = r.y;
        widget.setBounds (knob.getX() - grow, knob.getY() - grow, juce::jmax (0, knob.getWidth() + 2 * grow),
                          juce::jmax (0, knob.getHeight() + 2 * grow));
    }
    else
    {
        widget.setBounds (r.x, r.y, r.w, r.h);
    }
}

void TavokAudioProcessorEditor::timerTick()
{
    // While synced, the LFO speed is disabled and dimmed to 0.7, and the length list is given the
    // sync state itself.
    const bool lfoSynced = isSwitchOn (getValue (paramLfoHostSync));
    setEnabledAndDim (getWidget (Rows::lfoSpeed), ! lfoSynced, lfoSpeedDimAlpha);
    widgetAt<LumoraPopupList> (Rows::lfoLength).setEnabledDimmed (lfoSynced);

    // The delay always plays a note length: its list stays usable in both modes.
    const bool delaySynced = isSwitchOn (getValue (paramDelayHostSync));
    setEnabledAndDim (getWidget (Rows::delayTempo), ! delaySynced, delayTempoDimAlpha);
}

juce::String TavokAudioProcessorEditor::formatParameterValue (int index, float normalisedValue)
{
    return ValueTexts::format (index, normalisedValue, *this);
}

juce::String TavokAudioProcessorEditor::getParameterTextTemplate (int index)
{
    return ValueTexts::textTemplate (index);
}

float TavokAudioProcessorEditor::getValuePopupOffset (juce::Component* widget)
{
    // The popup's gap depends on whether the layout is wide and on which pad, if any, the widget
    // is.
    return ValueTexts::popupGap (isWide(), padKindOf (widget));
}

bool TavokAudioProcessorEditor::showValuePopupWhileDragging (int index)
{
    return index != paramDelayTempo;
}

ValueTexts::Pad TavokAudioProcessorEditor::padKindOf (const juce::Component* widget) const
{
    if (widget == &getWidget (Rows::oscPad))
        return ValueTexts::Pad::oscillator;
    if (widget == &getWidget (Rows::lfoPad))
        return ValueTexts::Pad::lfo;
    // Any other pad keeps the chorus pad's gap.
    if (dynamic_cast<const LumoraXYPad*> (widget) != nullptr)
        return ValueTexts::Pad::chorus;
    return ValueTexts::Pad::notAPad;
}

ValueTexts::PadValues TavokAudioProcessorEditor::getPadValues (ValueTexts::Pad pad)
{
    // A kind of notAPad reads the chorus pad, through rowOfPad.
    const auto& xy = widgetAt<LumoraXYPad> (rowOfPad (pad));
    return { xy.getValueX(), xy.getValueY() };
}

ValueTexts::EnvelopeValues TavokAudioProcessorEditor::getEnvelopeValues()
{
    const auto& envelope = widgetAt<LumoraADSR> (Rows::envelope);
    // Reads the four parameter indices the control table lists for the envelope, in that order.
    const auto* indices = EditorControls::envelopeIndices;
    return { envelope.getValueFor (indices[0]), envelope.getValueFor (indices[1]), envelope.getValueFor (indices[2]),
             envelope.getValueFor (indices[3]) };
}

juce::String TavokAudioProcessorEditor::xyPadText (LumoraXYPad* pad)
{
    // A null pointer, or a pad other than the three, gives an empty text.
    for (const auto kind : { ValueTexts::Pad::oscillator, ValueTexts::Pad::lfo, ValueTexts::Pad::chorus })
        if (pad != nullptr && pad == &getWidget (rowOfPad (kind)))
            return ValueTexts::formatPad (kind, { pad->getValueX(), pad->getValueY() });
    return {};
}

juce::String TavokAudioProcessorEditor::envelopeText()
{
    const auto e = getEnvelopeValues();
    return ValueTexts::formatEnvelope (e.attack, e.decay, e.sustain, e.release);
}

InstrumentBackgroundGeometry TavokAudioProcessorEditor::getBackgroundGeometry() const
{
    // Reads the bounds as laid out now, so it means something only after a layout; each paint
    // calls it afresh.
    InstrumentBackgroundGeometry g;
    const int wheel[] = { Rows::wheelLp, Rows::wheelHp, Rows::wheelGain, Rows::wheelPitch };
    for (size_t i = 0; i < 4; ++i)
        g.wheelSwitches[i] = getWidget (wheel[i]).getBounds();
    g.hpFreq = getWidget (Rows::hpFreq).getBounds();
    g.hpReso = getWidget (Rows::hpReso).getBounds();
    g.lpFreq = getWidget (Rows::lpFreq).getBounds();
    g.lpReso = getWidget (Rows::lpReso).getBounds();
    g.lfoPad = getWidget (Rows::lfoPad).getBounds();
    g.delaySwap = getWidget (Rows::delaySwap).getBounds();
    g.eqLow = getWidget (Rows::eqLow).getBounds();
    g.eqMid = getWidget (Rows::eqMid).getBounds();
    g.eqHigh = getWidget (Rows::eqHigh).getBounds();

    // The captions use the wheel LP switch's label font at half its style height, so a height of
    // 20 gives a 10 pixel font.
    const auto& captionStyle = getElement (Rows::wheelLp)->labelStyle;
    g.captionFont = captionStyle.font.withHeight (captionStyle.height / 2.0f);
    return g;
}

void TavokAudioProcessorEditor::paintBackground (juce::Graphics& g, float width, float height)
{
    // The base painting goes first, so the ties are drawn over it.
    LumoraEditor::paintBackground (g, width, height);

    // The wide drawing uses the editor's own height rather than the height passed in; the narrow
    // one is given the current tab instead.
    if (isWide())
        paintWideBackground (g, width, (float) getHeight(), getBackgroundGeometry(), arrowsImage);
    else
        paintNarrowBackground (g, tabs.getCurrentTab(), getBackgroundGeometry(), arrows2Image);
}

void TavokAudioProcessorEditor::paintWheelGroup (juce::Graphics& g)
{
    ::paintWheelGroup (g, getBackgroundGeometry());
}
