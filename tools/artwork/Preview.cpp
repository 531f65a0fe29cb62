/*
 * Builds a mock-up of the wide editor from the archive pictures: the background, the instrument's
 * own strokes and captions, every control of the control table at the bounds the wide layout gives
 * it, the level meters, the preset bar and two open pop-ups. makeEditorPreview makes a canvas
 * twice the layout's content size and draws through Scene. Scene scales the Graphics by 2, so its
 * arguments are in on-screen units, while pictures painted at twice that size are drawn at half
 * their pixel size. sampleValue spreads the controls' values by row, and labelPlaceOf and
 * titlePlaceOf work out where each label and title go before placedLabel draws them. Scene keeps
 * references to the picture map and the fonts, so both must outlive it.
 */
#include "tools/artwork/Preview.h"

#include "editor/CataloguePictureSizes.h"
#include "editor/ControlTable.h"
#include "editor/InstrumentBackground.h"
#include "editor/LayoutTables.h"
#include "toolkit/AssetCatalogue.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Shapes.h"

#include <cmath>

namespace
{
using EditorControls::none;
using EditorControls::Widget;
using juce::Rectangle;

// Label heights in the composed background's pixels, as the widgets' text styles have them.
constexpr float bodyHeight = 24.0f, titleHeight = 30.0f;

// Turns the layout's integer rectangle into the float form the Scene's drawing calls take.
juce::Rectangle<float> toFloat (EditorLayouts::Rect r)
{
    return { (float) r.x, (float) r.y, (float) r.w, (float) r.h };
}

// A label's text style as far as placement goes: where it sits, how far it is moved (in
// background pixels) and its font.
struct LabelPlace
{
    // 0 above, 1 right, 2 below (the default), 3 left, 4 above and left-aligned, 5 above and
    // right-aligned, 6 below and left-aligned, 7 below and right-aligned. Any other value centres
    // the label on the control.
    int position = 2;
    // In background pixels, twice the on-screen units; placedLabel halves them, so a dx of 20
    // moves the label 10 units.
    float dx = 0.0f, dy = 0.0f;
    bool title = false;
};

// Draws in the editor's on-screen units onto a canvas of twice the size, placing pictures
// and labels the way the widgets do, so that people see the artwork together as a
// producer would.
class Scene
{
public:
    // The transform stays on the shared Graphics for the Scene's whole life. makeEditorPreview's
    // later drawing on g, including paintWideBackground and the preset bar text, is therefore also
    // in on-screen units.
    Scene (juce::Graphics& graphics, const PreviewPictures& p, const ArtworkFonts& f) : g (graphics), pictures (p), fonts (f)
    {
        g.addTransform (juce::AffineTransform::scale (2.0f));
    }

    const juce::Image& picture (const std::string& name) const { return pictures.at (name); }

    // Pictures are painted at twice the on-screen size, so drawing at half their pixel size gives
    // on-screen size. Resetting the opacity undoes the alpha of any translucent colour set
    // earlier, which drawImage would otherwise apply.
    void image (const std::string& name, float x, float y)
    {
        const auto& i = picture (name);
        g.setOpacity (1.0f);
        g.drawImage (i, { x, y, i.getWidth() * 0.5f, i.getHeight() * 0.5f });
    }

    void imageCentred (const std::string& name, Rectangle<float> on)
    {
        const auto& i = picture (name);
        // A quarter of the pixel size is half the drawn size: a 60-pixel-wide picture is drawn 30
        // wide and starts 15 left of the centre.
        image (name, on.getCentreX() - i.getWidth() * 0.25f, on.getCentreY() - i.getHeight() * 0.25f);
    }

    void label (const juce::String& text, float x, float y, float height, bool semiBold = false,
                juce::Justification j = juce::Justification::centredLeft, float width = 200.0f)
    {
        g.setColour (Palette::ink);
        g.setFont (semiBold ? fonts.semiBoldAt (height) : fonts.regularAt (height));
        // The box is 2.5 units taller than the font height and, unless given, 200 units wide.
        g.drawText (text, Rectangle<float> (x, y, width, height + 2.5f), j);
    }

