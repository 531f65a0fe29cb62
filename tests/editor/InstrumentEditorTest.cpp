// The instrument's editor built on a real processor with the archive the build drew,
// headless: every parameter bound to one control, host changes and user drags reaching
// only their own parameter, both layouts against the tables, the sync dimming, and the
// renders people look at.

#include "editor/DelayKnob.h"
#include "editor/TavokAudioProcessorEditor.h"
#include "engine/dsp/ParameterTable.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/toolkit/ImageTestSupport.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "toolkit/LumoraADSR.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/LumoraPlate.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVCheckbox.h"

#include <map>
#include <set>

namespace
{
using namespace editortest;
using EditorControls::Widget;
namespace Rows = EditorControls::Rows;

// What the host hears: value changes and the change gestures around them, with a check
// that gestures never nest and never end unbegun.
struct HostRecorder : juce::AudioProcessorListener
{
    // Only the index is kept, not the value, because the tests ask just which parameters moved.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changed.insert (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    // A begin on an index that is still open is logged as a fault instead of failing at once, so
    // one run can report every nested gesture.
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        if (open.count (index) != 0)
            faults.push_back ("nested gesture on " + std::to_string (index));
        // The index goes into open until its end arrives, and into began for good, so ownership of
        // gestures can still be checked after they have closed.
        open.insert (index);
        began.insert (index);
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        // erase returns 0 when the index was not open, which is exactly an end with no matching
        // begin.
        if (open.erase (index) == 0)
            faults.push_back ("gesture ended unbegun on " + std::to_string (index));
    }

    // changed and began collect every index ever seen, while open holds only gestures begun and
    // not yet ended; open must be empty once a control has finished.
    std::set<int> changed, began, open;
    std::vector<std::string> faults;
};

// The parameters a control serves.
std::set<int> parametersOf (const EditorControls::Control& c)
{
    // The envelope's row index is ignored here: it serves four fixed indices.
    if (c.widget == Widget::envelope)
        return { 3, 4, 5, 6 };
    // A plate serves no parameter, so any change or gesture it caused would fail the ownership
    // checks.
    if (c.widget == Widget::plate)
        return {};
    // A pad serves two parameters, one per axis.
    if (c.widget == Widget::xyPad)
        return { c.index, c.indexY };
    return { c.index };
}

class InstrumentEditor : public GuiTest
{
protected:
    // No bounds check: index must lie in 0 to parameterCount - 1.
    juce::AudioProcessorParameter& parameter (int index) { return *processor.getParameters()[index]; }

    // Every parameter component the editor's refresh reaches, by the parameters it serves.
    std::map<int, int> countBoundParameters (juce::Component& root)
    {
        // Maps each parameter index to the number of components bound to it; a correct editor
        // gives 1 for each index.
        std::map<int, int> count;
        for (auto* child : root.getChildren())
        {
            // Pads and envelopes are tested before the general parameter component, and a match
            // stops the descent, so nothing inside a matched component is counted again.
            if (auto* pad = dynamic_cast<LumoraXYPad*> (child))
            {
                ++count[pad->getIndexX()];
                ++count[pad->getIndexY()];
            }
            else if (auto* envelope = dynamic_cast<LumoraADSR*> (child))
            {
                for (int i : { envelope->attackIndex, envelope->decayIndex, envelope->sustainIndex, envelope->releaseIndex })
                    ++count[i];
            }
            else if (auto* control = dynamic_cast<MVParameterComponent*> (child))
            {
                // Components marked unbound serve no parameter and are left out of the count.
                if (control->getParameterIndex() != MVParameterComponent::unbound)
                    ++count[control->getParameterIndex()];
            }
            else
            {
                // Any other component is treated as a container: its subtree is counted
                // recursively and merged in.
                for (const auto& [index, n] : countBoundParameters (*child))
                    count[index] += n;
            }
        }
        return count;
    }

    TestProductFolder product;
    TavokAudioProcessor processor;
};

