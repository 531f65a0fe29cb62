#include "tools/artwork/Preview.h"

#include "toolkit/AssetCatalogue.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Shapes.h"

#include <cmath>

namespace
{
using juce::Rectangle;

// Draws in the editor's on-screen units onto a canvas of twice the size, placing pictures
// the way the widgets do, so that people see the artwork together as a producer would.
class Scene
{
public:
    Scene (juce::Graphics& graphics, const PreviewPictures& p, const ArtworkFonts& f) : g (graphics), pictures (p), fonts (f)
    {
        g.addTransform (juce::AffineTransform::scale (2.0f));
    }

    const juce::Image& picture (const std::string& name) const { return pictures.at (name); }

    void image (const std::string& name, float x, float y)
    {
        const auto& i = picture (name);
        g.setOpacity (1.0f);
        g.drawImage (i, { x, y, i.getWidth() * 0.5f, i.getHeight() * 0.5f });
    }

    void imageCentred (const std::string& name, Rectangle<float> on)
    {
        const auto& i = picture (name);
        image (name, on.getCentreX() - i.getWidth() * 0.25f, on.getCentreY() - i.getHeight() * 0.25f);
    }

    void label (const juce::String& text, float x, float y, float height, bool semiBold = false,
                juce::Justification j = juce::Justification::centredLeft, float width = 200.0f)
    {
        g.setColour (Palette::ink);
        g.setFont (semiBold ? fonts.semiBoldAt (height) : fonts.regularAt (height));
        g.drawText (text, Rectangle<float> (x, y, width, height + 2.5f), j);
    }

    // A plate cut in nine as the editor's plates are.
    void plate (Rectangle<float> r, const juce::String& title)
    {
        const auto& p = picture (AssetCatalogue::Pictures::panel);
        const int c = p.getWidth() / 3;
        sliced (p, c, c * 0.5f, r, false);
        if (title.isNotEmpty())
            label (title, r.getX() + 13.5f, r.getY() - 12.5f, 15.0f, true, juce::Justification::bottomLeft);
    }

    void knob (int size, int marks, float x, float y, float value, const juce::String& text)
    {
        const auto& front = picture (AssetCatalogue::knobFrontName (size));
        const Rectangle<float> box (x, y, front.getWidth() * 0.5f, front.getHeight() * 0.5f);
        imageCentred (AssetCatalogue::knobMarksName (size, marks), box);
        const float angle = knobHalfSweep * (2.0f * value - 1.0f);
        if (size == 0)
        {
            // The small knob is painted by code: disc, ring open at the pointer, dot.
            g.setColour (Palette::face);
            g.fillEllipse (box);
            g.setColour (Palette::ink);
            const float rx = (box.getWidth() - 4.0f) * 0.5f;
            juce::Path ring;
            ring.addCentredArc (box.getX() + rx + 2.0f, box.getY() + rx + 2.0f, rx, rx, 0.0f, angle + 0.3f,
                                angle + juce::MathConstants<float>::twoPi - 0.3f, true);
            g.strokePath (ring, juce::PathStrokeType (1.0f));
            const auto c = box.getCentre();
            g.fillEllipse (c.x + (box.getWidth() * 0.5f - 2.0f) * std::sin (angle) - 1.5f,
                           c.y - (box.getHeight() * 0.5f - 2.0f) * std::cos (angle) - 1.5f, 3.0f, 3.0f);
        }
        else
        {
            g.setOpacity (1.0f);
            g.drawImageTransformed (front, juce::AffineTransform::rotation (angle, front.getWidth() * 0.5f, front.getHeight() * 0.5f)
                                               .scaled (0.5f)
                                               .translated (x, y));
        }
        if (text.isNotEmpty())
        {
            const bool large = size >= 2;
            label (text, x - 40.0f, box.getBottom() + 5.0f, large ? 15.0f : 12.0f, large, juce::Justification::centredTop,
                   box.getWidth() + 80.0f);
        }
    }