    // A label placed around a control as the background elements place theirs.
    void placedLabel (const juce::String& text, Rectangle<float> control, const LabelPlace& place)
    {
        if (text.isEmpty())
            return;
        // Style heights are in background pixels and halve to font heights. For a body label h is
        // (24 + 5) / 2 = 14.5, and a is the text's own width.
        const float styleHeight = place.title ? titleHeight : bodyHeight;
        const auto font = place.title ? fonts.semiBoldAt (styleHeight * 0.5f) : fonts.regularAt (styleHeight * 0.5f);
        const float a = Shapes::textWidth (font, text), h = (styleHeight + 5.0f) * 0.5f;
        const float w = control.getWidth(), ht = control.getHeight(), ox = control.getX(), oy = control.getY();
        const int p = place.position;
        // For position 1 and a control at x 100 that is 40 wide, the label starts at 140 and is
        // centred vertically. For 3, it ends at 100.
        const float x = (p == 1) ? ox + w : (p == 3)         ? ox - a
                                        : (p == 4 || p == 6) ? ox
                                        : (p == 5 || p == 7) ? ox + w - a
                                                             : ox + w / 2 - a / 2;
        const float y = (p == 0 || p == 4 || p == 5) ? oy - h : (p == 2 || p == 6 || p == 7) ? oy + ht
                                                                                             : oy + ht / 2 - h / 2;
        // Each position has its own justification, so the text sits on the side next to the
        // control. Values outside 0 to 8 fall back to centred, the same as the coordinates above.
        static const int justifications[] = { juce::Justification::centredBottom, juce::Justification::centredLeft,
                                              juce::Justification::centredTop, juce::Justification::centredRight,
                                              juce::Justification::bottomLeft, juce::Justification::bottomRight,
                                              juce::Justification::topLeft, juce::Justification::topRight,
                                              juce::Justification::centred };
        g.setColour (Palette::ink);
        g.setFont (font);
        g.drawText (text, Rectangle<float> (x + place.dx * 0.5f, y + place.dy * 0.5f, a, h),
                    juce::Justification (justifications[p >= 0 && p <= 8 ? p : 8]));
    }

    // A plate cut in nine as the editor's plates are.
    void plate (Rectangle<float> r)
    {
        // The panel picture is cut in thirds: corners of c pixels drawn c/2 units wide, which is
        // its on-screen size.
        const auto& p = picture (AssetCatalogue::Pictures::panel);
        const int c = p.getWidth() / 3;
        sliced (p, c, c * 0.5f, r, false);
    }

    void knob (int size, int marks, Rectangle<float> box, float value)
    {
        const auto& front = picture (AssetCatalogue::knobFrontName (size));
        imageCentred (AssetCatalogue::knobMarksName (size, marks), box);
        // Value 0 turns the pointer about 135 degrees left of straight up, 0.5 points it straight
        // up and 1 turns it about 135 degrees right.
        const float angle = knobHalfSweep * (2.0f * value - 1.0f);
        if (size == 0)
        {
            // The small knob is painted by code: disc, ring open at the pointer, dot.
            g.setColour (Palette::face);
            g.fillEllipse (box);
            g.setColour (Palette::ink);
            // The ring is inset 2 units from the box edge. The arc runs from angle + 0.3 round to
            // angle + 2π − 0.3, which leaves a 0.6-radian gap centred on the pointer.
            const float rx = (box.getWidth() - 4.0f) * 0.5f;
            juce::Path ring;
            ring.addCentredArc (box.getX() + rx + 2.0f, box.getY() + rx + 2.0f, rx, rx, 0.0f, angle + 0.3f,
                                angle + juce::MathConstants<float>::twoPi - 0.3f, true);
            g.strokePath (ring, juce::PathStrokeType (1.0f));
            const auto c = box.getCentre();
            // The dot's centre sits 2 units inside the rim at (sin, −cos) of the angle, because y
            // grows downwards; subtracting 1.5 centres the 3-unit dot.
            g.fillEllipse (c.x + (box.getWidth() * 0.5f - 2.0f) * std::sin (angle) - 1.5f,
                           c.y - (box.getHeight() * 0.5f - 2.0f) * std::cos (angle) - 1.5f, 3.0f, 3.0f);
        }
        else
        {
            g.setOpacity (1.0f);
            // The picture is rotated about its own pixel centre, then halved and moved to the
            // box's corner. It therefore lines up with the box only when its pixel size is twice
            // the box's size.
            g.drawImageTransformed (front, juce::AffineTransform::rotation (angle, front.getWidth() * 0.5f, front.getHeight() * 0.5f)
                                               .scaled (0.5f)
                                               .translated (box.getX(), box.getY()));
        }
    }

