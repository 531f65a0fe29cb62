#pragma once

#include "tests/toolkit/ImageTestSupport.h"
#include "toolkit/BoxPieces.h"
#include "toolkit/MVParameterComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace widgettest
{
// Every widget test needs JUCE's GUI side (message manager, fonts, desktop); no display
// is needed: components paint into images and take constructed mouse events.
class GuiTest : public ::testing::Test
{
    juce::ScopedJuceInitialiser_GUI gui;
};

// A delegate that records every call as a short line ("began 3", "changed 3 0.7500")
// and checks that gestures stay balanced per parameter: no gesture begins while one is
// open on that parameter and none ends that was not begun.
class RecordingDelegate : public MVParameterDelegate
{
public:
    void parameterChanged (MVParameterComponent*, int index, float value) override;
    void mouseEntered (MVParameterComponent*, int index) override;
    void mouseExited (MVParameterComponent*, int index) override;
    void gestureBegan (MVParameterComponent*, int index) override;
    void gestureEnded (MVParameterComponent*, int index) override;
    float getDefaultValue (int index) override;
    float getValue (int index) override;

    std::vector<std::string> calls;
    std::vector<std::string> violations;
    std::map<int, bool> open;
    std::map<int, float> defaults;
    std::map<int, float> values;
    std::vector<float> changedValues;

    // When set, a reported change becomes the value getValue answers, as the editor's
    // host parameters do.
    bool storeChanges = false;

    bool anyOpen() const;
    // Forgets the calls made so far.
    void clear();
    // Forgets everything: calls, open gestures, defaults and values.
    void reset();
};

std::string changed (int index, float value);
std::string began (int index);
std::string ended (int index);

// A mouse event at (x, y) in `c`, pressed at `down`; clicks > 1 for a double-click.
juce::MouseEvent mouseAt (juce::Component& c, int x, int y, juce::ModifierKeys mods = {},
                          juce::Point<int> down = {}, int clicks = 1);

inline const juce::ModifierKeys alt { juce::ModifierKeys::altModifier };

juce::MouseWheelDetails wheelBy (float deltaY);

// The component painted on its own (children included, its own alpha ignored) into a
// transparent ARGB image of its size.
juce::Image paintToImage (juce::Component& c);

// Gives the child its bounds and makes it a visible child of the parent.
void placeIn (juce::Component& parent, juce::Component& child, juce::Rectangle<int> bounds);

// A picture whose every pixel tells where it came from: red = x, green = y.
juce::Image coordinatePicture (int w, int h);

// Where a piece of a box cut from a coordinate picture begins, and its size.
struct PieceCut
{
    juce::Point<int> from;
    int w, h;
};

// Checks the eight pieces in the order top-left, left, bottom-left, top, bottom,
// top-right, right, bottom-right.
void expectBoxCut (const BoxPieces& pieces, const std::array<PieceCut, 8>& cuts);

// True when no pixel of the image is drawn (every alpha 0).
bool isBlank (const juce::Image& image);
}
