// Renders every widget of the toolkit, both generations, in its states, once drawn plainly
// (no artwork) and once with the instrument's artwork, into one PNG for people to look at.
//
//   tavok_widget_gallery <output.png> [asset archive]
//
// The archive is the one the build draws (build/artwork/appdata/Assets.mva) or an
// installed one. Without the second argument the gallery uses the archive installed in
// the product folder (appdata/Assets.mva in it; tavok-product-folder prints where that
// folder is); when there is none it draws only the half without artwork and says so. A named archive that does not exist, or that holds none of the instrument's
// pictures and fonts, is an error; one that lacks some of them is drawn with a warning
// naming what is missing, those widgets falling back to their plain shapes.
#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraADSR.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/LumoraPlate.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/LumoraTabs.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVBackground.h"
#include "toolkit/MVButton.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVImageKnob.h"
#include "toolkit/MVMeters.h"
#include "toolkit/MVPopupView.h"
#include "toolkit/MVRadioButtons.h"
#include "toolkit/MVSlider.h"
#include "toolkit/MVTooltip.h"
#include "toolkit/MVTooltipParent.h"
#include "toolkit/ProductFolder.h"
#include "toolkit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

namespace
{
namespace Catalogue = AssetCatalogue;
namespace Pictures = AssetCatalogue::Pictures;

// Each half of the gallery is laid out in these logical units. The page is one or two sections
// side by side, and the snapshot is taken at scale 2, so a gallery with artwork comes out as 3040
// x 3800 pixels and one without as 1520 x 3800.
constexpr int sectionWidth = 760;
constexpr int sectionHeight = 1900;
// Widgets start to the right of this x. Row captions are fitted from x 10 into a box firstColumn -
// 20 (150) wide.
constexpr int firstColumn = 170;

// Indices into the catalogue's knob words: the M knob with its range marks.
constexpr int knobSizeM = 2;
constexpr int knobMarksRange = 3;

// Builds a mouse event at local (x, y) so a widget's mouse handlers can be called directly to show
// hover and press states. The component is both the event's and the originating component, there
// are no modifiers, the click count is 1, and it is not marked as dragged.
juce::MouseEvent eventAt (juce::Component& c, int x, int y)
{
    // One time stamp serves as both the event time and the mouse-down time, so the event reads as
    // the press itself.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), juce::Point<float> ((float) x, (float) y),
                             {}, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, juce::Point<float> ((float) x, (float) y),
                             now, 1, false);
}

// Takes the catalogue's std::string names. Callers treat an invalid image as a missing picture, as
// shownSize does.
juce::Image load (AssetArchive& archive, const std::string& name)
{
    return loadImageFromArchive (archive, name.c_str());
}

// Half a picture's pixel size, as the instrument shows its artwork; the fallback size when
// the picture is missing.
juce::Point<float> shownSize (const juce::Image& picture, juce::Point<float> fallback)
{
    if (! picture.isValid())
        return fallback;

    // For example, a 96 x 64 picture is shown at 48 x 32.
    return { (float) picture.getWidth() * 0.5f, (float) picture.getHeight() * 0.5f };
}

// A stand-in for a control on a page: the target of a tooltip.
struct Swatch : juce::Component
{
    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xff9a9790));
        // Fills the whole bounds with a 4-pixel corner radius.
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
    }
};

// A page of the tab bar, showing its name.
struct Page : juce::Component
{
    juce::String name;
    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xffd4d1ca));
        g.fillRect (getLocalBounds());
        g.setColour (juce::Colour (0xff4a4a4a));
        // Draws the text without ellipsis, centred on the page.
        g.drawText (name + " page", getLocalBounds(), juce::Justification::centred, false);
    }
};

// The parameters of the gallery's widgets, as an editor would hold them.
struct GalleryParameters : MVParameterDelegate
{
    // std::map::operator[] inserts 0 for an index never set, so an unset parameter reads as 0.
    float getValue (int index) override { return values[index]; }
    // Stores what a widget writes, so the next getValue reads it back.
    void parameterChanged (MVParameterComponent*, int index, float value) override { values[index] = value; }

    // Keyed by parameter index. The section uses separate ranges: from 100 for the knobs, 200 to
    // 203 for the XY pads and from 300 for the note pickers.
    std::map<int, float> values;
};

// A pop-up holding a small radio group, as the note-length picker does.
struct GalleryPopup : MVPopupView
{
    // Filled and laid out by addPopup, then added as the pop-up's child.
    MVRadioButtons items;
};

