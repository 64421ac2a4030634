#pragma once

// What screen readers are told of the controls whose own text does not say what they are:
// the code cells (empty, or one piece of a code), the "*" legend markers and the two
// photographs. Every other control is announced by its caption.

#include <array>
#include <string_view>

namespace platewise::accessible_names {

// A code cell is announced as its field, such as "Manufacturer", with the piece it shows
// as its value: the caption of its description line without the trailing " :".
constexpr std::string_view field_name(std::string_view caption) {
    constexpr std::string_view colon = " :";
    if (caption.ends_with(colon))
        caption.remove_suffix(colon.size());
    return caption;
}

struct Description {
    const char* control;
    const char* name;
    const char* description;
};

// The main window's legend markers, by what they mean.
inline constexpr std::array<Description, 5> legend_markers{{
    {"Label23", "May be left blank", "The roof position may be left blank."},
    {"Label33", "May be left blank", "The seat type position may be left blank."},
    {"Label43", "May be left blank", "The transmission position may be left blank."},
    {"Label42", "May be left blank", "The engine type position may be left blank."},
    {"Label24", "Marker of positions that may be left blank",
     "The mark beside the rows whose position may be left blank."},
}};

// The data plate window's photographs, by what they show.
inline constexpr std::array<Description, 2> photographs{{
    {"Picture2", "Engine bay photograph",
     "The engine bay of a red 300ZX with the bonnet open, seen from above the front of the "
     "car. The data plate, a small light-coloured plate in front of the left radiator support "
     "bracket, is at the left edge a little below the middle, circled in yellow."},
    {"Picture1", "Data plate photograph",
     "The data plate seen square-on. The 17-character VIN is outlined in blue; the model "
     "number at the start of the line below it, ending in the letter U, is outlined in "
     "yellow."},
}};

} // namespace platewise::accessible_names
