#pragma once

#include <string>
#include <vector>

// Every entry of the installed asset archive, with the pixel size the artwork generator
// draws it at. Widgets and the editor load by these names, the generator draws exactly
// these entries, and a test checks the built archive against this list: a name that is
// not here is not in the archive.
//
// Pictures are drawn at twice the size they are shown at, except where an entry says
// otherwise (the tooltip's box pieces are drawn at their own pixel size).
namespace AssetCatalogue
{
enum class Kind
{
    picture,
    font
};

struct Entry
{
    std::string name;
    Kind kind = Kind::picture;
    int width = 0; // pixels; 0 for fonts
    int height = 0;
    bool doubleSize = true; // shown at half its pixel size
    std::string role;
};

// Where the archive lies inside the product folder (see findProductResource).
inline constexpr const char* archivePath = "appdata/Assets.mva";

namespace Fonts
{
inline constexpr const char* regular = "fonts/overpass-regular.ttf";
inline constexpr const char* semiBold = "fonts/overpass-semibold.ttf";
inline constexpr const char* monoSemiBold = "fonts/overpass-mono-semibold.ttf";
}

namespace Pictures
{
inline constexpr const char* background = "tavok/bg.png";
inline constexpr const char* title = "tavok/title.png";
inline constexpr const char* feedbackArrows = "tavok/fb_arrows.png";
inline constexpr const char* feedbackArrowsNarrow = "tavok/fb_arrows2.png";

inline constexpr const char* presetBarUpperRight = "preset_bg_upper-right.png";
inline constexpr const char* presetBarLowerRight = "preset_bg_lower-right.png";
inline constexpr const char* presetLeftDefault = "btn_presets_left_default.png";
inline constexpr const char* presetLeftMouseDown = "btn_presets_left_mousedown.png";
inline constexpr const char* presetLeftDisabled = "btn_presets_left_disabled.png";
inline constexpr const char* presetRightDefault = "btn_presets_right_default.png";
inline constexpr const char* presetRightMouseDown = "btn_presets_right_mousedown.png";
inline constexpr const char* presetRightDisabled = "btn_presets_right_disabled.png";

inline constexpr const char* panel = "scale9_panel.png";
inline constexpr const char* adsrHandle = "adsr_handle_default.png";
inline constexpr const char* adsrHandleActive = "adsr_handle_active.png";
inline constexpr const char* checkboxOn = "checkbox_on.png";
inline constexpr const char* checkboxOff = "checkbox_off.png";
inline constexpr const char* checkboxMouseDown = "checkbox_mousedown.png";
inline constexpr const char* ledGreen = "led_green.png";
inline constexpr const char* ledYellow = "led_yellow.png";
inline constexpr const char* ledRed = "led_red.png";
inline constexpr const char* ledOff = "led_off.png";
inline constexpr const char* faderHandleVertical = "fader_handle_vertical.png";
inline constexpr const char* faderHandleHorizontal = "fader_handle_horizontal.png";
inline constexpr const char* tooltipBox = "scale9_tooltip_box.png";
inline constexpr const char* tooltipArrow = "scale9_tooltip_arrow.png";
inline constexpr const char* xyHandleActive = "xy_active.png";
inline constexpr const char* xyHandle = "xy_default.png";
inline constexpr const char* notePopupBox = "scale9_notepopup_box.png";
inline constexpr const char* notePopupArrow = "scale9_notepopup_arrow.png";
}

// The editor's four tabs: each prefix takes "_active.png", "_default.png" or "_mousedown.png".
inline constexpr const char* tabPrefixes[4] = { "tavok/tabbar_osc", "tavok/tabbar_lfo-filter",
                                                "tavok/tabbar_effects", "tavok/tabbar_master" };
inline constexpr const char* tabStates[3] = { "_active.png", "_default.png", "_mousedown.png" };
namespace TabState
{
inline constexpr int active = 0, normal = 1, pressed = 2;
}

// Knob artwork: "knob_" + size word + "_front.png", and "knob_" + size word + "_" + marks word + ".png".
inline constexpr const char* knobSizeWords[4] = { "XS", "S", "M", "L" };
inline constexpr const char* knobMarksWords[6] = { "marks_grid", "marks_range-top-grid", "marks_range-top",
                                                   "marks_range", "marks_top", "shadow" };
inline constexpr int knobFrontPixels[4] = { 64, 96, 128, 160 };
inline constexpr int knobMarksPixels[4] = { 96, 128, 168, 208 };

// Note-length pictures: "radio_notepicker_" + stem + "_off.png", "_on.png" or "_mousedown.png",
// one stem per note length "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16".
inline constexpr const char* noteStems[6] = { "1-2", "1-4d", "1-4", "1-8d", "1-8", "1-16" };
inline constexpr const char* noteStates[3] = { "_off.png", "_on.png", "_mousedown.png" };
namespace NoteState
{
inline constexpr int off = 0, on = 1, pressed = 2;
}

// The fixed-size knob names its marks styles other than "marks_range" and "shadow" with
// this word. No entry carries it: such a knob draws without its background artwork.
inline constexpr const char* knobOtherMarksWord = "grid";

// Knob picture names from their words. Names made of words other than the ones above are
// not in the archive.
inline std::string knobFrontName (const std::string& sizeWord)
{
    return "knob_" + sizeWord + "_front.png";
}

inline std::string knobMarksName (const std::string& sizeWord, const std::string& marksWord)
{
    return "knob_" + sizeWord + "_" + marksWord + ".png";
}

inline std::string knobFrontName (int sizeIndex)
{
    return knobFrontName (std::string (knobSizeWords[sizeIndex]));
}

inline std::string knobMarksName (int sizeIndex, int marksIndex)
{
    return knobMarksName (std::string (knobSizeWords[sizeIndex]), std::string (knobMarksWords[marksIndex]));
}

inline std::string tabPictureName (int tab, int state)
{
    return std::string (tabPrefixes[tab]) + tabStates[state];
}

inline std::string notePictureName (int item, int state)
{
    return std::string ("radio_notepicker_") + noteStems[item] + noteStates[state];
}

inline const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = [] {
        std::vector<Entry> e;
        const auto font = [&e] (const char* name, const char* role) { e.push_back ({ name, Kind::font, 0, 0, false, role }); };
        const auto picture = [&e] (std::string name, int w, int h, const char* role, bool doubleSize = true) { e.push_back ({ std::move (name), Kind::picture, w, h, doubleSize, role }); };

        font (Fonts::regular, "labels, tooltip text, version text");
        font (Fonts::semiBold, "titles, large knob labels, tempo on the delay knob");
        font (Fonts::monoSemiBold, "preset name in the preset bar");

        // The whole wide canvas (1024 x 335 at double size), stretched over the narrow one too.
        picture (Pictures::background, 2048, 670, "editor background");
        picture (Pictures::title, 480, 72, "title in the wide layout's top-right corner");
        picture (Pictures::feedbackArrows, 264, 36, "delay feedback loop, wide layout (132 x 18)");
        picture (Pictures::feedbackArrowsNarrow, 140, 96, "delay feedback loop, narrow layout (70 x 48)");
        for (int tab = 0; tab < 4; ++tab)
            for (int state = 0; state < 3; ++state)
                picture (tabPictureName (tab, state), 88, 40, "tab button, narrow layout");

        picture (Pictures::presetBarUpperRight, 580, 66, "preset bar ground, narrow layout");
        picture (Pictures::presetBarLowerRight, 580, 66, "preset bar ground, wide layout");
        // Drawn 40 x 40 on a 32 x 32 button that clips them.
        for (auto* name : { Pictures::presetLeftDefault, Pictures::presetLeftMouseDown, Pictures::presetLeftDisabled,
                            Pictures::presetRightDefault, Pictures::presetRightMouseDown,
                            Pictures::presetRightDisabled })
            picture (name, 80, 80, "preset bar arrow");

        picture (Pictures::panel, 48, 48, "plate, cut in nine");
        picture (Pictures::adsrHandle, 28, 28, "envelope handle (14 x 14)");
        picture (Pictures::adsrHandleActive, 28, 28, "envelope handle being dragged");
        picture (Pictures::checkboxOn, 44, 44, "check box, on");
        picture (Pictures::checkboxOff, 44, 44, "check box, off");
        picture (Pictures::checkboxMouseDown, 44, 44, "check box, pressed");

        for (int size = 0; size < 4; ++size)
        {
            picture (knobFrontName (size), knobFrontPixels[size], knobFrontPixels[size], "knob, turning part");
            for (int marks = 0; marks < 6; ++marks)
                picture (knobMarksName (size, marks), knobMarksPixels[size], knobMarksPixels[size],
                         "knob shadow and scale");
        }

        for (auto* name : { Pictures::ledGreen, Pictures::ledYellow, Pictures::ledRed, Pictures::ledOff })
            picture (name, 8, 8, "level meter LED (4 x 4)");
        picture (Pictures::faderHandleVertical, 76, 36, "fader handle (38 x 18)");
        picture (Pictures::faderHandleHorizontal, 36, 76, "fader handle, horizontal fader");
        picture (Pictures::tooltipBox, 36, 36, "value popup box, cut in nine, drawn at its own size", false);
        picture (Pictures::tooltipArrow, 24, 24, "value popup arrow");
        picture (Pictures::xyHandleActive, 32, 32, "XY pad handle being dragged");
        picture (Pictures::xyHandle, 32, 32, "XY pad handle");

        picture (Pictures::notePopupBox, 48, 48, "note-length pop-up, cut in four");
        picture (Pictures::notePopupArrow, 16, 24, "note-length pop-up arrow, reaching over the box edge");
        // 22 x 10 on screen: six in a row fit the narrow page below their button.
        for (int item = 0; item < 6; ++item)
            for (int state = 0; state < 3; ++state)
                picture (notePictureName (item, state), 44, 20, "note length");
        return e;
    }();
    return list;
}
} // namespace AssetCatalogue