// One half of the gallery: every widget in its states, on a background composed the way
// the editor composes its own (static artwork and labels painted once, at double size).
class GallerySection : public juce::Component,
                       public MVBackground::Delegate,
                       public MVTooltipParent
{
public:
    // Each add function hard-codes its own row y. The call order only decides the order in which
    // widgets become children, and so which draws over which.
    GallerySection (const juce::String& heading, const juce::String& source, AssetArchive& archive)
        : title (heading), subtitle (source)
    {
        background.fillColour = juce::Colour (0xffefede8);
        // With the section as delegate, rendering the background calls paintBackground below.
        background.delegate = this;

        // This style is copied and adjusted by label() and by the pop-up items.
        labelStyle = makeBodyTextStyle (archive, { 0.0f, 0.0f });
        addKnobs (archive);
        addSliders (archive);
        addRadioButtons (archive);
        addSwitches (archive);
        addPopup (archive);
        addTooltips (archive);
        addMeters (archive);
        addTabs (archive);
        addPlates (archive);
        addLumoraKnobs (archive);
        addEnvelopes (archive);
        addXYPads (archive);
        addNotePickers (archive);
        // Runs once, after every widget has been added, so it reaches all of them, including
        // values that were only stored in the delegate.
        refreshParameterComponents (*this);
    }

    // Must follow setBounds, because the background is rendered at the current width and height.
    // run calls it only after placing each section.
    void compose()
    {
        background.render (*this, (float) getWidth(), (float) getHeight());
    }

    void paint (juce::Graphics& g) override
    {
        // The background image is stretched into the local bounds, so its double-size pixels land
        // one to one in the snapshot taken at scale 2.
        g.drawImage (background.getImage(), getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    // Painted once into the background image, not on every repaint. The height argument is unused.
    void paintBackground (juce::Graphics& g, float width, float) override
    {
        g.setColour (juce::Colour (0xff202020));
        g.setFont (juce::Font (18.0f, juce::Font::bold));
        g.drawText (title, 10, 6, (int) width - 20, 26, juce::Justification::centredLeft, false);

        if (subtitle.isNotEmpty())
        {
            g.setColour (juce::Colour (0xff6a6a6a));
            g.setFont (juce::Font (11.0f));
            // Right-aligned from x 200, with ellipsis, so a long archive path never runs into the
            // title.
            g.drawText (subtitle, 200, 6, (int) width - 210, 26, juce::Justification::centredRight, true);
        }

        g.setFont (juce::Font (13.0f, juce::Font::bold));
        for (const auto& row : rows)
        {
            g.setColour (juce::Colour (0xffd8d5ce));
            // A separator 6 pixels above each row, spanning from x 10 to width - 10.
            g.drawHorizontalLine (row.y - 6, 10.0f, width - 10.0f);
            g.setColour (juce::Colour (0xff303030));
            // The caption is fitted into a 40-pixel-high box in at most three lines.
            g.drawFittedText (row.caption, 10, row.y, firstColumn - 20, 40, juce::Justification::topLeft, 3);
        }

        // Names under widgets that are not background elements.
        g.setColour (juce::Colour (0xff4a4a4a));
        g.setFont (juce::Font (12.0f));
        for (const auto& caption : captions)
            g.drawText (caption.text, caption.area, juce::Justification::centredTop, false);
    }

private:
    struct Row
    {
        juce::String caption;
        // Top of the row's caption; its separator sits 6 pixels above.
        int y;
    };

    // Makes the widget a visible child and moves its ownership into owned, which deletes it with
    // the section. It returns a reference of the widget's own type so setup calls can follow.
    // Widgets that must live elsewhere are removed as children right after, but stay owned here.
    template <typename Widget>
    Widget& add (std::unique_ptr<Widget> widget)
    {
        auto& w = *widget;
        addAndMakeVisible (w);
        owned.add (widget.release());
        return w;
    }

    // Keeps the element's current background picture and replaces only its text and the label's
    // position.
    void label (MVBackgroundElement& element, const juce::String& text, int position = LabelPosition::below)
    {
        auto style = labelStyle;
        style.position = position;
        element.setBackgroundAndLabel (element.backgroundImage, text, style);
    }

    // Knob centres fall at x 210, 330, 450 and 570 on y 88. With the 48 x 48 fallback size the
    // first knob's bounds are (186, 64, 48, 48).
    void addKnobs (AssetArchive& archive)
    {
        rows.add ({ "Image knob (M)\nvalue 0, 0.5, 1;\ndisabled, dimmed", 46 });
        const auto front = load (archive, Catalogue::knobFrontName (knobSizeM));
        const auto marks = load (archive, Catalogue::knobMarksName (knobSizeM, knobMarksRange));
        const auto size = shownSize (front, { 48.0f, 48.0f });
        // The fourth value belongs to the disabled knob.
        const float values[] = { 0.0f, 0.5f, 1.0f, 0.7f };
        const char* names[] = { "0", "0.5", "1", "DISABLED" };

        // The instrument's larger knobs: title-style label, 10 background pixels lower.
        auto style = makeTitleTextStyle (archive, { 0.0f, 10.0f }, LabelPosition::below);

        for (int i = 0; i < 4; ++i)
        {
            auto& knob = add (std::make_unique<MVImageKnob>());
            knob.setKnobImage (front);
            knob.setBackgroundAndLabel (marks, names[i], style);
            knob.setValue (values[i], false);
            knob.setBounds (firstColumn + 40 + 120 * i - (int) (size.x / 2.0f), 88 - (int) (size.y / 2.0f),
                            (int) size.x, (int) size.y);

            // The last knob is both disabled and drawn at 60 % opacity.
            if (i == 3)
            {
                knob.setEnabled (false);
                knob.setAlpha (0.6f);
            }
        }
    }

    // Faders sit at x 180, 250 and 320. The loop index is their parameter index, with no delegate.
    void addSliders (AssetArchive& archive)
    {
        rows.add ({ "Sliders\nfader 0, 0.5, 1;\nhorizontal 0.3;\nplain fader", 160 });
        const float values[] = { 0.0f, 0.5f, 1.0f };

        for (int i = 0; i < 3; ++i)
        {
            auto& fader = add (std::make_unique<LumoraSlider>());
            // juce::String (float, 1) gives one decimal place, so the labels read "0.0", "0.5" and
            // "1.0".
            fader.setup (i, nullptr, archive, juce::String (values[i], 1));
            fader.setValueAndRepaint (values[i]);
            fader.setBounds (firstColumn + 10 + 70 * i, 170, 40, 100);
        }

        // The instrument's fader laid on its side, with the horizontal handle picture.
        auto& horizontal = add (std::make_unique<LumoraSlider>());
        // Parameter index 3 follows the three faders.
        horizontal.setup (3, nullptr, archive, "HORIZONTAL");
        horizontal.setHorizontal (true);
        horizontal.setHandleSize (18.0f, 38.0f);
        horizontal.setHandleImage (load (archive, Pictures::faderHandleHorizontal));
        horizontal.setValueAndRepaint (0.3f);
        horizontal.setBounds (firstColumn + 220, 200, 150, 40);

        // Given no pictures, so it draws its plain shape in both halves.
        auto& plain = add (std::make_unique<MVSlider>());
        plain.setValueAndRepaint (0.7f);
        plain.setBounds (firstColumn + 410, 170, 40, 100);
        label (plain, "NO PICTURE");
    }

    void addRadioButtons (AssetArchive& archive)
    {
        rows.add ({ "Radio buttons\nvalue 0.4 (mode 2);\nB hovered, F pressed", 310 });
        auto& group = add (std::make_unique<MVRadioButtons>());
        group.setIndexMode (2);
        constexpr float spacing = 6.0f;
        float width = 0.0f, height = 0.0f;

        // The width sums each picture's shown width plus its spacing. With six 32 x 20 fallbacks
        // that is 6 * 38 = 228, and removing the last gap gives 222.
        for (int item = 0; item < 6; ++item)
        {
            auto on = load (archive, Catalogue::notePictureName (item, Catalogue::NoteState::on));
            const auto size = shownSize (on, { 32.0f, 20.0f });
            group.addRadioButton (load (archive, Catalogue::notePictureName (item, Catalogue::NoteState::off)), on,
                                  load (archive, Catalogue::notePictureName (item, Catalogue::NoteState::pressed)),
                                  size.x, size.y);
            group.setSpacing (item, spacing);
            width += size.x + spacing;
            height = std::max (height, size.y);
        }

        // The group is as wide as its buttons and gaps, and as high as its tallest button.
        group.setBounds (firstColumn + 10, 320, (int) (width - spacing), (int) height);
        group.resized();
        group.setValueAndRepaint (0.4f);
        label (group, "NOTE LENGTH");
        // Synthetic events put the second button under the mouse and press the sixth, matching the
        // caption's B and F.
        group.getButton (1).mouseEnter (eventAt (group.getButton (1), 1, 1));
        group.getButton (5).mouseDown (eventAt (group.getButton (5), 1, 1));
    }

    void addSwitches (AssetArchive& archive)
    {
        rows.add ({ "Check boxes, switches\nbuttons: off, on,\npressed", 392 });
        const char* names[] = { "OFF", "ON", "PRESSED" };

        // Boxes are placed compactly at x 194, 274 and 354. Only the middle one is on.
        for (int i = 0; i < 3; ++i)
        {
            auto& box = add (std::make_unique<LumoraCheckbox>());
            box.setup (i, nullptr, archive, names[i], LabelPosition::right);
            box.setValueAndRepaint (i == 1 ? 1.0f : 0.0f);
            box.placeCompact (firstColumn + 14 + 80 * i, 400);

            if (i == 2)
                box.getSwitch().mouseDown (eventAt (box.getSwitch(), 4, 4));
        }

        const auto onPicture = load (archive, Pictures::checkboxOn);
        const auto offPicture = load (archive, Pictures::checkboxOff);
        for (int i = 0; i < 2; ++i)
        {
            auto& sw = add (std::make_unique<MVSwitchButton>());
            // The checkbox pictures are reused for plain switch buttons, with no third picture.
            // The first switch is off and the second is on.
            sw.setImages (onPicture, offPicture, {});
            sw.setOn (i == 1);
            sw.setBounds (firstColumn + 260 + 50 * i, 392, 40, 24);
        }

        // The note-length picker's face: a button showing the current item at half size.
        const auto face = load (archive, Catalogue::notePictureName (4, Catalogue::NoteState::off));
        const auto pressedFace = load (archive, Catalogue::notePictureName (4, Catalogue::NoteState::pressed));
        const auto faceSize = shownSize (face, { 32.0f, 20.0f });
        // The first button gets an empty pressed picture, and only the second gets one and is
        // pressed.
        for (int i = 0; i < 2; ++i)
        {
            auto& button = add (std::make_unique<MVButton>());
            button.setup (face, faceSize.x, faceSize.y, nullptr, i == 1 ? pressedFace : juce::Image());
            button.setBounds (firstColumn + 370 + 60 * i, 392, 52, 24);

            if (i == 1)
                button.mouseDown (eventAt (button, 2, 2));
        }
    }

    void addPopup (AssetArchive& archive)
    {
        rows.add ({ "Pop-up view\nover its dimming plate,\nholding a radio group", 462 });
        auto& host = add (std::make_unique<Page>());
        host.name = "Parent";
        // The pop-up opens over this page, at (180, 460), 460 x 130.
        host.setBounds (firstColumn + 10, 460, 460, 130);

        auto& popup = add (std::make_unique<GalleryPopup>());
        // The pop-up stays owned by the section but is not its child; setup receives the host page
        // instead.
        removeChildComponent (&popup);
        popup.setup (&host, load (archive, Pictures::notePopupBox), juce::Colour (0x7f000000), juce::Colour (0xff202020));

        // Three items with their texts under them, laid out as the note-length pop-up lays
        // out its grid: 5 pixels apart, 15 and 13 pixels from the box's edges.
        constexpr float gap = 5.0f;
        const char* texts[] = { "1/4", "1/8", "1/16" };
        const int items[] = { 2, 4, 5 };
        auto itemStyle = labelStyle;
        itemStyle.offset = { 0.0f, -2.0f };
        float width = 0.0f, height = 0.0f;

        // With 32 x 20 fallbacks the three items sum to 3 * 37 - 5 = 106 wide.
        for (int i = 0; i < 3; ++i)
        {
            auto on = load (archive, Catalogue::notePictureName (items[i], Catalogue::NoteState::on));
            const auto size = shownSize (on, { 32.0f, 20.0f });
            auto* button = popup.items.addRadioButton (
                load (archive, Catalogue::notePictureName (items[i], Catalogue::NoteState::off)), on,
                load (archive, Catalogue::notePictureName (items[i], Catalogue::NoteState::pressed)), size.x, size.y);
            button->setBackgroundAndLabel ({}, texts[i], itemStyle);
            popup.items.setSpacing (i, gap);
            width += size.x + gap;
            height = std::max (height, size.y);
        }

        const auto gridWidth = (int) (width - gap);
        // 25 pixels below the items leave room for their texts. For example, 20 + 25 = 45.
        const auto gridHeight = (int) (height + 25.0f);
        // 15 and 13 pixels from the box's left and top edges.
        popup.items.setBounds (15, 13, gridWidth, (int) height);
        popup.items.resized();
        popup.items.setValueAndRepaint (0.5f);
        // Added only after the grid is laid out and its value set.
        popup.addAndMakeVisible (popup.items);
        // Centred across the host with 15 pixels on each side. With the fallbacks this is x (460 -
        // 106 - 30) / 2 = 162, size 136 x 65.
        popup.setBounds ((host.getWidth() - gridWidth - 30) / 2, 30, gridWidth + 30, gridHeight + 20);
        popup.show();
    }

    void addTooltips (AssetArchive& archive)
    {
        rows.add ({ "Tooltips\nplain; instrument's\n(both fully faded in)", 602 });
        auto& plainTarget = add (std::make_unique<Swatch>());
        // The two targets sit at (230, 650) and (470, 650).
        plainTarget.setBounds (firstColumn + 60, 650, 40, 24);
        auto& lumoraTarget = add (std::make_unique<Swatch>());
        lumoraTarget.setBounds (firstColumn + 300, 650, 40, 24);

        auto& plain = add (std::make_unique<MVTooltip>());
        plain.show (&plainTarget, 80, 20, 0, 2.0f, {}, juce::Justification::centred);
        plain.setText ("440.00 Hz");

        auto& lumora = add (std::make_unique<LumoraTooltip> (archive));
        lumora.show (&lumoraTarget, 60, 15, 0, 2.0f, {}, juce::Justification::centred);
        lumora.setText ("-6.02 dB");

        // Steps each tooltip's fade by hand instead of waiting on its timer.
        for (int tick = 0; tick < 15; ++tick)
        {
            plain.timerCallback();
            lumora.timerCallback();
        }

        // Stopping the timers keeps the tooltips fixed while the snapshot is taken.
        plain.stopTimer();
        lumora.stopTimer();
    }

    void addMeters (AssetArchive& archive)
    {
        rows.add ({ "Meters\nstereo: silent,\n-20 / -8 dB, 0 / +6 dB;\nrow at -10 dB", 700 });
        // -100 dB stands for silence. Each pair is left then right.
        const float levels[][2] = { { -100.0f, -100.0f }, { -20.0f, -8.0f }, { 0.0f, 6.0f } };
        const char* names[] = { "SILENT", "-20 / -8", "0 / +6" };

        for (int i = 0; i < 3; ++i)
        {
            auto& meters = add (std::make_unique<LumoraMeters>());
            meters.loadImages (archive);
            // The meters sit at x 200, 280 and 360, each 13 x 135.
            meters.setBounds (firstColumn + 30 + 80 * i, 700, 13, 135);
            meters.setLevels (levels[i][0], levels[i][1]);

            // Each name sits under its meter, widened 30 pixels to each side. For example, the
            // first area is (170, 840, 73, 16).
            captions.add ({ names[i], meters.getBounds().withY (840).withHeight (16).expanded (30, 0) });
        }

        auto& row = add (std::make_unique<MVMeters>());
        // The LED pictures are given in order green, yellow and red, with a separate picture for
        // an unlit LED.
        row.ledImages = { load (archive, Pictures::ledGreen), load (archive, Pictures::ledYellow),
                          load (archive, Pictures::ledRed) };
        row.offImage = load (archive, Pictures::ledOff);
        row.ledSize = 6.0f;
        row.level = -10.0f;
        row.setBounds (firstColumn + 280, 760, 200, 6);
        label (row, "HORIZONTAL, -10 dB");
    }

    void addTabs (AssetArchive& archive)
    {
        rows.add ({ "Tabs\nLFO / FILTER selected;\nMASTER pressed", 872 });
        auto& content = add (std::make_unique<juce::Component>());
        // The tabs show their pages inside this 460 x 70 area.
        content.setBounds (firstColumn + 10, 900, 460, 70);

        auto& tabs = add (std::make_unique<LumoraTabs>());
        tabs.setPageParent (&content);
        const char* names[] = { "OSC", "LFO / FILTER", "EFFECTS", "MASTER" };

        for (int tab = 0; tab < 4; ++tab)
        {
            auto& page = add (std::make_unique<Page>());
            // Pages are owned by the section but handed to the tabs, which show them in content,
            // not as the section's children.
            removeChildComponent (&page);
            page.name = names[tab];
            tabs.addTab (load (archive, Catalogue::tabPictureName (tab, Catalogue::TabState::active)),
                         load (archive, Catalogue::tabPictureName (tab, Catalogue::TabState::normal)),
                         load (archive, Catalogue::tabPictureName (tab, Catalogue::TabState::pressed)), &page);
        }

        // Index 1 is "LFO / FILTER".
        tabs.selectTab (1);
        // The buttons start at the row's own y, above the content area.
        tabs.layoutButtons ((float) firstColumn + 10.0f, 872.0f);
        // Guarded, because getButton may return null for an index.
        if (auto* master = tabs.getButton (3))
            master->mouseDown (eventAt (*master, 1, 1));
    }

    // The editor's titles: semibold, above the panel's left edge, moved onto its top.
    TextStyle titleStyle (AssetArchive& archive)
    {
        // Offset 27 pixels right and 10 down from above the panel's left edge.
        return makeTitleTextStyle (archive, { 27.0f, 10.0f }, LabelPosition::aboveLeft);
    }

    void addPlates (AssetArchive& archive)
    {
        rows.add ({ "Plates\ntitled panel;\ntitle alone (no panel);\npanel alone", 1000 });
        const char* titles[] = { "FILTER", "DELAY", "" };
        const int widths[] = { 200, 120, 140 };
        // Plates sit at x 180, 400 and 540, with 20-pixel gaps.
        int x = firstColumn + 10;

        for (int i = 0; i < 3; ++i)
        {
            auto& plate = add (std::make_unique<LumoraPlate>());
            plate.setup (archive);
            plate.label = titles[i];
            plate.labelStyle = titleStyle (archive);
            // The second plate draws only its title. The third has an empty title, so it shows its
            // panel alone.
            plate.drawsPanel = i != 1;
            plate.setBounds (x, 1022, widths[i], 100);
            x += widths[i] + 20;
        }
    }

    void addLumoraKnobs (AssetArchive& archive)
    {
        rows.add ({ "Knobs\nXS 0, 0.5, 1; S range;\nresizeable M, L;\nXS disabled", 1146 });
        int x = firstColumn + 14;
        // The first parameter index of this row. Each setup takes the current index and place then
        // advances it, so each knob's value lands in its own slot.
        int index = 100;

        // Stores the value in the delegate, not on the knob. It then centres the knob vertically
        // on y 1190, assuming it is as high as it is wide, and moves x past it. For example, a
        // 30-pixel knob advances x by 64, and anything under 16 pixels still advances by 50.
        const auto place = [&] (LumoraKnob& knob, float v) {
            parameters.values[index++] = v;
            const auto size = knob.getBounds().getWidth();
            knob.placeAt ((float) x, 1190.0f - (float) size / 2.0f);
            x += std::max (size, 16) + 34;
        };

        const float values[] = { 0.0f, 0.5f, 1.0f };
        const char* names[] = { "LOW", "MID", "HIGH" };

        for (int i = 0; i < 3; ++i)
        {
            auto& knob = add (std::make_unique<LumoraKnob>());
            knob.setup (index, &parameters, archive, 0, 5, names[i]);
            // Placing the knob once at the origin lets place read its width from getBounds.
            knob.placeAt (0.0f, 0.0f);
            place (knob, values[i]);
        }

        auto& small = add (std::make_unique<LumoraKnob>());
        small.setup (index, &parameters, archive, 1, 3, "BPM");
        small.placeAt (0.0f, 0.0f);
        place (small, 0.3f);

        const int sizes[] = { 2, 3 };
        const char* labels[] = { "OUTPUT", "FEEDBACK" };

        for (int i = 0; i < 2; ++i)
        {
            // Both branches meet as a ResizeableLumoraKnob reference, so one setup path serves
            // both types.
            auto& knob = i == 0 ? static_cast<ResizeableLumoraKnob&> (add (std::make_unique<ResizeableLumoraKnob>()))
                                : add (std::make_unique<LumoraKnob2>());
            knob.setup (index, &parameters, archive, labels[i]);
            knob.selectArtwork (sizes[i], 3);
            // Uses the knob's larger label style instead of its default one.
            knob.labelStyle = knob.largeLabelStyle;
            knob.placeAt (0.0f, 0.0f);
            place (knob, 0.75f);
        }

        auto& disabled = add (std::make_unique<LumoraKnob>());
        disabled.setup (index, &parameters, archive, 0, 5, "DISABLED");
        disabled.placeAt (0.0f, 0.0f);
        disabled.setEnabled (false);
        // Drawn at 70 % opacity as well as disabled.
        disabled.setAlpha (0.7f);
        place (disabled, 0.4f);
    }

    void addEnvelopes (AssetArchive& archive)
    {
        rows.add ({ "ADSR editor\nidle; decay handle\nwith the sustain held", 1300 });
        const float settings[][4] = { { 0.3f, 0.4f, 0.6f, 0.5f }, { 0.15f, 0.5f, 0.35f, 0.8f } };

        for (int i = 0; i < 2; ++i)
        {
            // Each editor binds parameters 3 to 6; the gallery gives each its own delegate.
            auto& delegate = *envelopeParameters.add (new GalleryParameters());
            for (int p = 0; p < 4; ++p)
                delegate.values[3 + p] = settings[i][p];

            auto& adsr = add (std::make_unique<LumoraADSR>());
            adsr.setup (&delegate, archive);
            adsr.label = "ADSR";
            adsr.labelStyle = titleStyle (archive);
            // The editors sit at x 180 and 454, each 254 x 142.
            adsr.setBounds (firstColumn + 10 + 274 * i, 1322, 254, 142);

            if (i == 1)
            {
                // A press where the decay handle and the sustain segment meet.
                const auto g = adsr.getGeometry();
                // 12 pixels past the decay segment's end, at y 80.
                const auto x = (int) (g.decayEnd.x + 12.0f);
                adsr.mouseDown (eventAt (adsr, x, 80));
            }
        }
    }

    void addXYPads (AssetArchive& archive)
    {
        rows.add ({ "XY pad\nidle; dragged", 1490 });
        const float settings[][2] = { { 0.3f, 0.7f }, { 0.8f, 0.25f } };

        for (int i = 0; i < 2; ++i)
        {
            // The first pad binds 200 and 201, and the second binds 202 and 203.
            parameters.values[200 + 2 * i] = settings[i][0];
            parameters.values[201 + 2 * i] = settings[i][1];
            auto& pad = add (std::make_unique<LumoraXYPad>());
            pad.setup (200 + 2 * i, 201 + 2 * i, &parameters, archive, "PWM", "SHAPE");
            pad.label = i == 0 ? "OSC" : "LFO";
            pad.labelStyle = titleStyle (archive);
            pad.setBounds (firstColumn + 10 + 200 * i, 1512, 166, 142);

            if (i == 1)
            {
                // A press and a drag at the same point put the second pad into its dragged state.
                pad.mouseDown (eventAt (pad, 100, 100));
                pad.mouseDrag (eventAt (pad, 100, 100));
            }
        }
    }

    void addNotePickers (AssetArchive& archive)
    {
        rows.add ({ "Note-length picker\nat 0.5 (\"1/8.\", as heard):\nopen right, two lines;\nopen left, one line;\ndimmed", 1676 });
        auto& page = add (std::make_unique<Page>());
        // The page spans the rest of the section: 760 - 170 - 20 = 570 wide, from x 180.
        page.setBounds (firstColumn + 10, 1676, sectionWidth - firstColumn - 20, 210);

        // Laid out as the editor lays out its two pickers: the delay's opening right in two
        // lines of three, the LFO's opening left in one line of six.
        struct Picker
        {
            int x, y;
            bool stacked;
            int lineCount;
            bool opensLeft, open, dimmed;
        };
        // The third picker copies the first's layout, stays closed and is dimmed.
        const Picker pickers[] = { { 20, 30, true, 3, false, true, false },
                                   { 540, 130, false, 1, true, true, false },
                                   { 540, 30, true, 3, false, false, true } };

        for (const auto& p : pickers)
        {
            // Indices 300, 301 and 302, taken from the count before each add.
            const auto index = 300 + (int) notePickers.size();
            parameters.values[index] = 0.5f;
            auto& list = *notePickers.add (new LumoraPopupList());
            list.setup (index, &page, &parameters, archive);

            const auto face = loadImageFromArchive (archive, Catalogue::notePictureName (0, Catalogue::NoteState::off).c_str());
            // The button takes the first item's off picture at half size, or the list's plain
            // button size when that picture is missing.
            const auto size = shownSize (face, { (float) LumoraPopupList::plainButtonWidth, (float) LumoraPopupList::plainButtonHeight });
            page.addAndMakeVisible (list.getButton());
            list.getButton().setBounds (p.x, p.y, (int) size.x, (int) size.y);
            list.getItemGrid().setStacked (p.stacked);
            list.getItemGrid().lineCount = p.lineCount;
            list.opensLeft = p.opensLeft;
            // Runs after stacking, line count and side are set, so the pop-up's bounds follow
            // them.
            list.updatePopupBounds();
            list.setEnabledDimmed (! p.dimmed);

            if (p.open)
            {
                auto& inner = list.getButton().getInnerButton();
                // Opens the pop-up as a click on the face's inner button would.
                list.buttonClicked (&inner);
            }
        }
    }

    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
    };

    juce::String title;
    juce::String subtitle;
    TextStyle labelStyle;
    MVBackground background;
    juce::Array<Row> rows;
    juce::Array<Caption> captions;
    GalleryParameters parameters;
    // Delegates for the envelope editors, kept apart from parameters because both editors bind the
    // same indices.
    juce::OwnedArray<GalleryParameters> envelopeParameters;
    // Declared after the page they open on, so they leave it before it goes.
    juce::OwnedArray<juce::Component> owned;
    juce::OwnedArray<LumoraPopupList> notePickers;
};

// The catalogue's entries that the archive lacks.
juce::StringArray missingEntries (AssetArchive& archive)
{
    juce::StringArray missing;

    for (const auto& entry : Catalogue::entries())
    {
        int size = 0;

        if (archive.getEntry (entry.name.c_str(), size) == nullptr)
            missing.add (entry.name);

        archive.releaseEntry (entry.name.c_str());
    }

    return missing;
}

bool writePng (const juce::Image& image, const juce::File& output)
{
    // Creates the output's folder first.
    output.getParentDirectory().createDirectory();
    // Writes beside the target and replaces it only on success, so a failed write leaves any
    // existing file as it was.
    juce::TemporaryFile result (output);

    {
        // The inner scope closes the stream before the temporary file replaces the target.
        juce::FileOutputStream stream (result.getFile());

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
            return false;
    }

    return result.overwriteTargetFileWithTemporary();
}

// Exit codes are 2 for wrong usage, 1 for a missing or empty archive or a failed write, and 0 on
// success.
int run (const juce::StringArray& args)
{
    if (args.size() < 1 || args.size() > 2)
    {
        std::cerr << "usage: tavok_widget_gallery <output.png> [asset archive]\n";
        return 2;
    }

    // Relative paths resolve against the working directory. getChildFile keeps an absolute path as
    // given.
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (args[0]));
    juce::File archiveFile;

    if (args.size() == 2)
    {
        archiveFile = juce::File::getCurrentWorkingDirectory().getChildFile (args[1]);

        if (! archiveFile.existsAsFile())
        {
            std::cerr << "no asset archive at " << archiveFile.getFullPathName() << "\n";
            return 1;
        }
    }
    else
    {
        // Compared with a default File below, which is what this returns when nothing is
        // installed.
        archiveFile = findProductResource (JucePlugin_Name, Catalogue::archivePath);

        if (archiveFile == juce::File())
            std::cerr << "no asset archive installed in " << getProductFolder (JucePlugin_Name).getFullPathName()
                      << ": drawing the widgets without artwork only\n";
    }

    // An archive on no file backs the plain half, so every lookup there misses.
    AssetArchive none { juce::File() };
    AssetArchive artwork { archiveFile };
    const auto withArtwork = archiveFile != juce::File();

    if (withArtwork)
    {
        const auto missing = missingEntries (artwork);

        // Every entry missing means the file holds nothing usable, unlike a partial archive, which
        // only warns.
        if (missing.size() == (int) Catalogue::entries().size())
        {
            std::cerr << archiveFile.getFullPathName() << " holds none of the instrument's pictures and fonts\n";
            return 1;
        }

        if (! missing.isEmpty())
            std::cerr << "warning: " << archiveFile.getFullPathName() << " lacks " << missing.size()
                      << " entries; their widgets draw plain shapes: " << missing.joinIntoString (", ") << "\n";
    }

    juce::Component page;
    // The plain half is always drawn. The pictured half is made only when an archive was found.
    GallerySection plain ("Without artwork", {}, none);
    std::unique_ptr<GallerySection> pictured;
    plain.setBounds (0, 0, sectionWidth, sectionHeight);
    page.addAndMakeVisible (plain);

    if (withArtwork)
    {
        pictured = std::make_unique<GallerySection> ("With artwork", archiveFile.getFullPathName(), artwork);
        pictured->setBounds (sectionWidth, 0, sectionWidth, sectionHeight);
        page.addAndMakeVisible (*pictured);
        // Each section is composed after its bounds are set, since compose renders at the current
        // size.
        pictured->compose();
    }

    plain.compose();
    // The page is one or two sections wide before the snapshot is taken at scale 2.
    page.setBounds (0, 0, (withArtwork ? 2 : 1) * sectionWidth, sectionHeight);
    const auto image = page.createComponentSnapshot (page.getLocalBounds(), true, 2.0f);

    if (! writePng (image, output))
    {
        std::cerr << "cannot write " << output.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "wrote " << output.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
    return 0;
}
}

int main (int argc, char* argv[])
{
    // Starts JUCE's GUI support for the process, which the Desktop mouse source, fonts and
    // snapshots rely on.
    juce::ScopedJuceInitialiser_GUI gui;
    juce::StringArray args;

    // Skips argv[0] and decodes each argument as UTF-8.
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    return run (args);
}
