#pragma once

#include "toolkit/MVDynamicImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Marks a component (a pop-up view) that composes its own background: the composition of
// the background around it may paint the component itself as an element, but leaves its
// children to it.
class MVBackgroundLayer
{
public:
    virtual ~MVBackgroundLayer() = default;
};

// The pre-rendered background that an editor or a pop-up view paints behind its widgets
// instead of every widget's static artwork. Composed at twice the on-screen size of the
// area it covers and painted at half size. Message thread only.
class MVBackground
{
public:
    // The owner's own static drawing, in on-screen units (the composition scales it by 2).
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void paintBackground (juce::Graphics& g, float width, float height) = 0;
    };

    // Composes a new image for an area of width x height on-screen pixels whose widgets
    // are root's descendants: the fill colour, the plate image stretched over the whole,
    // the delegate's drawing, then every visible MVBackgroundElement in tree order.
    void render (juce::Component& root, float width, float height);

    // Paints the elements among the children and, through visible containers that are not
    // MVBackgroundLayers, their descendants. Offsets are on-screen positions of the
    // children's parent within the composed area.
    void renderElements (const juce::Array<juce::Component*>& children, MVDynamicImage& canvas,
                         float offsetX, float offsetY);

    // The composed image once render has run, else fallbackImage. Owners draw it
    // stretched into the on-screen rectangle it was composed for.
    const juce::Image& getImage() const noexcept;

    Delegate* delegate = nullptr;
    juce::Colour fillColour { 0xff7f7f7f };
    juce::Image plateImage;
    juce::Image fallbackImage; // shown before the first composition

private:
    std::unique_ptr<MVDynamicImage> canvas;
};