    void checkbox (Rectangle<float> box, bool on)
    {
        imageCentred (on ? AssetCatalogue::Pictures::checkboxOn : AssetCatalogue::Pictures::checkboxOff, box);
    }

    void fader (Rectangle<float> r, float value)
    {
        g.setColour (Palette::track);
        // The track is 2 units wide and inset 9 units at both ends, half the 18-unit handle
        // height.
        g.fillRoundedRectangle ({ r.getCentreX() - 1.0f, r.getY() + 9.0f, 2.0f, r.getHeight() - 18.0f }, 1.5f);
        g.saveState();
        // Clipped to the fader's box; restoreState removes the clip again.
        g.reduceClipRegion (r.toNearestInt());
        g.setOpacity (1.0f);
        // Value 1 puts the handle's top at the box top and 0 puts its bottom at the box bottom.
        // With a height of 118 and value 0.25, the top sits 75 units down.
        g.drawImage (picture (AssetCatalogue::Pictures::faderHandleVertical),
                     { r.getCentreX() - 19.0f, r.getY() + (1.0f - value) * (r.getHeight() - 18.0f), 38.0f, 18.0f });
        g.restoreState();
    }

    void xyPad (Rectangle<float> r, float x, float y, const juce::String& labelX, const juce::String& labelY, bool active)
    {
        plate (r);
        g.setColour (Palette::ink);
        g.setFont (fonts.regularAt (bodyHeight * 0.5f));
        g.drawText (labelX, r.withTrimmedTop (8.0f).withTrimmedBottom (8.0f), juce::Justification::centredBottom);
        {
            juce::Graphics::ScopedSaveState state (g);
            // Rotating by minus a quarter turn about a point 13.5 units in from the left edge
            // makes the Y label read bottom to top. The scoped state undoes the rotation before
            // the handle is drawn.
            g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, r.getX() + 13.5f, r.getCentreY()));
            g.drawText (labelY, Rectangle<float> (r.getX() + 13.5f - 50.0f, r.getCentreY() - 7.0f, 100.0f, 14.0f),
                        juce::Justification::centred);
        }
        const auto& handle = picture (active ? AssetCatalogue::Pictures::xyHandleActive : AssetCatalogue::Pictures::xyHandle);
        const float hw = handle.getWidth() * 0.5f, hh = handle.getHeight() * 0.5f;
        // The handle moves within an 8-unit margin, and y is inverted so that 1 is at the top.
        const float hx = r.getX() + 8.0f + (r.getWidth() - hw - 16.0f) * x;
        const float hy = r.getY() + 8.0f + (1.0f - y) * (r.getHeight() - hh - 16.0f);
        g.setColour (juce::Colour (0x78868a8d));
        const float dashes[] = { 3.0f, 3.0f };
        // The dashed crosshair runs through the handle's centre, with its ends inset by half the
        // handle size.
        g.drawDashedLine ({ hx + hw / 2, r.getY() + hh / 2, hx + hw / 2, r.getBottom() - hh / 2 }, dashes, 2);
        g.drawDashedLine ({ r.getX() + hw / 2, hy + hh / 2, r.getRight() - hw / 2, hy + hh / 2 }, dashes, 2);
        // Needed after the translucent line colour, or the handle would take that colour's alpha.
        g.setOpacity (1.0f);
        g.drawImage (handle, { hx, hy, hw, hh });
    }

    void envelope (Rectangle<float> r)
    {
        plate (r);
        // The curve area is inset 17 units at the sides, 29 at the top and 17 at the bottom.
        const float x0 = r.getX() + 17.0f, y0 = r.getY() + 29.0f, w = r.getWidth() - 34.0f, h = r.getHeight() - 46.0f;
        // Attack, decay and release are fractions of 0.3 of the width, and sustain sits at 60% of
        // the height. With w = 200: gw = 60, a = 12, d = 27 and rel = 36.
        const float gw = 0.3f * w, a = 0.2f * gw, d = 0.45f * gw, rel = 0.6f * gw, c = h - h * 0.6f;
        const juce::Point<float> p0 (x0, y0 + h), p1 (x0 + a, y0), p2 (x0 + a + d, y0 + c), p3 (x0 + w - rel, y0 + c), p4 (x0 + w, y0 + h);
        // The control point lies a quarter of the way along in x but three quarters in y, so the
        // attack and release curves change fastest at their start.
        const auto control = [] (auto p, auto q) { return juce::Point<float> (p.x + 0.25f * (q.x - p.x), p.y + 0.75f * (q.y - p.y)); };
        juce::Path curve;
        curve.startNewSubPath (p0);
        curve.quadraticTo (control (p0, p1), p1);
        curve.lineTo (p2);
        curve.lineTo (p3);
        curve.quadraticTo (control (p3, p4), p4);
        g.setColour (Palette::graphite);
        g.strokePath (curve, juce::PathStrokeType (1.1f, juce::PathStrokeType::curved));
        // Handles sit at the peak, the end of the decay and the start of the release; only the
        // middle one uses the active picture.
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
            // Two columns 7 units apart, each with 30 LEDs counted from the bottom.
            const float x = side == 0 ? r.getX() : r.getX() + 7.0f, level = side == 0 ? leftDb : rightDb;
            for (int i = 0; i < 30; ++i)
            {
                // Thresholds in dB run from −100 at i = 0 to about 3.2 at i = 29, with i = 15 near
                // −25.8. The square root puts more LEDs near the top. An LED lights when the level
                // beats its threshold by more than 2 dB, so at −6 dB the LEDs light up to a
                // threshold of −8.
                const float t = 105.0f * std::sqrt ((float) i / 30.0f) - 100.0f;
                const char* name = level - 2.0f > t ? (t > -3.0f ? AssetCatalogue::Pictures::ledRed
                                                                 : (t > -13.0f ? AssetCatalogue::Pictures::ledYellow
                                                                               : AssetCatalogue::Pictures::ledGreen))
                                                    : AssetCatalogue::Pictures::ledOff;
                // The step spreads the LEDs over the height less one LED, so LED 29's top lands
                // exactly on the box's top.
                const float step = (r.getHeight() - 4.0f) / 29.0f;
                g.setOpacity (1.0f);
                g.drawImage (picture (name), { x, r.getBottom() - i * step - 4.0f, 4.0f, 4.0f });
            }
        }
    }

    // A box cut into pieces of side c (its corners) drawn with corners of side drawn.
    void sliced (const juce::Image& box, int c, float drawn, Rectangle<float> r, bool quarters)
    {
        // Corner pieces are c pixels square, and far is where the right and bottom pieces start in
        // the picture: 2c for a box cut in thirds, half the size for quarters. For a 60-pixel
        // panel with c = 20, the corners start at 0 and 40.
        const int w = box.getWidth(), h = box.getHeight(), hw = w / 2, hh = h / 2, far = quarters ? hw : 2 * c;
        const float a = drawn;
        const auto piece = [&] (int x, int y, int pw, int ph, Rectangle<float> to) {
            g.setOpacity (1.0f);
            g.drawImage (box.getClippedImage ({ x, y, pw, ph }), to, juce::RectanglePlacement::stretchToFit);
        };
        piece (0, 0, c, c, { r.getX(), r.getY(), a, a });
        // Each edge is a 2-pixel strip from the middle of the picture, stretched between the drawn
        // corners.
        piece (hw - 1, 0, 2, c, { r.getX() + a, r.getY(), r.getWidth() - 2 * a, a });
        piece (far, 0, c, c, { r.getRight() - a, r.getY(), a, a });
        piece (far, hh - 1, c, 2, { r.getRight() - a, r.getY() + a, a, r.getHeight() - 2 * a });
        piece (far, far, c, c, { r.getRight() - a, r.getBottom() - a, a, a });
        piece (hw - 1, far, 2, c, { r.getX() + a, r.getBottom() - a, r.getWidth() - 2 * a, a });
        piece (0, far, c, c, { r.getX(), r.getBottom() - a, a, a });
        piece (0, hh - 2, c, 2, { r.getX(), r.getY() + a, a, r.getHeight() - 2 * a });
        // The centre is not stretched from the picture but filled flat with the picture's middle
        // pixel colour.
        g.setColour (box.getPixelAt (hw, hh));
        g.fillRect (r.reduced (a));
    }

    // The value popup over a control, as the tooltip draws it: pieces at their own size.
    void valuePopup (Rectangle<float> target, const juce::String& text)
    {
        // Width is the text width rounded up plus 11 units; the box is 36 units tall and ends 2
        // units above the target.
        const float w = std::ceil (Shapes::textWidth (fonts.regularAt (14.0f), text)) + 11.0f;
        const Rectangle<float> r (target.getCentreX() - w / 2, target.getY() - 2.0f - 36.0f, w, 36.0f);
        const auto& box = picture (AssetCatalogue::Pictures::tooltipBox);
        sliced (box, box.getWidth() / 3, (float) (box.getWidth() / 3), r, false);
        const auto& arrow = picture (AssetCatalogue::Pictures::tooltipArrow);
        g.saveState();
        // The arrow is drawn at half size with its middle 2 units above the box's bottom edge. The
        // clip keeps only the part inside the box.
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
        // The pop-up starts 23 units right of and 8 above the button. Its width is three items
        // with 5-unit gaps plus 30, and its height is two rows with 25 units each for captions
        // plus 20.
        const Rectangle<float> r (buttonX + 23.0f, buttonY - 8.0f, 3 * (w0 + 5) - 5 + 30, 2 * (h0 + 25) + 20);
        const auto& box = picture (AssetCatalogue::Pictures::notePopupBox);
        // The box is cut in quarters: corners half its pixel width, drawn a quarter of that width
        // in units, which is on-screen size.
        sliced (box, box.getWidth() / 2, box.getWidth() / 4.0f, r, true);
        const char* texts[] = { "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16" };
        for (int i = 0; i < 6; ++i)
        {
            // i % 3 picks the column and i / 3 the row, so i = 4 lands in column 1, row 1.
            const float x = r.getX() + 15.0f + (float) (i % 3) * (w0 + 5.0f), y = r.getY() + 13.0f + (float) (i / 3) * (h0 + 25.0f);
            image (AssetCatalogue::notePictureName (i, i == selected ? 1 : 0), x, y);
            // The caption hangs just under the item and is 10 units wider on each side.
            label (texts[i], x - 10.0f, y + h0 - 1.0f, 12.0f, false, juce::Justification::centredTop, w0 + 20.0f);
        }
        const auto& arrow = picture (AssetCatalogue::Pictures::notePopupArrow);
        g.setOpacity (1.0f);
        g.drawImage (arrow, { r.getX(), r.getY() + 7.0f, arrow.getWidth() * 0.5f, arrow.getHeight() * 0.5f });
    }

    // Public so makeEditorPreview can draw the preset bar's text through s.g at the same scale.
    juce::Graphics& g;

