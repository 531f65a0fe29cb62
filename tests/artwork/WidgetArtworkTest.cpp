// The instrument's widgets set up from the archive the build draws. Each case renders a
// widget in one state twice: from the built archive, and from a copy of it that lacks
// one entry. The two must differ, so the widget really draws that entry in that state:
// a widget that loads a name the archive does not hold, or shows the wrong picture for a
// state, draws the same both times.

#include "tests/widgets/WidgetTestSupport.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraADSR.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/LumoraPlate.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVDynamicImage.h"
#include "toolkit/MVMeters.h"
#include "toolkit/MVSlider.h"
#include "toolkit/MVTooltip.h"
#include "toolkit/TextStyle.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <functional>

namespace
{
namespace Catalogue = AssetCatalogue;
namespace Pictures = AssetCatalogue::Pictures;
namespace Fonts = AssetCatalogue::Fonts;
using widgettest::GuiTest;

// The path comes from the TAVOK_BUILT_ARCHIVE definition, so the test reads the archive the build
// produced rather than one of its own.
const juce::File builtArchive { TAVOK_BUILT_ARCHIVE };

// The built archive's entries without `left out`, packed into a file of its own.
bool writeArchiveWithout (const std::string& leftOut, const juce::File& file, std::string& error)
{
    AssetArchive archive (builtArchive);
    std::vector<AssetArchiveEntry> entries;

    // Entries are listed by the catalogue, not by the archive, so the copy holds exactly the
    // catalogue's names minus the left-out one.
    for (const auto& entry : AssetCatalogue::entries())
    {
        if (entry.name == leftOut)
            continue;

        int size = 0;
        const auto* bytes = static_cast<const uint8_t*> (archive.getEntry (entry.name.c_str(), size));

        // A catalogue name the built archive cannot give stops the copy with an error, which the
        // test reports through ASSERT_TRUE, instead of packing a file that lacks more than one
        // entry.
        if (bytes == nullptr)
        {
            error = "the built archive lacks " + entry.name;
            return false;
        }

        // The bytes are copied into the vector before the entry is released, so nothing reads
        // through the pointer after releaseEntry.
        entries.push_back ({ entry.name, std::vector<uint8_t> (bytes, bytes + size) });
        archive.releaseEntry (entry.name.c_str());
    }

    return writeAssetArchive (entries, file.getFullPathName().toStdString(), error);
}

// Exact comparison: different bounds count as different, then pixels are compared until the first
// mismatch, so one changed pixel is enough for a case to pass.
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

// Value 0 or 1 picks off or on. For pressed, a mouse down at (4, 4) goes to the switch with no
// mouse up, so the press is still in effect when the image is taken.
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

// Both channels get the same level in dB. The cases use -100, -20, -8 and +6 to reach the off,
// green, yellow and red LED pictures.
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

// A background element's static artwork (panel, knob marks), drawn as the composed
// background draws it.
juce::Image renderElement (juce::Component& widget, MVBackgroundElement& element)
{
    // The canvas is twice the widget, plus 40 pixels in width and 80 in height, and the element
    // goes in at (20, 20). For the 120x80 plate that is a 280x240 canvas.
    MVDynamicImage canvas (2 * widget.getWidth() + 40, 2 * widget.getHeight() + 80, new DefaultPixelFilter());
    element.renderInto (widget, 20.0f, 20.0f, canvas);
    // A copy is returned so the image no longer depends on the canvas, which is destroyed on
    // return.
    return canvas.getImage().createCopy();
}

juce::Image renderEnvelope (AssetArchive& archive, bool dragging)
{
    widgettest::RecordingDelegate delegate;
    // Parameters 3 to 6 get fixed values, so the envelope's shape, and with it where its handles
    // sit, is the same in both renders.
    delegate.values = { { 3, 0.3f }, { 4, 0.4f }, { 5, 0.6f }, { 6, 0.5f } };
    LumoraADSR adsr;
    adsr.setup (&delegate, archive);
    adsr.setBounds (0, 0, 254, 142);

    if (dragging)
        adsr.mouseDown (widgettest::mouseAt (adsr, 40, 40, {}, { 40, 40 }));

    auto image = widgettest::paintToImage (adsr);
    // The mouse up runs in both modes, after the image is taken. The painted state is therefore
    // the pressed one, and the drag has ended before the widget is destroyed.
    adsr.mouseUp (widgettest::mouseAt (adsr, 40, 40, {}, { 40, 40 }));
    return image;
}

juce::Image renderPad (AssetArchive& archive, bool dragging)
{
    LumoraXYPad pad;
    pad.setup (2, 1, nullptr, archive, "PWM", "SHAPE");
    pad.setBounds (0, 0, 166, 142);
    // Fixing the values for 2 and 1 places the handle at the same spot in both renders.
    pad.setValueFor (2, 0.4f);
    pad.setValueFor (1, 0.6f);

    // A down and a drag at the same point (50, 50), with no mouse up, keep the handle in its
    // dragged state for the paint.
    if (dragging)
    {
        pad.mouseDown (widgettest::mouseAt (pad, 50, 50, {}, { 50, 50 }));
        pad.mouseDrag (widgettest::mouseAt (pad, 50, 50, {}, { 50, 50 }));
    }

    return widgettest::paintToImage (pad);
}

juce::Image renderResizeableKnob (AssetArchive& archive, int size)
{
    ResizeableLumoraKnob knob;
    knob.setup (0, nullptr, archive, "OUTPUT");
    // Sizes 1 to 3 are the S, M and L knobs whose front pictures the cases leave out.
    knob.selectArtwork (size, 3);
    knob.placeAt (0.0f, 0.0f);
    knob.setValue (0.3f, false);
    return widgettest::paintToImage (knob);
}

juce::Image renderKnobMarks (AssetArchive& archive, int size, int marks)
{
    LumoraKnob knob;
    knob.setup (0, nullptr, archive, size, marks, {});
    knob.placeAt (0.0f, 0.0f);
    // LumoraKnob is passed twice because it is both the component and its own background element.
    return renderElement (knob, knob);
}

// The delay's note-length picker at 0.5: its button alone, or open with its pop-up.
juce::Image renderNotePicker (AssetArchive& archive, bool open)
{
    widgettest::RecordingDelegate delegate;
    // Parameter 54 at 0.5 is the value the cases tie to note picture 3: off on the closed button,
    // on in the open list, with picture 5 off as an unselected item.
    delegate.values[54] = 0.5f;
    juce::Component page;
    page.setBounds (0, 0, 570, 177);
    LumoraPopupList list;
    list.setup (54, &page, &delegate, archive);
    page.addAndMakeVisible (list.getButton());
    list.getButton().setBounds (56, 63, 22, 10);
    // The pop-up's bounds are worked out only after the button has its place on the page.
    list.updatePopupBounds();
    refreshParameterComponents (page);

    if (! open)
        return widgettest::paintToImage (list.getButton());

    // Opens the list by clicking the inner button directly. The open render paints the list
    // component, not the button.
    list.buttonClicked (&list.getButton().getInnerButton());
    return widgettest::paintToImage (list);
}

// One check: entry names what the reduced archive leaves out, and render must draw the same widget
// state from whichever archive it is given.
struct Case
{
    const char* what;
    std::string entry;
    std::function<juce::Image (AssetArchive&)> render;
};

class WidgetArtwork : public GuiTest
{
};

// A new reduced archive is written for each case, so it lacks exactly one entry. Some renders
// serve several cases, such as the tooltip for its box, its arrow and its font.
TEST_F (WidgetArtwork, EveryStateDrawsTheEntryItLoads)
{
    // The tooltip's box, arrow and text, all in one shown tooltip.
    const auto tooltip = [] (AssetArchive& a) {
        LumoraTooltip tip (a);
        tip.show (nullptr, 60, 15, 0, 2.0f, {}, juce::Justification::centred);
        // The timer is stopped right after show, so no timer callback runs on the tooltip before
        // it is painted.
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
        { "plate", Pictures::panel, [] (AssetArchive& a) {
             LumoraPlate plate;
             plate.setup (a);
             plate.setBounds (0, 0, 120, 80);
             return renderElement (plate, plate);
         } },
        { "envelope handles", Pictures::adsrHandle, [] (AssetArchive& a) { return renderEnvelope (a, false); } },
        { "envelope handle dragged", Pictures::adsrHandleActive, [] (AssetArchive& a) { return renderEnvelope (a, true); } },
        { "XY pad handle", Pictures::xyHandle, [] (AssetArchive& a) { return renderPad (a, false); } },
        { "XY pad handle dragged", Pictures::xyHandleActive, [] (AssetArchive& a) { return renderPad (a, true); } },
        { "S knob", Catalogue::knobFrontName (1), [] (AssetArchive& a) { return renderResizeableKnob (a, 1); } },
        { "M knob", Catalogue::knobFrontName (2), [] (AssetArchive& a) { return renderResizeableKnob (a, 2); } },
        { "L knob", Catalogue::knobFrontName (3), [] (AssetArchive& a) { return renderResizeableKnob (a, 3); } },
        { "XS knob's shadow", Catalogue::knobMarksName (0, 5), [] (AssetArchive& a) { return renderKnobMarks (a, 0, 5); } },
        { "S knob's range marks", Catalogue::knobMarksName (1, 3), [] (AssetArchive& a) { return renderKnobMarks (a, 1, 3); } },
        { "note-length button at 0.5", Catalogue::notePictureName (3, Catalogue::NoteState::off), [] (AssetArchive& a) { return renderNotePicker (a, false); } },
        { "note-length pop-up box", Pictures::notePopupBox, [] (AssetArchive& a) { return renderNotePicker (a, true); } },
        { "note-length pop-up arrow", Pictures::notePopupArrow, [] (AssetArchive& a) { return renderNotePicker (a, true); } },
        { "note-length item selected", Catalogue::notePictureName (3, Catalogue::NoteState::on), [] (AssetArchive& a) { return renderNotePicker (a, true); } },
        { "note-length item not selected", Catalogue::notePictureName (5, Catalogue::NoteState::off), [] (AssetArchive& a) { return renderNotePicker (a, true); } },
    };

    AssetArchive full (builtArchive);

    for (const auto& c : cases)
    {
        // The trace names both the case and the left-out entry, since several cases share one
        // entry, such as the regular font.
        SCOPED_TRACE (std::string (c.what) + " without " + c.entry);
        // The temporary archive is deleted when lacking goes out of scope at the end of each pass.
        juce::TemporaryFile lacking (".mva");
        std::string error;
        ASSERT_TRUE (writeArchiveWithout (c.entry, lacking.getFile(), error)) << error;
        AssetArchive reduced (lacking.getFile());

        // full is opened once and shared by every case. Each render builds a fresh widget, so the
        // archive is the only input that differs between the two images.
        EXPECT_FALSE (samePixels (c.render (full), c.render (reduced)));
    }
}
} // namespace