TEST_F (InstrumentEditor, TheProcessorMakesItAndEveryParameterHasExactlyOneControl)
{
    ASSERT_TRUE (processor.hasEditor());
    // The unique_ptr owns the editor the processor makes and deletes it at the end of the test.
    std::unique_ptr<juce::AudioProcessorEditor> made (processor.createEditorIfNeeded());
    auto* editor = dynamic_cast<TavokAudioProcessorEditor*> (made.get());
    ASSERT_NE (editor, nullptr);
    // The editor opens at the wide layout's full size.
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1024, 335));

    const auto count = countBoundParameters (*editor);
    for (int i = 0; i < (int) parameterCount; ++i)
        EXPECT_EQ (count.count (i) != 0 ? count.at (i) : 0, 1) << parameterTable[i].name;
    // Each index in range has exactly 1, and the map has no more keys than that, so no component
    // is bound to an index outside the table.
    EXPECT_EQ (count.size(), (size_t) parameterCount);

    // Tabs run osc, LFO and filter, effects, master, and the editor opens on the first.
    EXPECT_EQ (editor->getTabs().getTabCount(), 4);
    // Tab 0 is current.
    EXPECT_EQ (editor->getTabs().getCurrentTab(), 0);
}

TEST_F (InstrumentEditor, AHostChangeMovesOnlyItsControl)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    // The first tick settles the sync dimming, so repaints counted later come only from the
    // parameter change.
    editor.timerCallback();

    for (int i = 0; i < (int) parameterCount; ++i)
    {
        SCOPED_TRACE (parameterTable[i].name);
        // A fresh counter for each parameter; it gathers the repaint count and the repainted areas
        // from here on.
        auto& counter = countRepaints (editor);
        auto& p = parameter (i);
        // The value jumps to the far side of one half: above 0.5 it goes to 0.1, otherwise to 0.9.
        // Every parameter therefore really moves, and the two sync switches cross the threshold
        // that toggles dimming.
        p.setValueNotifyingHost (p.getValue() > 0.5f ? 0.1f : 0.9f);
        editor.timerCallback();

        // The control of the parameter, and for the two sync switches the controls they dim.
        std::vector<int> rows { EditorControls::rowOfParameter (i) };
        if (i == paramLfoHostSync)
            rows.insert (rows.end(), { Rows::lfoSpeed, Rows::lfoLength });
        if (i == paramDelayHostSync)
            rows.push_back (Rows::delayTempo);
        juce::RectangleList<int> allowed;
        for (int row : rows)
            allowed.add (editor.getLocalArea (&editor.getControl (row), editor.getControl (row).getLocalBounds()));

        EXPECT_GT (counter.count, 0) << "the control shows the change";
        for (const auto& area : counter.areas)
            EXPECT_TRUE (allowed.containsRectangle (area)) << area.toString();
        // Clearing the editor's cached image drops this parameter's counter before the next
        // parameter installs its own.
        editor.setCachedComponentImage (nullptr);
    }
}

TEST_F (InstrumentEditor, AtRestTheRefreshRepaintsNothing)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    // After this tick nothing is pending, so any later repaint would be wasted work.
    editor.timerCallback(); // the first tick brings the dimming in line with the switches
    auto& counter = countRepaints (editor);
    for (int tick = 0; tick < 60; ++tick)
        editor.timerCallback();
    // Sixty refreshes with no parameter change must not repaint anything.
    EXPECT_EQ (counter.count, 0);
    editor.setCachedComponentImage (nullptr);
}

