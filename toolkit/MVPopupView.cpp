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

    // The corners are the picture's quarters; the strips are two pixels taken at the middle.
    const auto a = box.getWidth() / 2;
    const auto b = box.getHeight() / 2;

    pieces.topLeft = box.getClippedImage ({ 0, 0, a, b });
    pieces.left = box.getClippedImage ({ 0, b - 2, a, 2 });
    pieces.bottomLeft = box.getClippedImage ({ 0, b, a, b });
    pieces.top = box.getClippedImage ({ a - 1, 0, 2, b });
    pieces.bottom = box.getClippedImage ({ a - 1, b, 2, b });
    pieces.topRight = box.getClippedImage ({ a, 0, a, b });
    pieces.right = box.getClippedImage ({ a, b - 1, a, 2 });
    pieces.bottomRight = box.getClippedImage ({ a, b, a, b });

    cornerSize = (float) a * 0.5f;
    boxColour = box.getPixelAt (a, b);
    hasBox = true;
}

void MVPopupView::show()
{
    if (parent == nullptr)
        return;

    if (showPlate)
    {
        plate.setVisible (true);
        parent->addAndMakeVisible (plate);
    }

    setVisible (true);
    parent->addAndMakeVisible (this);
    resized();
    repaint();
}

void MVPopupView::hide()
{
    auto* current = getParentComponent();

    if (current == nullptr)
        return;

    if (showPlate)
        current->removeChildComponent (&plate);

    current->removeChildComponent (this);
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

    const auto c = cornerSize;
    g.fillAll (juce::Colour (0x00000000));
    pieces.draw (g, c, w, h);
    g.setColour (boxColour);
    g.fillRect (c, c, w - 2.0f * c, h - 2.0f * c);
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
