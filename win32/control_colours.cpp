/*
 * Looks up each colour kind of the descriptions in a small table of functions rather than values,
 * so the system colours are read anew on every call. A kind with no row falls back to the dialog
 * colours, and Rgb and COLORREF convert into each other channel by channel.
 */
#include "win32/control_colours.hpp"

#include "screens/main_window_description.hpp"
#include "screens/readable_text.hpp"

#include <array>
#include <utility>

namespace platewise::win32 {

namespace {

SolidColours dialog_colours() {
    return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)};
}

SolidColours code_cell_colours() {
    const Rgb background = main_window::code_cell_background;
    // The text colour is judged against the fixed background, starting from the desktop's window
    // text colour.
    const Rgb text = readable_text_colour(background, to_rgb(GetSysColor(COLOR_WINDOWTEXT)));
    return {to_colorref(text), to_colorref(background)};
}

constexpr std::array<std::pair<ControlColours, SolidColours (*)()>, 3> colour_table{{
    {ControlColours::standard, dialog_colours},
    {ControlColours::button_face, dialog_colours},
    {ControlColours::code_cell, code_cell_colours},
}};

} // namespace

SolidColours solid_colours(ControlColours colours) {
    for (const auto& [described, colours_of] : colour_table) {
        if (described == colours)
            return colours_of();
    }
    return dialog_colours();
}

int background_colour(ControlColours) {
    // Both backgrounds a window may have are the button face on Windows.
    return COLOR_BTNFACE;
}

COLORREF to_colorref(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

Rgb to_rgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace platewise::win32