private:
    const PreviewPictures& pictures;
    const ArtworkFonts& fonts;
};

// A spread of sample values, so that knobs and faders do not all point the same way.
float sampleValue (int row)
{
    // Always in [0, 1): row 0 gives 0.13, row 1 gives 0.50, row 2 gives 0.87 and row 3 gives 1.24
    // mod 1 = 0.24.
    return std::fmod (0.13f + 0.37f * (float) row, 1.0f);
}

// Where a control's label sits in the wide layout: the widget's own placement after set-up,
// changed by the layout; check boxes pull theirs 16 background pixels closer.
LabelPlace labelPlaceOf (const EditorControls::Control& c, const EditorLayouts::Placement& p)
{
    LabelPlace place;
    if (c.widget == Widget::checkbox)
    {
        place.position = c.labelPosition;
        // A check box keeps its own label side and moves the label 10 pixels further out on the
        // left or right; a label below is lifted 10.
        place.dx = c.labelPosition == 1 ? 10.0f : c.labelPosition == 3 ? -10.0f
                                                                       : 0.0f;
        place.dy = c.labelPosition == 2 ? -10.0f : 0.0f;
    }
    else if (c.widget != Widget::slider)
    {
        place.dy = 10.0f; // knobs draw theirs 10 background pixels lower
    }
    // Values the layout gives replace the widget's position and both offsets.
    if (p.labelPosition != none)
        place.position = p.labelPosition;
    if (p.labelOffset.given)
    {
        place.dx = p.labelOffset.x;
        place.dy = p.labelOffset.y;
    }
    if (c.widget == Widget::checkbox)
    {
        // Non-zero offsets move 16 towards zero, so a dx of 10 becomes −6; zero stays zero.
        const auto pull = [] (float v) { return v < 0.0f ? v + 16.0f : v > 0.0f ? v - 16.0f
                                                                                : 0.0f; };
        place.dx = pull (place.dx);
        place.dy = pull (place.dy);
    }
    const int size = p.sizeIndex != none ? p.sizeIndex : c.sizeIndex;
    // Sizes 2 and above use the title style.
    place.title = size >= 2;
    return place;
}