TEST_F (InstrumentEditor, ADragOrClickChangesOnlyItsOwnParametersWithBalancedGestures)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true); // hit testing finds only visible components

    for (const auto& c : EditorControls::controls)
    {
        // Plates have no input to exercise.
        if (c.widget == Widget::plate)
            continue;
        SCOPED_TRACE (testing::Message() << "row " << c.row);

        // The LFO's note-length list opens only while the LFO follows the host's tempo, and
        // its speed knob only moves while it does not.
        parameter (paramLfoHostSync).setValueNotifyingHost (c.row == Rows::lfoLength ? 1.0f : 0.0f);
        // The tick applies the switch, so the list or knob is enabled before it is clicked. The
        // switch is set before the listener is added, so this change is not blamed on the control.
        editor.timerCallback();

        HostRecorder host;
        processor.addListener (&host);
        // Mouse events are sent into the editor; all points below are in editor coordinates.
        Mouse mouse (editor);
        auto& control = editor.getControl (c.row);
        // The control's centre, mapped into the editor, is where clicks and drags start.
        const auto centre = editor.getLocalArea (&control, control.getLocalBounds()).getCentre();

        switch (c.widget)
        {
            case Widget::checkbox: mouse.click (centre); break;
            case Widget::noteList:
            {
                // The widget of a noteList row is cast to a popup list without a check.
                auto& list = static_cast<LumoraPopupList&> (editor.getWidget (c.row));
                mouse.click (centre);
                // An ASSERT ends the whole test, not just this row, since the item lookup below
                // needs the open list.
                ASSERT_NE (list.getParentComponent(), nullptr) << "the button opens the list";
                // Child 4 of the grid is the fifth item, so the grid must hold at least five
                // items.
                auto& item = *list.getItemGrid().getChildComponent (4);
                mouse.click (editor.getLocalArea (&item, item.getLocalBounds()).getCentre());
                // A point 20 pixels left of the button's top-left corner falls outside both the
                // button and the list.
                mouse.click (editor.getLocalArea (&list.getButton(), list.getButton().getLocalBounds()).getTopLeft() - juce::Point<int> (20, 0));
                EXPECT_EQ (list.getParentComponent(), nullptr) << "a click beside it closes it";
                break;
            }
            case Widget::envelope:
            {
                auto& envelope = static_cast<LumoraADSR&> (editor.getWidget (c.row));
                // The envelope's peak is rounded to whole pixels and mapped into the editor, so
                // the press lands on that handle.
                const auto peak = editor.getLocalPoint (&envelope, envelope.getGeometry().peak.roundToInt());
                mouse.press (peak);
                // The drag moves 12 pixels to the right of the peak, purely sideways.
                mouse.drag (peak + juce::Point<int> (12, 0));
                mouse.release (peak + juce::Point<int> (12, 0));
                break;
            }
            default:
                // Two drag steps, up and to the right, ending 30 pixels above the start; the
                // release comes at the last drag point, so it adds no further movement.
                mouse.press (centre);
                mouse.drag (centre + juce::Point<int> (8, -20));
                mouse.drag (centre + juce::Point<int> (9, -30));
                mouse.release (centre + juce::Point<int> (9, -30));
                break;
        }
        // A tick runs before the listener is removed, so anything the editor sends on its refresh
        // is also heard.
        editor.timerCallback();
        // The listener is detached before host goes out of scope at the end of this iteration.
        processor.removeListener (&host);

        const auto own = parametersOf (c);
        // Each control must change at least one parameter, and only its own.
        EXPECT_FALSE (host.changed.empty()) << "the control changed its parameter";
        for (int index : host.changed)
            EXPECT_EQ (own.count (index), 1u) << "changed " << parameterTable[index].name;
        for (int index : host.began)
            EXPECT_EQ (own.count (index), 1u) << "gesture on " << parameterTable[index].name;
        // After the release, no gesture may be left open.
        EXPECT_TRUE (host.open.empty()) << "every gesture closed";
        for (const auto& fault : host.faults)
            ADD_FAILURE() << fault;
    }
}