    void checkbox (float x, float y, bool on, const juce::String& text, bool labelRight)
    {
        const Rectangle<float> box (x - 8.0f, y - 8.0f, 32.0f, 32.0f);
        imageCentred (on ? AssetCatalogue::Pictures::checkboxOn : AssetCatalogue::Pictures::checkboxOff, box);
        if (text.isNotEmpty())
            label (text, labelRight ? box.getRight() - 3.0f : box.getX() - 197.0f, box.getCentreY() - 7.25f, 12.0f, false,
                   labelRight ? juce::Justification::centredLeft : juce::Justification::centredRight);
    }

    void fader (Rectangle<float> r, float value, const juce::String& text)
    {
        g.setColour (Palette::track);
        g.fillRoundedRectangle ({ r.getCentreX() - 1.0f, r.getY() + 9.0f, 2.0f, r.getHeight() - 18.0f }, 1.5f);
        g.saveState();
        g.reduceClipRegion (r.toNearestInt());
        g.setOpacity (1.0f);
        g.drawImage (picture (AssetCatalogue::Pictures::faderHandleVertical),
                     { r.getCentreX() - 19.0f, r.getY() + (1.0f - value) * (r.getHeight() - 18.0f), 38.0f, 18.0f });
        g.restoreState();
        label (text, r.getX() - 30.0f, r.getBottom() + 1.0f, 12.0f, false, juce::Justification::centredTop, r.getWidth() + 60.0f);
    }

    void xyPad (Rectangle<float> r, float x, float y, const juce::String& title, bool active)
    {
        plate (r, title);
        const auto& handle = picture (active ? AssetCatalogue::Pictures::xyHandleActive : AssetCatalogue::Pictures::xyHandle);
        const float hw = handle.getWidth() * 0.5f, hh = handle.getHeight() * 0.5f;
        const float hx = r.getX() + 8.0f + (r.getWidth() - hw - 16.0f) * x;
        const float hy = r.getY() + 8.0f + (1.0f - y) * (r.getHeight() - hh - 16.0f);
        g.setColour (juce::Colour (0x78868a8d));
        const float dashes[] = { 3.0f, 3.0f };
        g.drawDashedLine ({ hx + hw / 2, r.getY() + hh / 2, hx + hw / 2, r.getBottom() - hh / 2 }, dashes, 2);
        g.drawDashedLine ({ r.getX() + hw / 2, hy + hh / 2, r.getRight() - hw / 2, hy + hh / 2 }, dashes, 2);
        g.setOpacity (1.0f);
        g.drawImage (handle, { hx, hy, hw, hh });
    }

    void envelope (Rectangle<float> r)
    {
        plate (r, "ADSR");
        const float x0 = r.getX() + 17.0f, y0 = r.getY() + 29.0f, w = r.getWidth() - 34.0f, h = r.getHeight() - 46.0f;
        const float gw = 0.3f * w, a = 0.2f * gw, d = 0.45f * gw, rel = 0.6f * gw, c = h - h * 0.6f;
        const juce::Point<float> p0 (x0, y0 + h), p1 (x0 + a, y0), p2 (x0 + a + d, y0 + c), p3 (x0 + w - rel, y0 + c), p4 (x0 + w, y0 + h);
        const auto control = [] (auto p, auto q) { return juce::Point<float> (p.x + 0.25f * (q.x - p.x), p.y + 0.75f * (q.y - p.y)); };
        juce::Path curve;
        curve.startNewSubPath (p0);
        curve.quadraticTo (control (p0, p1), p1);
        curve.lineTo (p2);
        curve.lineTo (p3);
        curve.quadraticTo (control (p3, p4), p4);
        g.setColour (Palette::graphite);
        g.strokePath (curve, juce::PathStrokeType (1.1f, juce::PathStrokeType::curved));
        for (auto p : { p1, p2, p3 })
        {
            g.setOpacity (1.0f);
            g.drawImage (picture (p == p2 ? AssetCatalogue::Pictures::adsrHandleActive : AssetCatalogue::Pictures::adsrHandle),
                         Rectangle<float> (14.0f, 14.0f).withCentre (p));
        }
    }

