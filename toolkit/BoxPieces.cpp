/*
 * Cuts a framed box from one picture and draws it. Both cutters share cut and differ only in
 * corner size and where the far corners start: two thirds of the way in for thirds, the middle for
 * quarters. draw then lays the eight pieces around any rectangle and fills the middle with one
 * colour.
 */
#include "toolkit/BoxPieces.h"

namespace
{
// Cuts the eight pieces with corners cw x ch at the picture's corners, each of them ending
// at (right, bottom) = (x2 + cw, y2 + ch); the strips are two pixels taken at (midX, leftY)
// for the left strip, (midX, rightY) for the right one.
BoxPieces cut (const juce::Image& picture, int cw, int ch, int x2, int y2, int midX, int leftY, int rightY)
{
    BoxPieces pieces;
    pieces.topLeft = picture.getClippedImage ({ 0, 0, cw, ch });
    // Each edge strip is two pixels across its stretch axis; draw stretches it to the full length
    // of its side.
    pieces.left = picture.getClippedImage ({ 0, leftY, cw, 2 });
    pieces.bottomLeft = picture.getClippedImage ({ 0, y2, cw, ch });
    pieces.top = picture.getClippedImage ({ midX, 0, 2, ch });
    pieces.bottom = picture.getClippedImage ({ midX, y2, 2, ch });
    pieces.topRight = picture.getClippedImage ({ x2, 0, cw, ch });
    pieces.right = picture.getClippedImage ({ x2, rightY, cw, 2 });
    pieces.bottomRight = picture.getClippedImage ({ x2, y2, cw, ch });
    return pieces;
}
}

BoxPieces BoxPieces::cutInThirds (const juce::Image& picture)
{
    if (! picture.isValid())
        return {};

    // For the 48 x 48 plate, c = d = 16 and hw = hh = 24. The corners start at 0 and 32, the top
    // and bottom strips take columns 23 and 24, the left strip takes rows 22 and 23, and the right
    // strip rows 23 and 24.
    const auto c = picture.getWidth() / 3;
    const auto d = picture.getHeight() / 3;
    const auto hw = picture.getWidth() / 2;
    const auto hh = picture.getHeight() / 2;

    auto pieces = cut (picture, c, d, 2 * c, 2 * d, hw - 1, hh - 2, hh - 1);
    // Only the width's third sets the drawn size, so a non-square picture still draws square
    // corners.
    pieces.cornerSize = (float) c;
    pieces.centreColour = picture.getPixelAt (hw, hh);
    return pieces;
}

BoxPieces BoxPieces::cutInQuarters (const juce::Image& picture)
{
    if (! picture.isValid())
        return {};

    const auto a = picture.getWidth() / 2;
    const auto b = picture.getHeight() / 2;

    // Both far corners start at the middle, so the four corners tile the whole picture. For a 48 x
    // 48 picture that gives 24-pixel corners and strips taken at column 23 and rows 22 to 24.
    auto pieces = cut (picture, a, b, a, b, a - 1, b - 2, b - 1);
    // A 24-pixel corner is drawn 12 units wide.
    pieces.cornerSize = (float) a * 0.5f;
    pieces.centreColour = picture.getPixelAt (a, b);
    return pieces;
}

void BoxPieces::draw (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto c = cornerSize;
    const auto x = area.getX();
    const auto y = area.getY();
    const auto w = area.getWidth();
    const auto h = area.getHeight();

    const auto drawPiece = [&g] (const juce::Image& piece, float px, float py, float pw, float ph) {
        // A side of zero or less is skipped. For an area 20 wide with corners of 16, w - 2c is
        // -12, so the top and bottom strips are not drawn while the corners overlap.
        if (piece.isValid() && pw > 0.0f && ph > 0.0f)
            g.drawImage (piece, { px, py, pw, ph }, juce::RectanglePlacement::stretchToFit);
    };

    drawPiece (topLeft, x, y, c, c);
    drawPiece (top, x + c, y, w - 2.0f * c, c);
    drawPiece (topRight, x + w - c, y, c, c);
    drawPiece (right, x + w - c, y + c, c, h - 2.0f * c);
    drawPiece (bottomRight, x + w - c, y + h - c, c, c);
    drawPiece (bottom, x + c, y + h - c, w - 2.0f * c, c);
    drawPiece (bottomLeft, x, y + h - c, c, c);
    drawPiece (left, x, y + c, c, h - 2.0f * c);

    // The middle is filled last, over nothing, and only when both of its sides have room.
    if (w - 2.0f * c > 0.0f && h - 2.0f * c > 0.0f)
    {
        g.setColour (centreColour);
        g.fillRect (juce::Rectangle<float> (x + c, y + c, w - 2.0f * c, h - 2.0f * c));
    }
}