TEST_F (InstrumentEditor, LayoutsPlaceEveryControlAsTheTablesSay)
{
    TavokAudioProcessorEditor editor (processor);
    const struct
    {
        int width, height;
        const EditorLayouts::Layout& layout;
    } sizes[] = { { 1024, 335, EditorLayouts::wide }, { 570, 177, EditorLayouts::narrow }, { 1001, 335, EditorLayouts::wide }, { 1000, 335, EditorLayouts::narrow }, { 1024, 335, EditorLayouts::wide } };

    for (const auto& size : sizes)
    {
        SCOPED_TRACE (testing::Message() << size.width << " x " << size.height);
        editor.setSize (size.width, size.height);
        const auto& layout = size.layout;
        // Rows are numbered from 1 through controlCount inclusive.
        for (int row = 1; row <= EditorControls::controlCount; ++row)
            EXPECT_EQ (editor.getControl (row).getBounds(), tableBounds (layout, row)) << "row " << row;
        // The meters also follow the table of the chosen layout.
        EXPECT_EQ (editor.getMeters().getBounds(), toRectangle (layout.meters));

        // Layouts are compared by address, since wide and narrow are distinct table objects.
        const bool wide = &layout == &EditorLayouts::wide;
        // The preset bar in the content area's lower-right (wide) or upper-right corner; the
        // browser's place in the editor, over the right of the content area.
        auto& view = editor.getPresetController()->getView();
        // Coordinates are relative to the content area: the bar's right edge is 1021 in wide and
        // 567 in narrow, three pixels inside the 1024 and 570 widths.
        EXPECT_EQ (view.presetBar.getBounds(), wide ? juce::Rectangle<int> (739, 303, 282, 32) : juce::Rectangle<int> (285, 0, 282, 32));
        const auto content = editor.getContent().getBounds();
        // The view is 322 wide in both layouts. In wide it starts 702 into the content, ending at
        // 1024; in narrow it starts at 248, ending at 570.
        EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (content.getX() + (wide ? 702 : 248), content.getY() + 5, 322, wide ? 325 : 167));
        // Both plates draw their own panel only in the narrow layout.
        EXPECT_EQ (static_cast<LumoraPlate&> (editor.getWidget (33)).drawsPanel, ! wide);
        EXPECT_EQ (static_cast<LumoraPlate&> (editor.getWidget (Rows::eqPlate)).drawsPanel, ! wide);
        // The LFO note list opens to the left only in the narrow layout.
        EXPECT_EQ (static_cast<LumoraPopupList&> (editor.getWidget (Rows::lfoLength)).opensLeft, ! wide);
        EXPECT_EQ (editor.getElement (Rows::lfoSync)->label, "SYNC");

        // Labels pulled towards their check boxes.
        const struct
        {
            int row, position;
            // The offset is in pixels, and position is the label-style code given in the table.
            juce::Point<float> offset;
        } labels[] = {
            { Rows::delaySwap, wide ? 2 : 1, wide ? juce::Point<float> (0, -12) : juce::Point<float> (-6, 0) },
            { Rows::delaySync, 2, { 0, -12 } },
            { 14, wide ? 1 : 2, wide ? juce::Point<float> (-6, 0) : juce::Point<float> (0, 0) },
            { Rows::lfoSync, 2, wide ? juce::Point<float> (0, -2) : juce::Point<float> (0, 0) },
        };
        for (const auto& l : labels)
        {
            // Rows 14 and delaySwap use different positions and offsets in the two layouts;
            // delaySync keeps one style in both.
            EXPECT_EQ (editor.getElement (l.row)->labelStyle.position, l.position) << "row " << l.row;
            EXPECT_EQ (editor.getElement (l.row)->labelStyle.offset, l.offset) << "row " << l.row;
        }
    }
}

