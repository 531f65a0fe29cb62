#include "toolkit/BoxPieces.h"

void BoxPieces::draw (juce::Graphics& g, float c, float w, float h) const
{
    const auto drawPiece = [&g] (const juce::Image& piece, float x, float y, float pw, float ph) {
        if (piece.isValid())
            g.drawImage (piece, { x, y, pw, ph }, juce::RectanglePlacement::stretchToFit);
    };

    drawPiece (topLeft, 0.0f, 0.0f, c, c);
    drawPiece (top, c, 0.0f, w - 2.0f * c, c);
    drawPiece (topRight, w - c, 0.0f, c, c);
    drawPiece (right, w - c, c, c, h - 2.0f * c);
    drawPiece (bottomRight, w - c, h - c, c, c);
    drawPiece (bottom, c, h - c, w - 2.0f * c, c);
    drawPiece (bottomLeft, 0.0f, h - c, c, c);
    drawPiece (left, 0.0f, c, c, h - 2.0f * c);
}
