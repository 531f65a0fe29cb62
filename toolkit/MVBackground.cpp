/*
 * Composes a widget tree's static artwork into one image at twice the on-screen size. render fills
 * the canvas and draws the owner's own parts, then renderElements walks the tree and adds each
 * visible element at doubled positions.
 */
#include "toolkit/MVBackground.h"

#include "toolkit/MVBackgroundElement.h"

void MVBackground::render (juce::Component& root, float width, float height)
{
    canvas.reset();
    // E.g. a 400 × 300 area gives an 800 × 600 canvas; the previous canvas is released first.
    canvas = std::make_unique<MVDynamicImage> ((int) (2.0f * width), (int) (2.0f * height), new DefaultPixelFilter());

    {
        juce::Graphics g (canvas->getImage());
        g.fillAll (fillColour);

        if (plateImage.isValid())
            g.drawImage (plateImage, { 0.0f, 0.0f, 2.0f * width, 2.0f * height }, juce::RectanglePlacement::stretchToFit);

        if (delegate != nullptr)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.addTransform (juce::AffineTransform::scale (2.0f));
            delegate->paintBackground (g, width, height);
        }
    }

    renderElements (root.getChildren(), *canvas, 0.0f, 0.0f);
    canvas->refreshPixelAccess();
}

void MVBackground::renderElements (const juce::Array<juce::Component*>& children, MVDynamicImage& target,
                                   float offsetX, float offsetY)
{
    // A copy: painting must not be disturbed by changes to the tree.
    const auto components = children;

    for (auto* child : components)
    {
        // The offsets add up on-screen positions down the tree and are doubled only when an
        // element is drawn.
        const auto x = offsetX + (float) child->getX();
        const auto y = offsetY + (float) child->getY();

        if (auto* element = dynamic_cast<MVBackgroundElement*> (child); element != nullptr && child->isVisible())
            element->renderInto (*child, 2.0f * x, 2.0f * y, target);

        // An invisible child hides its whole subtree from the composition.
        if (dynamic_cast<MVBackgroundLayer*> (child) == nullptr && child->isVisible())
            renderElements (child->getChildren(), target, x, y);
    }
}

const juce::Image& MVBackground::getImage() const noexcept
{
    return canvas != nullptr ? canvas->getImage() : fallbackImage;
}