// Everything a layout sets, for comparing one state of the editor with another.
juce::StringArray describeLayout (TavokAudioProcessorEditor& editor)
{
    // One line per row, then the meters, so two states can be compared as string arrays.
    juce::StringArray lines;
    for (int row = 1; row <= EditorControls::controlCount; ++row)
    {
        auto& widget = editor.getWidget (row);
        juce::String line = juce::String (row) + " " + editor.getControl (row).getBounds().toString() + " "
                            + widget.getBounds().toString() + (widget.isVisible() ? " shown" : " hidden");
        // getElement may return null; rows without an element get no label fields.
        if (auto* element = editor.getElement (row))
            line << " '" << element->label << "' " << element->labelStyle.position << " " << element->labelStyle.offset.toString()
                 << " " << element->labelStyle.height << " " << element->backgroundWidth;
        // The remaining fields depend on the widget's type; each dynamic_cast adds only what that
        // type carries.
        if (auto* knob = dynamic_cast<LumoraKnob*> (&widget))
            line << " size " << knob->getSizeIndex() << " marks " << knob->getMarksIndex();
        if (auto* plate = dynamic_cast<LumoraPlate*> (&widget))
            line << " panel " << (int) plate->drawsPanel;
        if (auto* box = dynamic_cast<LumoraCheckbox*> (&widget))
            line << " compact " << box->getCompactOffset().toString();
        if (auto* list = dynamic_cast<LumoraPopupList*> (&widget))
            line << " left " << (int) list->opensLeft << " lines " << list->getItemGrid().lineCount;
        lines.add (line);
    }
    // The meters' bounds come last.
    lines.add (editor.getMeters().getBounds().toString());
    return lines;
}

TEST_F (InstrumentEditor, WideToNarrowToWideRestoresEverythingAndALayoutTwiceChangesNothing)
{
    TavokAudioProcessorEditor editor (processor);
    const auto wide = describeLayout (editor);

    // Laying out again at the same size must change nothing.
    editor.resized();
    EXPECT_EQ (describeLayout (editor), wide);

    editor.setSize (570, 177);
    const auto narrow = describeLayout (editor);
    // The narrow layout must differ somewhere, or the comparisons below would prove nothing.
    EXPECT_NE (narrow, wide);
    editor.resized();
    EXPECT_EQ (describeLayout (editor), narrow);

    // Going back to wide must restore every recorded field, with no trace left by the narrow
    // layout.
    editor.setSize (1024, 335);
    EXPECT_EQ (describeLayout (editor), wide);
    editor.setSize (570, 177);
    EXPECT_EQ (describeLayout (editor), narrow);
}