LabelPlace titlePlaceOf (const EditorLayouts::Placement& p)
{
    // The default title sits above and left-aligned, 27 pixels right and 10 down, in the semi-bold
    // title style.
    LabelPlace place { 4, 27.0f, 10.0f, true };
    if (p.titlePosition != none)
        place.position = p.titlePosition;
    if (p.titleOffset.given)
    {
        place.dx = p.titleOffset.x;
        place.dy = p.titleOffset.y;
    }
    return place;
}
} // namespace

juce::Image makeEditorPreview (const PreviewPictures& pictures, const ArtworkFonts& fonts)
{
    namespace P = AssetCatalogue::Pictures;
    const auto& layout = EditorLayouts::wide;
    const auto sizes = cataloguePictureSizes();
    const auto boundsOf = [&] (int row) { return toFloat (EditorLayouts::boundsOf (layout, row, sizes)); };

    // Twice the content size in pixels. The editor fill goes down first so it shows through the
    // background's transparent parts.
    juce::Image canvas (juce::Image::ARGB, layout.contentWidth * 2, layout.contentHeight * 2, true);
    juce::Graphics g (canvas);
    g.fillAll (Palette::editorFill);
    g.drawImage (pictures.at (P::background), canvas.getBounds().toFloat());
    Scene s (g, pictures, fonts);

    const float width = (float) layout.contentWidth, height = (float) layout.contentHeight;
    // The title is right-aligned at the top and the preset bar's lower-right picture sits in the
    // bottom-right corner.
    s.image (P::title, width - pictures.at (P::title).getWidth() * 0.5f, 0.0f);
    s.image (P::presetBarLowerRight, width - pictures.at (P::presetBarLowerRight).getWidth() * 0.5f,
             height - pictures.at (P::presetBarLowerRight).getHeight() * 0.5f);
    s.label ("v1.1.1", 16, height - 14.0f, 12.0f);

    // The instrument's own strokes, captions and arrows, as the editor draws them.
    {
        namespace Rows = EditorControls::Rows;
        InstrumentBackgroundGeometry geometry;
        // The background needs the bounds of the rows it draws strokes, captions and arrows
        // around. The scoped state keeps any state change from paintWideBackground away from the
        // controls.
        const auto at = [&] (int row) { return EditorLayouts::boundsOf (layout, row, sizes); };
        const auto rect = [&] (int row) { const auto r = at (row); return juce::Rectangle<int> (r.x, r.y, r.w, r.h); };
        const int wheel[] = { Rows::wheelLp, Rows::wheelHp, Rows::wheelGain, Rows::wheelPitch };
        for (size_t i = 0; i < 4; ++i)
            geometry.wheelSwitches[i] = rect (wheel[i]);
        geometry.hpFreq = rect (Rows::hpFreq);
        geometry.hpReso = rect (Rows::hpReso);
        geometry.lpFreq = rect (Rows::lpFreq);
        geometry.lpReso = rect (Rows::lpReso);
        geometry.lfoPad = rect (Rows::lfoPad);
        geometry.delaySwap = rect (Rows::delaySwap);
        geometry.eqLow = rect (Rows::eqLow);
        geometry.eqMid = rect (Rows::eqMid);
        geometry.eqHigh = rect (Rows::eqHigh);
        geometry.captionFont = fonts.regularAt (bodyHeight * 0.5f);
        juce::Graphics::ScopedSaveState state (g);
        paintWideBackground (g, width, height, geometry, pictures.at (P::feedbackArrows));
    }

    // Controls are drawn in table order, so later ones cover earlier ones.
    for (const auto& c : EditorControls::controls)
    {
        const auto& p = EditorLayouts::placement (layout, c.row);
        const auto box = boundsOf (c.row);
        const float value = sampleValue (c.row);
        const int size = p.sizeIndex != none ? p.sizeIndex : c.sizeIndex;
        const int marks = p.marksIndex != none ? p.marksIndex : c.marksIndex;
        switch (c.widget)
        {
            // The Y value comes from the next row's sample; only the LFO pad gets the active
            // handle.
            case Widget::xyPad: s.xyPad (box, value, sampleValue (c.row + 1), c.label, c.labelY, c.row == EditorControls::Rows::lfoPad); break;
            case Widget::plate:
                if (p.drawsPanel != 0)
                    s.plate (box);
                break;
            case Widget::slider: s.fader (box, value); break;
            // On unless the row is divisible by 3.
            case Widget::checkbox: s.checkbox (box, c.row % 3 != 0); break;
            case Widget::envelope: s.envelope (box); break;
            case Widget::knob:
            case Widget::resizeableKnob:
            case Widget::knob2:
            case Widget::delayKnob: s.knob (size, marks, box, value); break;
            // Note picture 2 or 3, chosen by the row's parity.
            case Widget::noteList: s.image (AssetCatalogue::notePictureName (2 + c.row % 2, 0), box.getX(), box.getY()); break;
        }
        if (c.widget == Widget::delayKnob)
            s.label ("114", box.getX(), box.getCentreY() - 8.25f, 14.0f, true, juce::Justification::centred, box.getWidth());

        // The layout's text replaces the control's label. XY pads draw their own labels and note
        // lists get none.
        const juce::String text = p.labelText != nullptr ? p.labelText : c.label;
        if (c.widget != Widget::xyPad && c.widget != Widget::noteList)
            s.placedLabel (text, box, labelPlaceOf (c, p));
        // Every control is offered a title; placedLabel skips the empty ones.
        s.placedLabel (c.title, box, titlePlaceOf (p));
    }
    s.meters (toFloat (layout.meters), -6.0f, -9.0f);

    // Preset bar.
    const juce::Rectangle<float> bar (width - (float) EditorLayouts::presetBarFromRight, height - (float) EditorLayouts::presetBarHeight,
                                      (float) EditorLayouts::presetBarWidth, (float) EditorLayouts::presetBarHeight);
    // Both buttons start 4 units above the bar; the right one sits 36 units in from the bar's
    // right edge.
    s.image (P::presetLeftDefault, bar.getX() - 4.0f, bar.getY() - 4.0f);
    s.image (P::presetRightDefault, bar.getRight() - 32.0f - 4.0f, bar.getY() - 4.0f);
    s.g.setColour (Palette::ink);
    s.g.setFont (fonts.monoAt (14.0f));
    s.g.drawText ("ASIAN LEAD", bar, juce::Justification::centred);

    // Open pop-ups: a value over the chorus pad, the delay's note lengths.
    s.valuePopup (boundsOf (EditorControls::Rows::chorusPad), "3.00 Hz, 25%");
    const auto delayList = boundsOf (EditorControls::Rows::delayLength);
    // Index 3 highlights "1/8.".
    s.notePopup (delayList.getX(), delayList.getY(), 3);
    return canvas;
}
