#pragma once

#include <vector>

// Every picture and font compiled into the module for the preset browser, by the name under
// which it is reachable (see BrowserResources.h), with its pixel size. The artwork generator
// draws exactly these; a test checks the compiled-in data against this list. All pictures
// are drawn at half their pixel size.
namespace BrowserResourceCatalogue
{
enum class Kind
{
    picture,
    font
};

struct Entry
{
    const char* name;
    Kind kind;
    int width; // pixels; 0 for fonts
    int height;
};

inline const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list {
        { "pm_save_default", Kind::picture, 106, 48 },
        { "pm_save_mousedown", Kind::picture, 106, 48 },
        { "pm_save_disabled", Kind::picture, 106, 48 },
        { "pm_saveas_default", Kind::picture, 144, 48 },
        { "pm_saveas_mousedown", Kind::picture, 144, 48 },
        { "pm_load_default", Kind::picture, 120, 48 },
        { "pm_load_mousedown", Kind::picture, 120, 48 },
        { "pm_export_default", Kind::picture, 136, 48 },
        { "pm_export_mousedown", Kind::picture, 136, 48 },
        { "pm_cancel_default", Kind::picture, 96, 48 },
        { "pm_cancel_mousedown", Kind::picture, 96, 48 },
        { "pm_dialog_save_default", Kind::picture, 112, 48 },
        { "pm_dialog_save_mousedown", Kind::picture, 112, 48 },
        { "pm_dialog_save_disabled", Kind::picture, 112, 48 },
        { "pm_overwrite_default", Kind::picture, 112, 48 },
        { "pm_overwrite_mousedown", Kind::picture, 112, 48 },
        { "pm_delete_default", Kind::picture, 96, 48 },
        { "pm_delete_mousedown", Kind::picture, 96, 48 },
        { "pm_trash_default", Kind::picture, 36, 36 },
        { "pm_trash_mousedown", Kind::picture, 36, 36 },
        { "pm_heading_preset_name", Kind::picture, 106, 14 },
        { "pm_heading_category", Kind::picture, 82, 14 },
        { "pm_heading_preset", Kind::picture, 60, 14 },
        { "pm_frame_top_left", Kind::picture, 32, 32 },
        { "pm_frame_top", Kind::picture, 32, 32 },
        { "pm_frame_top_right", Kind::picture, 32, 32 },
        { "pm_frame_right", Kind::picture, 32, 32 },
        { "pm_frame_bottom_right", Kind::picture, 32, 32 },
        { "pm_frame_bottom", Kind::picture, 32, 32 },
        { "pm_frame_bottom_left", Kind::picture, 32, 32 },
        { "pm_frame_left", Kind::picture, 32, 32 },
        { "pm_frame_centre", Kind::picture, 32, 32 },
        { "pm_font_overpass_semibold", Kind::font, 0, 0 },
        { "pm_font_overpass_regular", Kind::font, 0, 0 },
    };
    return list;
}
} // namespace BrowserResourceCatalogue