TEST_F (InstrumentEditor, SyncSwitchesDimTheTempoControlsFromExactlyHalf)
{
    TavokAudioProcessorEditor editor (processor);
    auto& speed = editor.getWidget (Rows::lfoSpeed);
    auto& lfoList = static_cast<LumoraPopupList&> (editor.getWidget (Rows::lfoLength));
    auto& tempo = editor.getWidget (Rows::delayTempo);
    auto& delayList = static_cast<LumoraPopupList&> (editor.getWidget (Rows::delayLength));
    // Component alpha is held in 8 bits, so readings are compared within one step of 1/255.
    const float alphaStep = 1.0f / 255.0f;

    // All controls start enabled; the first tick brings them in line with the switches (off).
    EXPECT_TRUE (lfoList.isEnabled());
    // Until this first tick the LFO list is still enabled; the tick applies the switches, which
    // start off.
    editor.timerCallback();
    EXPECT_TRUE (speed.isEnabled());
    EXPECT_FALSE (lfoList.isEnabled());
    // A disabled list dims only its button, to 0.6.
    EXPECT_NEAR (lfoList.getButton().getAlpha(), 0.6f, alphaStep);
    EXPECT_TRUE (tempo.isEnabled());

    const struct
    {
        float value;
        bool on;
    } cases[] = { { 0.5f, true }, { 0.4999f, false }, { 1.0f, true }, { 0.0f, false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        parameter (paramLfoHostSync).setValueNotifyingHost (c.value);
        parameter (paramDelayHostSync).setValueNotifyingHost (c.value);
        editor.timerCallback();
        EXPECT_EQ (speed.isEnabled(), ! c.on);
        // The LFO speed knob dims to 0.7 while synced, and the delay tempo knob to 0.6.
        EXPECT_NEAR (speed.getAlpha(), c.on ? 0.7f : 1.0f, alphaStep);
        EXPECT_EQ (lfoList.isEnabled(), c.on);
        EXPECT_NEAR (lfoList.getButton().getAlpha(), c.on ? 1.0f : 0.6f, alphaStep);
        EXPECT_EQ (tempo.isEnabled(), ! c.on);
        EXPECT_NEAR (tempo.getAlpha(), c.on ? 0.6f : 1.0f, alphaStep);
        // The delay's note list stays enabled whatever its sync switch says.
        EXPECT_TRUE (delayList.isEnabled()) << "the delay always plays a note length";
    }
}

TEST_F (InstrumentEditor, TheTempoKnobShowsItsTempoOnlyWhileEnabled)
{
    // The tempo text maps the value linearly from 60 to 240, as 60 + 180 × value: 0.3 gives 60 +
    // 54 = 114, and 0.5 gives 150.
    EXPECT_EQ (DelayKnob::tempoText (0.0f), "60");
    EXPECT_EQ (DelayKnob::tempoText (1.0f), "240");
    EXPECT_EQ (DelayKnob::tempoText (0.3f), "114");
    EXPECT_EQ (DelayKnob::tempoText (0.5f), "150");

    TavokAudioProcessorEditor editor (processor);
    editor.timerCallback();
    auto& tempo = editor.getWidget (Rows::delayTempo);
    // Painted with the delay sync off, so the knob is enabled and shows its number.
    const auto shown = widgettest::paintToImage (tempo);
    // Turning the sync on hides the number once the tick applies it.
    parameter (paramDelayHostSync).setValueNotifyingHost (1.0f);
    editor.timerCallback();
    const auto hidden = widgettest::paintToImage (tempo);

    // The number sits in the knob's middle: only there do the two pictures differ.
    const auto centre = tempo.getLocalBounds().withSizeKeepingCentre (30, 16);
    // Every differing pixel must fall in the central 30 × 16 box, and more than 20 must differ, so
    // the number really disappears.
    int differing = 0;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            if (shown.getPixelAt (x, y) != hidden.getPixelAt (x, y))
            {
                ++differing;
                EXPECT_TRUE (centre.contains (x, y)) << x << ", " << y;
            }
    EXPECT_GT (differing, 20);

    // Its gesture opens no value popup; another control's does.
    auto& knob = static_cast<MVParameterComponent&> (editor.getWidget (Rows::lfoSpeed));
    // Both widgets are assumed to be parameter components; the tempo knob's gesture must leave the
    // tip hidden.
    editor.gestureBegan (&static_cast<MVParameterComponent&> (tempo), paramDelayTempo);
    EXPECT_FALSE (editor.getTooltip()->isShowingTip());
    editor.gestureEnded (&static_cast<MVParameterComponent&> (tempo), paramDelayTempo);
    // The LFO speed knob's gesture does show the value popup; each begin is paired with an end.
    editor.gestureBegan (&knob, paramLfoFrequency);
    EXPECT_TRUE (editor.getTooltip()->isShowingTip());
    editor.gestureEnded (&knob, paramLfoFrequency);
}

// Renders of what a producer sees, left in the build folder, with pixel checks where the
// instrument's drawing has fixed coordinates on the composed background.
TEST_F (InstrumentEditor, RendersTheWideLayoutAndEveryNarrowPage)
{
    // The folder is set by the build; createDirectory makes it if it is missing.
    const juce::File folder (TAVOK_EDITOR_RENDERS_DIR);
    folder.createDirectory();
    // An ASSERT inside this void lambda only returns from the lambda: a file that fails to open
    // skips its write while the test goes on.
    const auto save = [&] (const juce::Image& image, const juce::String& name) {
        const auto file = folder.getChildFile (name);
        // The old file is deleted first because a FileOutputStream on an existing file appends to
        // it.
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    };

    TavokAudioProcessorEditor editor (processor);
    editor.timerCallback();
    save (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "wide.png");
    // The same view at scale 2, for high-density screens.
    save (editor.createComponentSnapshot (editor.getLocalBounds(), true, 2.0f), "wide-at-2x.png");

    // The preset browser open over the wide layout.
    auto& browser = editor.getPresetController()->getView();
    // Opened over the wide layout, the browser sits at x 702 and fills the content's right side.
    browser.openBrowser();
    EXPECT_EQ (browser.getBounds(), juce::Rectangle<int> (702, 5, 322, 325));
    save (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), "wide-browser.png");
    // A click on its background closes the browser and removes it from its parent.
    browser.backgroundClicked();
    EXPECT_EQ (browser.getParentComponent(), nullptr);

    const auto& wide = editor.getBackground().getImage();
    // The background image is 2048 wide, twice the editor's 1024, so each layout coordinate
    // doubles in the pixel checks below.
    ASSERT_EQ (wide.getWidth(), 2048);
    // The LFO frame at x 493 (a half-pixel line) darkens the plate it crosses.
    EXPECT_LT (wide.getPixelAt (986, 600).getBrightness() + 0.05f, wide.getPixelAt (980, 600).getBrightness());
    // The dashed routing line at y 104 from x 667: its first dash fully covers its pixels.
    EXPECT_EQ (wide.getPixelAt (1337, 208), juce::Colour (0xffc3af9c));

    editor.setSize (570, 177);
    const char* pages[] = { "osc", "lfo-filter", "effects", "master" };
    for (int page = 0; page < 4; ++page)
    {
        // Each tab is selected and refreshed before its snapshot.
        editor.getTabs().selectTab (page);
        editor.timerCallback();
        save (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), juce::String ("narrow-") + pages[page] + ".png");
    }
    editor.getTabs().selectTab (2);
    const auto& effects = editor.getBackground().getImage();
    // 1140 is twice the narrow width of 570, so the narrow background is also drawn at double
    // scale.
    ASSERT_EQ (effects.getWidth(), 1140);
    // The narrow feedback arrows in (101, 74, 70, 48), their left line at x 106, show
    // through the delay's plate.
    EXPECT_LT (effects.getPixelAt (212, 210).getBrightness() + 0.1f, effects.getPixelAt (224, 210).getBrightness());
}

