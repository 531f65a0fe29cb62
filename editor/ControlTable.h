#pragma once

// The instrument editor's controls as data: which widget serves which parameter, with
// which label and set-up arguments, on which page. The editor builds its window from
// this table; the tests and the artwork tool's editor mock-up read the same table.
//
// Plain C++ without JUCE, so that the artwork generator (its own small JUCE build) can
// include it too.
namespace EditorControls
{
// The four pages, in tab order.
enum class Page : int
{
    osc = 0,
    lfoFilter = 1,
    effects = 2,
    master = 3
};

inline constexpr int pageCount = 4;

enum class Widget : int
{
    xyPad,          // two parameters: index (X) and indexY (Y)
    plate,          // no parameter: a titled panel
    slider,         // LumoraSlider
    checkbox,       // LumoraCheckbox
    envelope,       // LumoraADSR: parameters 3, 4, 5 and 6
    knob,           // LumoraKnob of a fixed size
    resizeableKnob, // ResizeableLumoraKnob: its size is the layout's
    knob2,          // LumoraKnob2, a resizeable knob of its own class
    noteList,       // LumoraPopupList: its button lies on the page
    delayKnob       // DelayKnob, a LumoraKnob that shows its tempo
};

inline constexpr int none = -1;

// Label positions (the toolkit's LabelPosition values) used by the table.
inline constexpr int labelRight = 1, labelBelow = 2, labelLeft = 3;

struct Control
{
    int row; // 1 to 53: the order of set-up, adding and stacking
    Page page;
    Widget widget;
    int index;          // the parameter; X for a pad; none for a plate; 3 for the envelope
    int indexY;         // Y for a pad, else none
    const char* label;  // label (labelX for a pad); empty for none
    const char* labelY; // a pad's Y label, else empty
    const char* title;  // the title painted above pads, plates and the envelope; empty for none
    int labelPosition;  // a check box's set-up label position, else none
    int sizeIndex;      // a fixed-size knob's size (0 XS, 1 S), else none
    int marksIndex;     // a fixed-size knob's marks style (3 range, 5 shadow), else none
};

namespace detail
{
constexpr Control pad (int row, Page page, int x, int y, const char* labelX, const char* labelY, const char* title)
{
    return { row, page, Widget::xyPad, x, y, labelX, labelY, title, none, none, none };
}
constexpr Control plate (int row, Page page, const char* title)
{
    return { row, page, Widget::plate, none, none, "", "", title, none, none, none };
}
constexpr Control slider (int row, Page page, int index, const char* label)
{
    return { row, page, Widget::slider, index, none, label, "", "", none, none, none };
}
constexpr Control checkbox (int row, Page page, int index, const char* label, int position)
{
    return { row, page, Widget::checkbox, index, none, label, "", "", position, none, none };
}
constexpr Control knob (int row, Page page, int index, const char* label)
{
    return { row, page, Widget::knob, index, none, label, "", "", none, 0, 5 };
}
constexpr Control resizeable (int row, Page page, int index, const char* label, Widget widget = Widget::resizeableKnob)
{
    return { row, page, widget, index, none, label, "", "", none, none, none };
}
} // namespace detail

// clang-format off
inline constexpr Control controls[] = {
    detail::pad        (1,  Page::osc, 2, 1, "PWM", "SHAPE", "OSC"),
    detail::plate      (2,  Page::osc, "MINI LFO:s"),
    detail::slider     (3,  Page::osc, 7, "FREQ X"),
    detail::slider     (4,  Page::osc, 9, "MAG X"),
    detail::slider     (5,  Page::osc, 8, "FREQ Y"),
    detail::slider     (6,  Page::osc, 10, "MAG Y"),
    detail::checkbox   (7,  Page::osc, 11, "NOTE ON SYNC", labelLeft),
    { 8, Page::osc, Widget::envelope, 3, none, "", "", "ADSR", none, none, none },
    detail::plate      (9,  Page::lfoFilter, "FILTER"),
    detail::resizeable (10, Page::lfoFilter, 12, "HP"),
    detail::knob       (11, Page::lfoFilter, 13, ""),
    detail::resizeable (12, Page::lfoFilter, 14, "LP"),
    detail::knob       (13, Page::lfoFilter, 15, ""),
    detail::checkbox   (14, Page::lfoFilter, 28, "VEL MOD", labelRight),
    detail::slider     (15, Page::lfoFilter, 17, "TIME"),
    detail::slider     (16, Page::lfoFilter, 16, "OFFSET"),
    detail::checkbox   (17, Page::lfoFilter, 29, "VEL MOD", labelLeft),
    detail::pad        (18, Page::lfoFilter, 19, 18, "PWM", "SHAPE", "LFO"),
    detail::checkbox   (19, Page::lfoFilter, 26, "NOTE ON SYNC", labelLeft),
    detail::knob       (20, Page::lfoFilter, 22, "LP"),
    detail::checkbox   (21, Page::lfoFilter, 30, "", labelBelow),
    detail::knob       (22, Page::lfoFilter, 23, "HP"),
    detail::checkbox   (23, Page::lfoFilter, 31, "", labelBelow),
    detail::knob       (24, Page::lfoFilter, 24, "GAIN"),
    detail::checkbox   (25, Page::lfoFilter, 32, "", labelBelow),
    detail::knob       (26, Page::lfoFilter, 25, "PITCH"),
    detail::checkbox   (27, Page::lfoFilter, 33, "", labelBelow),
    detail::resizeable (28, Page::lfoFilter, 20, "SPEED", Widget::knob2),
    { 29, Page::lfoFilter, Widget::noteList, 53, none, "", "", "", none, none, none },
    detail::checkbox   (30, Page::lfoFilter, 51, "HOST SYNC", labelBelow),
    detail::knob       (31, Page::lfoFilter, 49, "ATTACK"),
    detail::knob       (32, Page::lfoFilter, 21, "PHASE"),
    detail::plate      (33, Page::effects, "DELAY"),
    { 34, Page::effects, Widget::delayKnob, 34, none, "BPM", "", "", none, 1, 3 },
    { 35, Page::effects, Widget::noteList, 54, none, "", "", "", none, none, none },
    detail::checkbox   (36, Page::effects, 52, "SYNC", labelBelow),
    detail::checkbox   (37, Page::effects, 40, "SWAP", labelBelow),
    detail::knob       (38, Page::effects, 36, "WIDTH"),
    detail::knob       (39, Page::effects, 37, "HP"),
    detail::knob       (40, Page::effects, 38, "LP"),
    detail::resizeable (41, Page::effects, 35, "FEEDBACK"),
    detail::resizeable (42, Page::effects, 39, "MIX"),
    detail::pad        (43, Page::effects, 42, 41, "FREQ", "DEPTH", "CHORUS"),
    detail::slider     (44, Page::effects, 43, "LEVEL"),
    detail::plate      (45, Page::effects, "EQ"),
    detail::knob       (46, Page::effects, 44, "LOW"),
    detail::knob       (47, Page::effects, 45, "MID"),
    detail::knob       (48, Page::effects, 46, "HIGH"),
    detail::checkbox   (49, Page::master, 47, "LEGATO", labelLeft),
    detail::resizeable (50, Page::master, 48, "GLIDE"),
    detail::resizeable (51, Page::master, 50, "PB RANGE"),
    detail::resizeable (52, Page::master, 0, "OUTPUT"),
    detail::checkbox   (53, Page::master, 27, "VEL MOD", labelLeft),
};
// clang-format on

inline constexpr int controlCount = (int) (sizeof (controls) / sizeof (controls[0]));
static_assert (controlCount == 53, "one row per control of the editor");

// The envelope editor's four parameters: attack, decay, sustain, release.
inline constexpr int envelopeIndices[4] = { 3, 4, 5, 6 };

// The table row of a row number (1 to 53).
constexpr const Control& control (int row)
{
    return controls[row - 1];
}

// The row whose control serves the parameter (pads and the envelope included), or none.
constexpr int rowOfParameter (int parameterIndex)
{
    for (const auto& c : controls)
    {
        if (c.index == parameterIndex || c.indexY == parameterIndex)
            return c.row;
        if (c.widget == Widget::envelope)
            for (int i : envelopeIndices)
                if (i == parameterIndex)
                    return c.row;
    }
    return none;
}

// The rows of the controls that the editor's drawing and rules refer to.
namespace Rows
{
inline constexpr int oscPad = 1, envelope = 8, lfoPad = 18, chorusPad = 43;
inline constexpr int hpFreq = 10, hpReso = 11, lpFreq = 12, lpReso = 13;
inline constexpr int wheelLp = 21, wheelHp = 23, wheelGain = 25, wheelPitch = 27;
inline constexpr int lfoSpeed = 28, lfoLength = 29, lfoSync = 30;
inline constexpr int delayTempo = 34, delayLength = 35, delaySync = 36, delaySwap = 37;
inline constexpr int eqPlate = 45, eqLow = 46, eqMid = 47, eqHigh = 48;
} // namespace Rows
} // namespace EditorControls
