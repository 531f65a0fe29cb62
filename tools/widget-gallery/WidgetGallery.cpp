// Renders every widget of the toolkit's first generation in its states, once drawn plainly
// (no artwork) and once with artwork, into one PNG for people to look at.
//
//   tavok_widget_gallery <output.png> [asset archive]
//
// Without an archive the "with artwork" half uses plain pictures the gallery draws itself,
// packed into a temporary archive under the instrument's entry names.
#include "tools/widget-gallery/GalleryArtwork.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/LumoraTabs.h"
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
#include "toolkit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
constexpr int sectionWidth = 660;
constexpr int sectionHeight = 990;
constexpr int firstColumn = 170;

juce::MouseEvent eventAt (juce::Component& c, int x, int y)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), juce::Point<float> ((float) x, (float) y),
                             {}, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, juce::Point<float> ((float) x, (float) y),
                             now, 1, false);
}

// A stand-in for a control on a page: the target of a tooltip.
struct Swatch : juce::Component
{
    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xff9a9790));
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
        g.drawText (name + " page", getLocalBounds(), juce::Justification::centred, false);
    }
};

// A pop-up holding a small radio group, as the note-length picker does.
struct GalleryPopup : MVPopupView
{
    MVRadioButtons items;
};

// One half of the gallery: every widget in its states, on a background composed the way
// the editor composes its own (static artwork and labels painted once, at double size).
class GallerySection : public juce::Component,
                       public MVBackground::Delegate,
                       public MVTooltipParent
{
public:
    GallerySection (const juce::String& heading, AssetArchive& archive) : title (heading)
    {
        background.fillColour = juce::Colour (0xffefede8);
        background.delegate = this;

        labelStyle = makeBodyTextStyle (archive, { 0.0f, 0.0f });
        addKnobs (archive);
        addSliders (archive);
        addRadioButtons (archive);
        addSwitches (archive);
        addPopup (archive);
        addTooltips (archive);
        addMeters (archive);
        addTabs (archive);
    }

    void compose()
    {
        background.render (*this, (float) getWidth(), (float) getHeight());
    }

    void paint (juce::Graphics& g) override
    {
        g.drawImage (background.getImage(), getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    void paintBackground (juce::Graphics& g, float width, float) override
    {
        g.setColour (juce::Colour (0xff202020));
        g.setFont (juce::Font (18.0f, juce::Font::bold));
        g.drawText (title, 10, 6, (int) width - 20, 26, juce::Justification::centredLeft, false);

        g.setFont (13.0f);
        for (const auto& row : rows)
        {
            g.setColour (juce::Colour (0xffd8d5ce));
            g.drawHorizontalLine (row.y - 6, 10.0f, width - 10.0f);
            g.setColour (juce::Colour (0xff303030));
            g.drawFittedText (row.caption, 10, row.y, firstColumn - 20, 40, juce::Justification::topLeft, 3);
        }

        // Names under widgets that are not background elements.
        g.setColour (juce::Colour (0xff4a4a4a));
        g.setFont (12.0f);
        for (const auto& caption : captions)
            g.drawText (caption.text, caption.area, juce::Justification::centredTop, false);
    }

private:
    struct Row
    {
        juce::String caption;
        int y;
    };

    template <typename Widget>
    Widget& add (std::unique_ptr<Widget> widget)
    {
        auto& w = *widget;
        addAndMakeVisible (w);
        owned.add (widget.release());
        return w;
    }

    void label (MVBackgroundElement& element, const juce::String& text, int position = LabelPosition::below)
    {
        auto style = labelStyle;
        style.position = position;
        element.setBackgroundAndLabel (element.backgroundImage, text, style);
    }

    void addKnobs (AssetArchive& archive)
    {
        rows.add ({ "Image knob\nvalue 0, 0.5, 1;\ndisabled, dimmed", 46 });
        const auto front = loadImageFromArchive (archive, "knob_M_front.png");
        const auto marks = loadImageFromArchive (archive, "knob_M_marks_range.png");
        const float values[] = { 0.0f, 0.5f, 1.0f, 0.7f };
        const char* names[] = { "0", "0.5", "1", "DISABLED" };

        for (int i = 0; i < 4; ++i)
        {
            auto& knob = add (std::make_unique<MVImageKnob>());
            knob.setKnobImage (front);
            knob.setBackgroundImage (marks);
            label (knob, names[i]);
            knob.setValue (values[i], false);
            knob.setBounds (firstColumn + 14 + 110 * i, 56, 48, 48);

            if (i == 3)
            {
                knob.setEnabled (false);
                knob.setAlpha (0.6f);
            }
        }
    }

    void addSliders (AssetArchive& archive)
    {
        rows.add ({ "Sliders\nfader 0, 0.5, 1;\nhorizontal 0.3;\nplain fader", 160 });
        const float values[] = { 0.0f, 0.5f, 1.0f };

        for (int i = 0; i < 3; ++i)
        {
            auto& fader = add (std::make_unique<LumoraSlider>());
            fader.setup (i, nullptr, archive, juce::String (values[i], 1));
            fader.setValueAndRepaint (values[i]);
            fader.setBounds (firstColumn + 10 + 70 * i, 170, 40, 100);
        }

        auto& horizontal = add (std::make_unique<MVSlider>());
        horizontal.setHorizontal (true);
        horizontal.setHandleSize (18.0f, 38.0f);
        horizontal.setHandleImage (loadImageFromArchive (archive, "fader_handle_horizontal.png"));
        horizontal.setValueAndRepaint (0.3f);
        horizontal.setBounds (firstColumn + 220, 200, 150, 40);
        label (horizontal, "HORIZONTAL");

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
        const char* stems[] = { "1-2", "1-4d", "1-4", "1-8d", "1-8", "1-16" };

        for (const auto* stem : stems)
        {
            const juce::String name = juce::String ("radio_notepicker_") + stem;
            auto on = loadImageFromArchive (archive, (name + "_on.png").toRawUTF8());
            const auto w = on.isValid() ? (float) on.getWidth() * 0.5f : 32.0f;
            const auto h = on.isValid() ? (float) on.getHeight() * 0.5f : 20.0f;
            group.addRadioButton (loadImageFromArchive (archive, (name + "_off.png").toRawUTF8()), on,
                                  loadImageFromArchive (archive, (name + "_mousedown.png").toRawUTF8()), w, h);
            group.setSpacing (group.getButtonCount() - 1, 6.0f);
        }

        group.setBounds (firstColumn + 10, 318, 240, 24);
        group.resized();
        group.setValueAndRepaint (0.4f);
        label (group, "NOTE LENGTH");
        group.getButton (1).mouseEnter (eventAt (group.getButton (1), 1, 1));
        group.getButton (5).mouseDown (eventAt (group.getButton (5), 1, 1));
    }

    void addSwitches (AssetArchive& archive)
    {
        rows.add ({ "Check boxes, switches\nbuttons: off, on,\npressed", 392 });
        const char* names[] = { "OFF", "ON", "PRESSED" };

        for (int i = 0; i < 3; ++i)
        {
            auto& box = add (std::make_unique<LumoraCheckbox>());
            box.setup (i, nullptr, archive, names[i], LabelPosition::right);
            box.setValueAndRepaint (i == 1 ? 1.0f : 0.0f);
            box.placeCompact (firstColumn + 14 + 80 * i, 400);

            if (i == 2)
                box.getSwitch().mouseDown (eventAt (box.getSwitch(), 4, 4));
        }

        const auto onPicture = loadImageFromArchive (archive, "checkbox_on.png");
        const auto offPicture = loadImageFromArchive (archive, "checkbox_off.png");
        for (int i = 0; i < 2; ++i)
        {
            auto& sw = add (std::make_unique<MVSwitchButton>());
            sw.setImages (onPicture, offPicture, {});
            sw.setOn (i == 1);
            sw.setBounds (firstColumn + 260 + 50 * i, 392, 40, 24);
        }

        const auto face = loadImageFromArchive (archive, "radio_notepicker_1-8_off.png");
        for (int i = 0; i < 2; ++i)
        {
            auto& button = add (std::make_unique<MVButton>());
            button.setup (face, 32.0f, 20.0f, nullptr, {});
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
        host.setBounds (firstColumn + 10, 460, 460, 130);

        auto& popup = add (std::make_unique<GalleryPopup>());
        removeChildComponent (&popup);
        popup.setup (&host, loadImageFromArchive (archive, "scale9_notepopup_box.png"),
                     juce::Colour (0x7f000000), juce::Colour (0xff202020));
        popup.setBounds (150, 20, 170, 80);

        const char* stems[] = { "1-4", "1-8", "1-16" };
        for (const auto* stem : stems)
        {
            const juce::String name = juce::String ("radio_notepicker_") + stem;
            popup.items.addRadioButton (loadImageFromArchive (archive, (name + "_off.png").toRawUTF8()),
                                        loadImageFromArchive (archive, (name + "_on.png").toRawUTF8()), {}, 32.0f, 20.0f);
            popup.items.setSpacing (popup.items.getButtonCount() - 1, 8.0f);
        }

        popup.items.setValueAndRepaint (0.5f);
        popup.items.setBounds (30, 16, 120, 20);
        popup.items.resized();
        label (popup.items, "ITEMS");
        popup.addAndMakeVisible (popup.items);
        popup.show();
    }

    void addTooltips (AssetArchive& archive)
    {
        rows.add ({ "Tooltips\nplain; instrument's\n(both fully faded in)", 602 });
        auto& plainTarget = add (std::make_unique<Swatch>());
        plainTarget.setBounds (firstColumn + 60, 650, 40, 24);
        auto& lumoraTarget = add (std::make_unique<Swatch>());
        lumoraTarget.setBounds (firstColumn + 300, 650, 40, 24);

        auto& plain = add (std::make_unique<MVTooltip>());
        plain.show (&plainTarget, 80, 20, 0, 2.0f, {}, juce::Justification::centred);
        plain.setText ("440.00 Hz");

        auto& lumora = add (std::make_unique<LumoraTooltip> (archive));
        lumora.show (&lumoraTarget, 60, 15, 0, 2.0f, {}, juce::Justification::centred);
        lumora.setText ("-6.02 dB");

        for (int tick = 0; tick < 15; ++tick)
        {
            plain.timerCallback();
            lumora.timerCallback();
        }

        plain.stopTimer();
        lumora.stopTimer();
    }

    void addMeters (AssetArchive& archive)
    {
        rows.add ({ "Meters\nstereo: silent,\n-20 / -8 dB, 0 / +6 dB;\nrow at -10 dB", 700 });
        const float levels[][2] = { { -100.0f, -100.0f }, { -20.0f, -8.0f }, { 0.0f, 6.0f } };
        const char* names[] = { "SILENT", "-20 / -8", "0 / +6" };

        for (int i = 0; i < 3; ++i)
        {
            auto& meters = add (std::make_unique<LumoraMeters>());
            meters.loadImages (archive);
            meters.setBounds (firstColumn + 30 + 80 * i, 700, 13, 135);
            meters.setLevels (levels[i][0], levels[i][1]);

            captions.add ({ names[i], meters.getBounds().withY (840).withHeight (16).expanded (30, 0) });
        }

        auto& row = add (std::make_unique<MVMeters>());
        row.ledImages = { loadImageFromArchive (archive, "led_green.png"), loadImageFromArchive (archive, "led_yellow.png"),
                          loadImageFromArchive (archive, "led_red.png") };
        row.offImage = loadImageFromArchive (archive, "led_off.png");
        row.ledSize = 6.0f;
        row.level = -10.0f;
        row.setBounds (firstColumn + 280, 760, 200, 6);
        label (row, "HORIZONTAL, -10 dB");
    }

    void addTabs (AssetArchive& archive)
    {
        rows.add ({ "Tabs\nLFO / FILTER selected;\nMASTER pressed", 872 });
        auto& content = add (std::make_unique<juce::Component>());
        content.setBounds (firstColumn + 10, 900, 460, 70);

        auto& tabs = add (std::make_unique<LumoraTabs>());
        tabs.setPageParent (&content);
        const char* stems[] = { "osc", "lfo-filter", "effects", "master" };
        const char* names[] = { "OSC", "LFO / FILTER", "EFFECTS", "MASTER" };

        for (int i = 0; i < 4; ++i)
        {
            auto& page = add (std::make_unique<Page>());
            removeChildComponent (&page);
            page.name = names[i];
            const auto prefix = juce::String ("tavok/tabbar_") + stems[i];
            tabs.addTab (loadImageFromArchive (archive, (prefix + "_active.png").toRawUTF8()),
                         loadImageFromArchive (archive, (prefix + "_default.png").toRawUTF8()),
                         loadImageFromArchive (archive, (prefix + "_mousedown.png").toRawUTF8()), &page);
        }

        tabs.selectTab (1);
        tabs.layoutButtons ((float) firstColumn + 10.0f, 872.0f);
        if (auto* master = tabs.getButton (3))
            master->mouseDown (eventAt (*master, 1, 1));
    }

    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
    };

    juce::String title;
    TextStyle labelStyle;
    MVBackground background;
    juce::Array<Row> rows;
    juce::Array<Caption> captions;
    juce::OwnedArray<juce::Component> owned;
};

int run (const juce::StringArray& args)
{
    if (args.size() < 1 || args.size() > 2)
    {
        std::cerr << "usage: tavok_widget_gallery <output.png> [asset archive]\n";
        return 2;
    }

    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (args[0]));
    juce::File archiveFile;
    juce::TemporaryFile temporary (".mva");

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
        juce::String error;

        if (! writeGalleryArchive (drawGalleryArtwork(), temporary.getFile(), error))
        {
            std::cerr << "cannot pack the gallery's pictures: " << error << "\n";
            return 1;
        }

        archiveFile = temporary.getFile();
    }

    AssetArchive none { juce::File() };
    AssetArchive artwork { archiveFile };

    juce::Component page;
    GallerySection plain ("Without artwork", none);
    GallerySection pictured (args.size() == 2 ? "With the installed artwork" : "With the gallery's own artwork", artwork);
    page.setBounds (0, 0, 2 * sectionWidth, sectionHeight);
    page.addAndMakeVisible (plain);
    page.addAndMakeVisible (pictured);
    plain.setBounds (0, 0, sectionWidth, sectionHeight);
    pictured.setBounds (sectionWidth, 0, sectionWidth, sectionHeight);
    plain.compose();
    pictured.compose();

    const auto image = page.createComponentSnapshot (page.getLocalBounds(), true, 2.0f);
    output.getParentDirectory().createDirectory();
    juce::TemporaryFile result (output);

    {
        juce::FileOutputStream stream (result.getFile());
        juce::PNGImageFormat png;

        if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
        {
            std::cerr << "cannot write " << output.getFullPathName() << "\n";
            return 1;
        }
    }

    if (! result.overwriteTargetFileWithTemporary())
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
    juce::ScopedJuceInitialiser_GUI gui;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    return run (args);
}