    void meters (Rectangle<float> r, float leftDb, float rightDb)
    {
        for (int side = 0; side < 2; ++side)
        {
            const float x = side == 0 ? r.getX() : r.getX() + 7.0f, level = side == 0 ? leftDb : rightDb;
            for (int i = 0; i < 30; ++i)
            {
                const float t = 105.0f * std::sqrt ((float) i / 30.0f) - 100.0f;
                const char* name = level - 2.0f > t ? (t > -3.0f ? AssetCatalogue::Pictures::ledRed
                                                                 : (t > -13.0f ? AssetCatalogue::Pictures::ledYellow
                                                                               : AssetCatalogue::Pictures::ledGreen))
                                                    : AssetCatalogue::Pictures::ledOff;
                const float step = (r.getHeight() - 4.0f) / 29.0f;
                g.setOpacity (1.0f);
                g.drawImage (picture (name), { x, r.getBottom() - i * step - 4.0f, 4.0f, 4.0f });
            }
        }
    }

    // A box cut into pieces of side c (its corners) drawn with corners of side drawn.
    void sliced (const juce::Image& box, int c, float drawn, Rectangle<float> r, bool quarters)
    {
        const int w = box.getWidth(), h = box.getHeight(), hw = w / 2, hh = h / 2, far = quarters ? hw : 2 * c;
        const float a = drawn;
        const auto piece = [&] (int x, int y, int pw, int ph, Rectangle<float> to) {
            g.setOpacity (1.0f);
            g.drawImage (box.getClippedImage ({ x, y, pw, ph }), to, juce::RectanglePlacement::stretchToFit);
        };
        piece (0, 0, c, c, { r.getX(), r.getY(), a, a });
        piece (hw - 1, 0, 2, c, { r.getX() + a, r.getY(), r.getWidth() - 2 * a, a });
        piece (far, 0, c, c, { r.getRight() - a, r.getY(), a, a });
        piece (far, hh - 1, c, 2, { r.getRight() - a, r.getY() + a, a, r.getHeight() - 2 * a });
        piece (far, far, c, c, { r.getRight() - a, r.getBottom() - a, a, a });
        piece (hw - 1, far, 2, c, { r.getX() + a, r.getBottom() - a, r.getWidth() - 2 * a, a });
        piece (0, far, c, c, { r.getX(), r.getBottom() - a, a, a });
        piece (0, hh - 2, c, 2, { r.getX(), r.getY() + a, a, r.getHeight() - 2 * a });
        g.setColour (box.getPixelAt (hw, hh));
        g.fillRect (r.reduced (a));
    }

    // The value popup over a control, as the tooltip draws it: pieces at their own size.
    void valuePopup (Rectangle<float> target, const juce::String& text)
    {
        const float w = std::ceil (Shapes::textWidth (fonts.regularAt (14.0f), text)) + 11.0f;
        const Rectangle<float> r (target.getCentreX() - w / 2, target.getY() - 2.0f - 36.0f, w, 36.0f);
        const auto& box = picture (AssetCatalogue::Pictures::tooltipBox);
        sliced (box, box.getWidth() / 3, (float) (box.getWidth() / 3), r, false);
        const auto& arrow = picture (AssetCatalogue::Pictures::tooltipArrow);
        g.saveState();
        g.reduceClipRegion (r.toNearestInt());
        g.setOpacity (1.0f);
        g.drawImage (arrow, { r.getCentreX() - arrow.getWidth() / 4.0f, r.getBottom() - arrow.getHeight() / 4.0f - 2.0f,
                              arrow.getWidth() / 2.0f, arrow.getHeight() / 2.0f });
        g.restoreState();
        g.setColour (Palette::ink);
        g.setFont (fonts.regularAt (14.0f));
        g.drawText (text, r, juce::Justification::centred);
    }

