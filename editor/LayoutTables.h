#pragma once

#include "editor/ControlTable.h"

// The instrument editor's two fixed layouts as data: for every control of the control
// table, where a layout puts it and which artwork, label placement and title placement it
// gives it. The editor applies these tables; the tests check the editor against them, and
// the artwork tool's mock-up and fit checks read them, so pictures and layout cannot
// drift apart.
//
// Positions are on-screen pixels relative to the content area; label and title offsets
// are in the composed background's pixels (twice the screen size). Plain C++ without
// JUCE (see ControlTable.h).
namespace EditorLayouts
{
using EditorControls::none;

struct Rect
{
    int x, y, w, h;
};

struct Offset
{
    float x, y;
    bool given; // false: the layout leaves the offset as it is
};

inline constexpr Offset keepOffset { 0.0f, 0.0f, false };

// How a layout places a control.
enum class Place : int
{
    bounds,    // setBounds (x, y, w, h)
    at,        // a knob's placeAt (x, y): its size is its front picture's half size
    compact,   // a check box's placeCompact (x, y): a 32 x 32 box at (x - 8, y - 8)
    button,    // a note-length list's button at (x, y), sized by its first item picture
    aroundKnob // the wide EQ plate: the bounds of the knob of row x grown by y on every side
};

struct Placement
{
    int row;
    Place how;
    Rect rect;
    int sizeIndex = none;     // resizeable knobs: the artwork size the layout selects
    int marksIndex = none;    // and its marks style
    int labelPosition = none; // none: left as it is
    Offset labelOffset = keepOffset;
    int titlePosition = none;
    Offset titleOffset = keepOffset;
    int drawsPanel = none; // plates: 0 no panel, 1 panel drawn
    bool stacked = false;  // note-length lists: the item grid
    int lineCount = none;
    int opensLeft = none;            // 0 or 1; none: left as it is
    const char* labelText = nullptr; // a new label text, or nullptr