// The host may resize the editor, never below what the narrow layout needs (at 480 pixels
// the tabs, the filter, the meters and the preset arrows were cut off) and, above the
// width where the wide layout shows, only to the wide layout's whole size.
TEST_F (InstrumentEditor, TheHostMayResizeItOnlyToSizesItsLayoutsFill)
{
    TavokAudioProcessorEditor editor (processor);
    // The editor opens at the wide size.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1024, 335)) << "it opens wide";
    EXPECT_TRUE (editor.isResizable());
    auto* limits = editor.getConstrainer();
    ASSERT_NE (limits, nullptr);
    // The four limits are packed into one rectangle for comparison: minimum 570 × 177, maximum
    // 1024 × 335.
    EXPECT_EQ (juce::Rectangle<int> (limits->getMinimumWidth(), limits->getMinimumHeight(), limits->getMaximumWidth(), limits->getMaximumHeight()),
               juce::Rectangle<int> (570, 177, 1024, 335));

    const struct
    {
        juce::Point<int> asked, given;
    } cases[] = {
        { { 480, 120 }, { 570, 177 } },   // too small both ways
        { { 480, 300 }, { 570, 300 } },   //
        { { 570, 177 }, { 570, 177 } },   // the smallest
        { { 800, 250 }, { 800, 250 } },   // narrow, centred
        { { 1000, 335 }, { 1000, 335 } }, // the widest narrow one
        { { 1000, 500 }, { 1000, 335 } }, //
        { { 1001, 335 }, { 1024, 335 } }, // wide: all of the wide content
        { { 1010, 200 }, { 1024, 335 } }, //
        { { 1600, 900 }, { 1024, 335 } }, // nothing larger than it
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.asked.toString());
        // setBoundsConstrained passes the request through the editor's constrainer.
        editor.setBoundsConstrained ({ 0, 0, c.asked.x, c.asked.y });
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, c.given.x, c.given.y));
        // At every allowed size the content area lies fully inside the editor.
        EXPECT_TRUE (editor.getLocalBounds().contains (editor.getContent().getBounds())) << "the whole content shows";
    }

    // A window edge dragged to the left keeps the right edge where it is.
    juce::Rectangle<int> dragged (-300, 10, 1200, 300);
    // The flags mark only the left edge as being stretched. The 1200-pixel width falls to 1024
    // with the right edge kept at 900: x = 900 - 1024 = -124, and the height becomes 335.
    limits->checkBounds (dragged, { 0, 10, 900, 300 }, {}, false, true, false, false);
    EXPECT_EQ (dragged, juce::Rectangle<int> (-124, 10, 1024, 335));
    dragged = { 420, 10, 480, 100 };
    // With the top and left edges moving, the bottom-right corner stays at (900, 110) while the
    // width grows from 480 to the minimum of 570.
    limits->checkBounds (dragged, { 0, 10, 900, 300 }, {}, true, true, false, false);
    EXPECT_EQ (dragged.getBottomRight(), juce::Point<int> (900, 110));
    EXPECT_EQ (dragged.getWidth(), 570);
}