    // The note-length pop-up opened to the right of its button, two lines of three.
    void notePopup (float buttonX, float buttonY, int selected)
    {
        const auto& item = picture (AssetCatalogue::notePictureName (0, 0));
        const float w0 = item.getWidth() * 0.5f, h0 = item.getHeight() * 0.5f;
        const Rectangle<float> r (buttonX + 23.0f, buttonY - 8.0f, 3 * (w0 + 5) - 5 + 30, 2 * (h0 + 25) + 20);
        const auto& box = picture (AssetCatalogue::Pictures::notePopupBox);
        sliced (box, box.getWidth() / 2, box.getWidth() / 4.0f, r, true);
        const char* texts[] = { "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16" };
        for (int i = 0; i < 6; ++i)
        {
            const float x = r.getX() + 15.0f + (float) (i % 3) * (w0 + 5.0f), y = r.getY() + 13.0f + (float) (i / 3) * (h0 + 25.0f);
            image (AssetCatalogue::notePictureName (i, i == selected ? 1 : 0), x, y);
            label (texts[i], x - 10.0f, y + h0 - 1.0f, 12.0f, false, juce::Justification::centredTop, w0 + 20.0f);
        }
        const auto& arrow = picture (AssetCatalogue::Pictures::notePopupArrow);
        g.setOpacity (1.0f);
        g.drawImage (arrow, { r.getX(), r.getY() + 7.0f, arrow.getWidth() * 0.5f, arrow.getHeight() * 0.5f });
    }

    juce::Graphics& g;

private:
    const PreviewPictures& pictures;
    const ArtworkFonts& fonts;
};
} // namespace