    constexpr Placement artwork (int size, int marks) const
    {
        auto p = *this;
        p.sizeIndex = size;
        p.marksIndex = marks;
        return p;
    }
    constexpr Placement labelAt (int position) const
    {
        auto p = *this;
        p.labelPosition = position;
        return p;
    }
    constexpr Placement labelMoved (float dx, float dy) const
    {
        auto p = *this;
        p.labelOffset = { dx, dy, true };
        return p;
    }
    constexpr Placement titleAt (int position) const
    {
        auto p = *this;
        p.titlePosition = position;
        return p;
    }
    constexpr Placement titleMoved (float dx, float dy) const
    {
        auto p = *this;
        p.titleOffset = { dx, dy, true };
        return p;
    }
    constexpr Placement panel (bool drawn) const
    {
        auto p = *this;
        p.drawsPanel = drawn ? 1 : 0;
        return p;
    }
    constexpr Placement grid (bool stackedLines, int lines) const
    {
        auto p = *this;
        p.stacked = stackedLines;
        p.lineCount = lines;
        return p;
    }
    constexpr Placement opening (bool left) const
    {
        auto p = *this;
        p.opensLeft = left ? 1 : 0;
        return p;
    }
    constexpr Placement relabel (const char* text) const
    {
        auto p = *this;
        p.labelText = text;
        return p;
    }
};

constexpr Placement bounds (int row, int x, int y, int w, int h)
{
    return { row, Place::bounds, { x, y, w, h } };
}
constexpr Placement at (int row, int x, int y)
{
    return { row, Place::at, { x, y, 0, 0 } };
}
constexpr Placement compact (int row, int x, int y)
{
    return { row, Place::compact, { x, y, 32, 32 } };
}
constexpr Placement button (int row, int x, int y)
{
    return { row, Place::button, { x, y, 0, 0 } };
}
constexpr Placement aroundKnob (int row, int knobRow, int grow)
{
    return { row, Place::aroundKnob, { knobRow, grow, 0, 0 } };
}

inline constexpr int contentCount = EditorControls::controlCount;

struct Layout
{
    const char* name;
    int contentWidth, contentHeight;
    bool presetBarAtTop;
    Rect meters;
    Placement placements[contentCount]; // in row order
};

constexpr const Placement& placement (const Layout& layout, int row)
{
    return layout.placements[row - 1];
}

// Label positions of the toolkit (LabelPosition).
namespace Position
{
inline constexpr int above = 0, right = 1, below = 2, left = 3, aboveLeft = 4, belowLeft = 6, belowRight = 7;
}

// The width above which the editor shows the wide layout.
inline constexpr int wideThreshold = 1000;

// Where the narrow layout's tab bar begins, and the gap between its buttons.
inline constexpr int tabBarX = 16, tabBarY = 6, tabGap = 5;

// clang-format off
inline constexpr Layout narrow {
    "narrow", 570, 177, true, { 544, 36, 13, 135 },
    {
        bounds (1, 9, 29, 174, 149).titleMoved (27, 48),
        bounds (2, 173, 48, 190, 130),
        bounds (3, 193, 63, 32, 87),
        bounds (4, 232, 63, 32, 87),
        bounds (5, 272, 63, 32, 87),
        bounds (6, 311, 63, 32, 87),
        compact (7, 340, 37),
        bounds (8, 353, 48, 190, 130),
        bounds (9, 9, 29, 206, 149).titleMoved (27, 48),
        at (10, 30, 67).artwork (0, 5).labelMoved (10, 0),
        at (11, 24, 107),
        at (12, 82, 67).artwork (0, 5).labelMoved (-10, 0),
        at (13, 88, 107),
        compact (14, 64, 138).labelAt (Position::below).labelMoved (0, 0),
        bounds (15, 167, 65, 32, 86),
        bounds (16, 127, 65, 32, 86),
        compact (17, 175, 51),
        bounds (18, 205, 48, 158, 130),
        compact (19, 340, 37),
        at (20, 376, 36).labelMoved (0, 6),
        compact (21, 384, 88),
        at (22, 416, 36).labelMoved (0, 6),
        compact (23, 424, 88),
        at (24, 456, 36).labelMoved (0, 6),
        compact (25, 464, 88),
        at (26, 496, 36).labelMoved (0, 6),
        compact (27, 504, 88),
        at (28, 368, 124).artwork (0, 5),
        button (29, 432, 130).grid (false, 1).opening (true),
        compact (30, 408, 137).relabel ("SYNC").labelMoved (0, 16),
        at (31, 464, 124),
        at (32, 504, 124),
        bounds (33, 9, 29, 278, 149).panel (true).titleAt (Position::aboveLeft).titleMoved (27, 48),
        at (34, 24, 103),
        button (35, 56, 63).grid (true, 3),
        compact (36, 32, 67),
        compact (37, 220, 60).labelAt (Position::right).labelMoved (10, 0),
        at (38, 184, 52),
        at (39, 102, 117),
        at (40, 138, 117),
        at (41, 112, 45).artwork (1, 3),
        at (42, 208, 103).artwork (1, 3),
        bounds (43, 353, 29, 150, 149).titleMoved (27, 48),
        bounds (44, 493, 48, 46, 126).labelAt (Position::above),
        bounds (45, 277, 29, 86, 149).panel (true).titleAt (Position::aboveLeft).titleMoved (27, 48),
        at (46, 320, 117).labelAt (Position::below).labelMoved (0, 6),
        at (47, 288, 85).labelAt (Position::below).labelMoved (0, 6),
        at (48, 320, 53).labelAt (Position::below).labelMoved (0, 6),
        compact (49, 92, 88),
        at (50, 116, 72).artwork (1, 3).labelAt (Position::below).labelMoved (0, 10),
        at (51, 260, 72).artwork (1, 3),
        at (52, 456, 64).artwork (2, 3),
        compact (53, 432, 88),
    }
};

inline constexpr Layout wide {
    "wide", 1024, 335, false, { 996, 146, 13, 135 },
    {
        bounds (1, 9, 25, 262, 142).titleMoved (27, 10),
        bounds (2, 273, 25, 214, 142),
        bounds (3, 295, 33, 32, 113),
        bounds (4, 341, 33, 32, 113),
        bounds (5, 387, 33, 32, 113),
        bounds (6, 433, 33, 32, 113),
        compact (7, 464, 14),
        bounds (8, 9, 185, 254, 142),
        bounds (9, 265, 185, 222, 142).titleMoved (27, 10),
        at (10, 280, 200).artwork (1, 3).labelAt (Position::belowRight).labelMoved (-8, 4),
        at (11, 280, 256),
        at (12, 336, 200).artwork (1, 3).labelAt (Position::belowLeft).labelMoved (8, 4),
        at (13, 352, 256),
        compact (14, 324, 296).labelAt (Position::right).labelMoved (10, 0),
        bounds (15, 400, 214, 32, 86),
        bounds (16, 440, 214, 32, 86),
        compact (17, 448, 200),
        bounds (18, 497, 25, 166, 142),
        compact (19, 640, 14),
        at (20, 504, 168).labelMoved (0, 8),
        compact (21, 512, 225),
        at (22, 544, 168).labelMoved (0, 8),
        compact (23, 552, 225),
        at (24, 584, 168).labelMoved (0, 8),
        compact (25, 592, 225),
        at (26, 624, 168).labelMoved (0, 8),
        compact (27, 632, 225),
        at (28, 504, 264).artwork (1, 3),
        button (29, 556, 264).grid (false, 1).opening (false),
        compact (30, 560, 294).relabel ("SYNC").labelMoved (0, 14),
        at (31, 596, 272),
        at (32, 644, 272),
        bounds (33, 673, 25, 62, 62).panel (false).titleAt (Position::above).titleMoved (0, 10),
        at (34, 680, 32),
        button (35, 732, 32).grid (true, 3),
        compact (36, 736, 62).labelMoved (0, 4),
        compact (37, 783, 62).labelAt (Position::below).labelMoved (0, 4),
        at (38, 808, 48),
        at (39, 854, 48),
        at (40, 890, 48),
        at (41, 934, 48).artwork (0, 5),
        at (42, 976, 48).artwork (0, 5),
        bounds (43, 673, 122, 110, 110).titleMoved (27, 10),
        bounds (44, 780, 122, 32, 94).labelAt (Position::below),
        aroundKnob (45, EditorControls::Rows::eqMid, 7).panel (false).titleAt (Position::left).titleMoved (10, 0),
        at (46, 856, 193).labelAt (Position::right).labelMoved (10, 0),
        at (47, 856, 157).labelAt (Position::right).labelMoved (10, 0),
        at (48, 856, 121).labelAt (Position::right).labelMoved (10, 0),
        compact (49, 736, 257),
        at (50, 756, 249).artwork (0, 5).labelAt (Position::right).labelMoved (10, 0),
        at (51, 944, 157).artwork (0, 5),
        at (52, 936, 233).artwork (1, 3),
        compact (53, 916, 249),
    }
};
// clang-format on

inline constexpr const Layout* layouts[2] = { &narrow, &wide };

// The layout for an editor of this width.
constexpr const Layout& forWidth (int editorWidth)
{
    return editorWidth > wideThreshold ? wide : narrow;
}

// On-screen sizes (half the pixel sizes) of the pictures that size some controls: the
// knobs' front pictures by size index, and a note-length item.
struct PictureSizes
{
    Rect knobFront[4]; // x and y unused
    Rect noteItem;
};

// The bounds a layout gives the control of a row, as the widgets compute them from the
// layout's point and their pictures.
constexpr Rect boundsOf (const Layout& layout, int row, const PictureSizes& sizes)
{
    const auto& p = placement (layout, row);
    switch (p.how)
    {
        case Place::bounds: return p.rect;
        case Place::compact: return { p.rect.x - 8, p.rect.y - 8, 32, 32 };
        case Place::button: return { p.rect.x, p.rect.y, sizes.noteItem.w, sizes.noteItem.h };
        case Place::at:
        {
            const int size = p.sizeIndex != none ? p.sizeIndex : EditorControls::control (row).sizeIndex;
            const auto& front = sizes.knobFront[size < 0 ? 0 : size];
            return { p.rect.x, p.rect.y, front.w, front.h };
        }
        case Place::aroundKnob:
        {
            const auto knob = boundsOf (layout, p.rect.x, sizes);
            const int grow = p.rect.y;
            return { knob.x - grow, knob.y - grow, knob.w + 2 * grow, knob.h + 2 * grow };
        }
    }
    return { 0, 0, 0, 0 };
}

// Pictures the instrument's background drawing stretches into fixed boxes: the delay's
// feedback arrows in the wide layout, and on the narrow effects page.
inline constexpr Rect wideFeedbackArrows { 844, 42, 132, 18 };
inline constexpr Rect narrowFeedbackArrows { 101, 74, 70, 48 };

// Fixed coordinates of the wide layout's LFO routing drawing.
namespace WideRouting
{
inline constexpr float frameStepY = 233.0f;  // where the frame steps right and the lower dashed line runs
inline constexpr float dashedY = 104.0f;     // the upper dashed line
inline constexpr float dashedJoinX = 825.0f; // the vertical dashed line joining them
inline constexpr float frameStep = 24.0f;
} // namespace WideRouting

// Where the editor base puts the preset bar in the content area (size and distance from
// the right edge), and the browser in the editor.
inline constexpr int presetBarWidth = 282, presetBarHeight = 32, presetBarFromRight = 285;
inline constexpr int presetArrowSize = 40; // the preset bar's arrows are drawn 40 x 40
inline constexpr int browserWidth = 322, browserFromRight = 322, browserMargin = 5;
} // namespace EditorLayouts