// The smallest size the host can give: every page's controls, the tab bar, the meters
// and the preset bar lie inside the editor.
TEST_F (InstrumentEditor, RendersTheSmallestSizeWithEverythingInside)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    // The request of 480 × 150 is below both minimums, so the editor gets 570 × 177.
    editor.setBoundsConstrained ({ 0, 0, 480, 150 });
    ASSERT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 570, 177));

    // Tests whether a component's bounds, mapped into editor coordinates, lie fully inside the
    // editor.
    const auto inside = [&editor] (juce::Component& c) { return editor.getLocalBounds().contains (editor.getLocalArea (&c, c.getLocalBounds())); };
    auto& bar = editor.getPresetController()->getView().presetBar;
    for (auto* c : { (juce::Component*) &editor.getTabs(), (juce::Component*) &editor.getMeters(), (juce::Component*) &bar,
                     (juce::Component*) &bar.getPreviousButton(), (juce::Component*) &bar.getNextButton() })
        EXPECT_TRUE (inside (*c)) << c->getBounds().toString();

    // Each page is shown in turn; only that page's controls are checked, and plates are skipped.
    for (int page = 0; page < EditorControls::pageCount; ++page)
    {
        editor.getTabs().selectTab (page);
        for (const auto& c : EditorControls::controls)
        {
            if ((int) c.page != page || c.widget == Widget::plate)
                continue;
            // Each control's centre, in editor coordinates, must lie inside the editor.
            EXPECT_TRUE (editor.getLocalBounds().contains (centreIn (editor, editor.getControl (c.row)))) << "row " << c.row;
        }
    }

    // The LFO and filter page is the one saved as the smallest render.
    editor.getTabs().selectTab ((int) EditorControls::Page::lfoFilter);
    editor.timerCallback();
    const juce::File folder (TAVOK_EDITOR_RENDERS_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile ("smallest.png");
    // Deleted first, because the stream would otherwise append to an earlier render.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), out));
}

TEST_F (InstrumentEditor, OpensWithoutItsArchive)
{
    // This second product folder, built with the archive missing, exists while the editor is made.
    TestProductFolder noArchive (Archive::missing);
    TavokAudioProcessorEditor editor (processor);
    editor.timerCallback();
    // Without the archive the editor still opens wide, and it still lays out and paints at the
    // narrow size.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1024, 335));
    editor.setSize (570, 177);
    const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getWidth(), 570);
}
} // namespace