juce::Image makeEditorPreview (const PreviewPictures& pictures, const ArtworkFonts& fonts)
{
    namespace P = AssetCatalogue::Pictures;
    juce::Image canvas (juce::Image::ARGB, 2048, 670, true);
    juce::Graphics g (canvas);
    g.fillAll (Palette::editorFill);
    g.drawImage (pictures.at (P::background), canvas.getBounds().toFloat());
    Scene s (g, pictures, fonts);

    s.image (P::title, 1024.0f - pictures.at (P::title).getWidth() * 0.5f, 0.0f);
    s.image (P::presetBarLowerRight, 1024.0f - pictures.at (P::presetBarLowerRight).getWidth() * 0.5f,
             335.0f - pictures.at (P::presetBarLowerRight).getHeight() * 0.5f);

    // Oscillator, mini LFOs, envelope, filter.
    s.xyPad ({ 9, 25, 262, 142 }, 0.35f, 0.6f, "OSC", false);
    s.plate ({ 273, 25, 214, 142 }, "MINI LFO:s");
    const char* sliders[] = { "FREQ X", "MAG X", "FREQ Y", "MAG Y" };
    for (int i = 0; i < 4; ++i)
        s.fader ({ 295.0f + 46.0f * (float) i, 33.0f, 32.0f, 113.0f }, 0.2f + 0.2f * (float) i, sliders[i]);
    s.checkbox (464, 14, true, "NOTE ON SYNC", false);
    s.envelope ({ 9, 185, 254, 142 });
    s.plate ({ 265, 185, 222, 142 }, "FILTER");
    s.g.setColour (Palette::ink);
    s.g.drawLine (304, 224, 296, 272);
    s.g.drawLine (360, 224, 368, 272);
    s.knob (1, 3, 280, 200, 0.3f, {});
    s.label ("HP", 290, 250, 12.0f);
    s.knob (0, 5, 280, 256, 0.5f, {});
    s.knob (1, 3, 336, 200, 0.8f, {});
    s.label ("LP", 340, 250, 12.0f);
    s.knob (0, 5, 352, 256, 0.2f, {});
    s.checkbox (324, 296, true, "VEL MOD", true);
    s.fader ({ 400, 214, 32, 86 }, 0.3f, "TIME");
    s.fader ({ 440, 214, 32, 86 }, 0.7f, "OFFSET");
    s.checkbox (448, 200, false, "VEL MOD", false);

    // LFO.
    s.xyPad ({ 497, 25, 166, 142 }, 0.7f, 0.3f, "LFO", true);
    s.checkbox (640, 14, false, "NOTE ON SYNC", false);
    const char* lfoTargets[] = { "LP", "HP", "GAIN", "PITCH" };
    for (int i = 0; i < 4; ++i)
    {
        s.knob (0, 5, 504.0f + 40.0f * (float) i, 168.0f, 0.25f * (float) i, lfoTargets[i]);
        s.checkbox (512.0f + 40.0f * (float) i, 225.0f, i % 2 == 0, {}, true);
    }
    s.label ("WHEEL", 520, 248, 12.0f, false, juce::Justification::centredTop, 120.0f);
    s.knob (1, 3, 504, 264, 0.5f, "SPEED");
    s.image (AssetCatalogue::notePictureName (2, 0), 556, 264);
    s.checkbox (560, 294, false, "SYNC", false);
    s.knob (0, 5, 596, 272, 0.1f, "ATTACK");
    s.knob (0, 5, 644, 272, 0.6f, "PHASE");

    // Delay, chorus, EQ, master.
    s.label ("DELAY", 680, 12, 15.0f, true, juce::Justification::centredBottom, 48.0f);
    s.knob (1, 3, 680, 32, 0.3f, "BPM");
    s.label ("114", 680, 48, 14.0f, true, juce::Justification::centred, 48.0f);
    s.image (AssetCatalogue::notePictureName (3, 0), 732, 32);
    s.checkbox (736, 62, false, {}, true);
    s.label ("SYNC", 720, 80, 12.0f, false, juce::Justification::centredTop, 48.0f);
    s.checkbox (783, 62, true, {}, true);
    s.label ("SWAP", 767, 80, 12.0f, false, juce::Justification::centredTop, 48.0f);
    s.image (P::feedbackArrows, 844, 42);
    const char* delayKnobs[] = { "WIDTH", "HP", "LP", "FEEDBACK", "MIX" };
    const float delayX[] = { 808, 854, 890, 934, 976 };
    for (int i = 0; i < 5; ++i)
        s.knob (0, 5, delayX[i], 48, 0.2f * (float) i + 0.1f, delayKnobs[i]);
    s.xyPad ({ 673, 122, 110, 110 }, 0.5f, 0.25f, "CHORUS", false);
    s.fader ({ 780, 122, 32, 94 }, 0.5f, "LEVEL");
    const char* eq[] = { "HIGH", "MID", "LOW" };
    for (int i = 0; i < 3; ++i)
    {
        s.knob (0, 5, 856, 121.0f + 36.0f * (float) i, 0.5f, {});
        s.label (eq[i], 893, 129.0f + 36.0f * (float) i, 12.0f);
    }
    s.checkbox (736, 257, true, "LEGATO", false);
    s.knob (0, 5, 756, 249, 0.4f, {});
    s.label ("GLIDE", 793, 257, 12.0f);
    s.knob (0, 5, 944, 157, 0.1f, "PB RANGE");
    s.knob (1, 3, 936, 233, 0.75f, "OUTPUT");
    s.checkbox (916, 249, false, "VEL MOD", false);
    s.meters ({ 996, 146, 13, 135 }, -6.0f, -9.0f);

    // Preset bar.
    s.image (P::presetLeftDefault, 739.0f - 4.0f, 303.0f - 4.0f);
    s.image (P::presetRightDefault, 739.0f + 282.0f - 32.0f - 4.0f, 303.0f - 4.0f);
    s.g.setColour (Palette::ink);
    s.g.setFont (fonts.monoAt (14.0f));
    s.g.drawText ("ASIAN LEAD", Rectangle<float> (739, 303, 282, 32), juce::Justification::centred);
    s.label ("v1.1.1", 16, 321, 12.0f);

    // Open pop-ups: a value over the chorus pad, the delay's note lengths.
    s.valuePopup ({ 673, 122, 110, 110 }, "3.00 Hz, 25.00%");
    s.notePopup (732, 32, 3);
    return canvas;
}
