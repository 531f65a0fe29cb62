/*
 * Shows the pop-up by raising its parent, then adding the plate and itself on top. It hides by
 * removing both and putting the parent back behind the sibling recorded when the parent was
 * raised. setup must be called first; without a parent, show does nothing. The body is drawn into
 * the background as a plain colour or as box pieces, and paint stretches that image over the
 * bounds.
 */
#include "toolkit/MVPopupView.h"

MVPopupView::MVPopupView()
{
    plate.colour = juce::Colour (0x7f000000);
    background.fillColour = juce::Colour (0xff7f7f7f);
}

MVPopupView::~MVPopupView() = default;

void MVPopupView::setup (juce::Component* parentComponent, juce::Image box, juce::Colour plateColour, juce::Colour newBoxColour)
{
    background.fillColour = juce::Colour (0x00000000);
    background.delegate = this;
    parent = parentComponent;
    boxColour = newBoxColour;
    // The box colour is set before the picture, so a valid picture replaces it with the picture's
    // centre colour.
    setBoxImage (std::move (box));
    plate.delegate = this;
    plate.colour = plateColour;
    showPlate = true;
}

void MVPopupView::setBoxImage (juce::Image box)
{
    if (! box.isValid())
    {
        cornerSize = 5.0f;
        hasBox = false;
        return;
    }

    pieces = BoxPieces::cutInQuarters (box);
    cornerSize = pieces.cornerSize;
    boxColour = pieces.centreColour;
    hasBox = true;
}

void MVPopupView::show()
{
    if (parent == nullptr)
        return;

    raiseParent();

    // Added, or when already shown brought back above any sibling added since: adding a
    // child that is already there does not move it.
    if (showPlate)
    {
        plate.setVisible (true);
        // The plate goes in first, so the pop-up, added after it, lies above it.
        parent->addAndMakeVisible (plate);
        plate.toFront (false);
    }

    setVisible (true);
    parent->addAndMakeVisible (this);
    toFront (false);
    // Called after adding, so the plate takes the parent's current size.
    resized();
    repaint();
}

void MVPopupView::hide()
{
    // Uses the current parent rather than the stored one. A pop-up in no component does nothing
    // here, and the parent is then not lowered.
    auto* current = getParentComponent();

    if (current == nullptr)
        return;

    if (showPlate)
        current->removeChildComponent (&plate);

    current->removeChildComponent (this);
    lowerParent();
}

void MVPopupView::raiseParent()
{
    auto* grandparent = parent->getParentComponent();

    // Shown again while open: the parent is raised already, and its old place kept.
    if (grandparent == nullptr || raisedParent == parent)
        return;

    const auto index = grandparent->getIndexOfChildComponent (parent);
    // JUCE returns null past the last child, so a parent that already lay in front records no
    // sibling.
    siblingAboveParent = grandparent->getChildComponent (index + 1);
    raisedParent = parent;
    parent->toFront (false);
}

void MVPopupView::lowerParent()
{
    auto* raised = raisedParent.getComponent();
    auto* sibling = siblingAboveParent.getComponent();
    raisedParent = nullptr;
    siblingAboveParent = nullptr;

    // The parent goes back only if both components still exist and are still siblings. Both
    // pointers are cleared first, so a second hide moves nothing.
    if (raised != nullptr && sibling != nullptr && sibling->getParentComponent() == raised->getParentComponent())
        raised->toBehind (sibling);
}

void MVPopupView::plateClicked()
{
    hide();
}

void MVPopupView::paintBackground (juce::Graphics& g, float w, float h)
{
    if (! hasBox)
    {
        g.fillAll (boxColour);
        return;
    }

    g.fillAll (juce::Colour (0x00000000));
    pieces.draw (g, { 0.0f, 0.0f, w, h });
}

void MVPopupView::resized()
{
    if (parent != nullptr)
        plate.setBounds (0, 0, parent->getWidth(), parent->getHeight());

    background.render (*this, (float) getWidth(), (float) getHeight());
}

void MVPopupView::paint (juce::Graphics& g)
{
    g.drawImage (background.getImage(), getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}
