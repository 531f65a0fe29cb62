/*
 * Provides the shared helpers for the widget tests. RecordingDelegate logs each callback as a line
 * and tracks per parameter whether a gesture is open, noting nested or unbegun gestures in
 * violations. It answers getValue and getDefaultValue from maps, with 0 when a parameter has no
 * entry. The free functions build mouse events, paint components into images, make coordinate
 * pictures and check box pieces cut from them. Tests compare calls against lines built by began,
 * changed and ended, so the line formats here set what every expectation must match.
 */
#include "tests/widgets/WidgetTestSupport.h"

namespace widgettest
{
std::string changed (int index, float value)
{
    // juce::String (value, 4) prints four decimal places: 0.5 becomes "0.5000" and 1/6 becomes
    // "0.1667".
    return "changed " + std::to_string (index) + " " + juce::String (value, 4).toStdString();
}

std::string began (int index) { return "began " + std::to_string (index); }
std::string ended (int index) { return "ended " + std::to_string (index); }

void RecordingDelegate::parameterChanged (MVParameterComponent*, int index, float value)
{
    calls.push_back (changed (index, value));
    changedValues.push_back (value);

    // Only with storeChanges set does a later getValue see this change.
    if (storeChanges)
        values[index] = value;
}

void RecordingDelegate::mouseEntered (MVParameterComponent*, int index)
{
    calls.push_back ("entered " + std::to_string (index));
}

void RecordingDelegate::mouseExited (MVParameterComponent*, int index)
{
    calls.push_back ("exited " + std::to_string (index));
}

void RecordingDelegate::gestureBegan (MVParameterComponent*, int index)
{
    calls.push_back (began (index));

    // operator[] inserts false for a parameter not seen before, so its first gesture counts as not
    // nested. A nested begin is noted, and the gesture stays open.
    if (open[index])
        violations.push_back ("nested " + calls.back());

    open[index] = true;
}

void RecordingDelegate::gestureEnded (MVParameterComponent*, int index)
{
    calls.push_back (ended (index));

    // An end without a matching begin is noted, and the parameter is then left closed.
    if (! open[index])
        violations.push_back ("unbegun " + calls.back());

    open[index] = false;
}

float RecordingDelegate::getDefaultValue (int index)
{
    // Checking count first keeps a lookup from inserting an entry into defaults.
    return defaults.count (index) != 0 ? defaults[index] : 0.0f;
}

float RecordingDelegate::getValue (int index)
{
    return values.count (index) != 0 ? values[index] : 0.0f;
}

bool RecordingDelegate::anyOpen() const
{
    for (const auto& [index, isOpen] : open)
        if (isOpen)
            return true;

    return false;
}

// Open gestures, violations and values survive, so anyOpen still sees a gesture begun before the
// clear.
void RecordingDelegate::clear()
{
    calls.clear();
    changedValues.clear();
}

void RecordingDelegate::reset()
{
    clear();
    violations.clear();
    open.clear();
    defaults.clear();
    values.clear();
}

// The event and its originator are both c. The event time and the press time are both now. The
// press position defaults to (0, 0), not to (x, y). The event is marked as not dragged.
juce::MouseEvent mouseAt (juce::Component& c, int x, int y, juce::ModifierKeys mods, juce::Point<int> down, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             juce::Point<float> ((float) x, (float) y), mods,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &c, &c, now, down.toFloat(), now, clicks, false);
}

juce::MouseWheelDetails wheelBy (float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}

juce::Image paintToImage (juce::Component& c)
{
    // Keeps the image at least 1 x 1, so a component of zero size still gets an image. The cleared
    // ARGB image starts transparent.
    juce::Image image (juce::Image::ARGB, std::max (1, c.getWidth()), std::max (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
    return image;
}

void placeIn (juce::Component& parent, juce::Component& child, juce::Rectangle<int> bounds)
{
    child.setBounds (bounds);
    parent.addAndMakeVisible (child);
}

juce::Image coordinatePicture (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) x, (juce::uint8) y, 0));

    return image;
}

void expectBoxCut (const BoxPieces& pieces, const std::array<PieceCut, 8>& cuts)
{
    // These pointers, the names and the cuts all follow the same piece order.
    const juce::Image* images[] = { &pieces.topLeft, &pieces.left, &pieces.bottomLeft, &pieces.top,
                                    &pieces.bottom, &pieces.topRight, &pieces.right, &pieces.bottomRight };
    const char* names[] = { "top-left", "left", "bottom-left", "top", "bottom", "top-right", "right", "bottom-right" };

    for (size_t i = 0; i < cuts.size(); ++i)
    {
        SCOPED_TRACE (names[i]);
        // Each piece's top-left pixel shows, through its red and green, where in the coordinate
        // picture it was cut from.
        const auto corner = images[i]->getPixelAt (0, 0);
        EXPECT_EQ (juce::Point<int> (corner.getRed(), corner.getGreen()), cuts[i].from);
        EXPECT_EQ (images[i]->getWidth(), cuts[i].w);
        EXPECT_EQ (images[i]->getHeight(), cuts[i].h);
    }
}

// An image with no pixels counts as blank.
bool isBlank (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}
}
