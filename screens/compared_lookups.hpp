#pragma once

// What the frontends show after lookups, for comparing them as the window texts are
// compared (shown_window.hpp): the texts below are typed into both entry boxes one pair
// after the other, in the same main window from its opening state, and after each pair the
// VIN button and then the model button are pressed. The captions of the code cells and
// description lines, in the order of the main window's description, are then written.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platewise {

struct TypedCodes {
    std::string_view vin;
    std::string_view model_number;
};

// The worked examples, lower case, short, long, empty, emoji, right-to-left and markup.
inline constexpr std::array<TypedCodes, 8> compared_lookups{{
    {"JN1RZ24S0LX000001", "KRLGZ32JASU"},
    {"jn1cz24a7px123456", "krlgz32jasv"},
    {"JN1RZ", "KR"},
    {"JN1RZ24S0LX000001JN1RZ24S0LX000001", "KRLGZ32JASUKRLGZ32JASU"},
    {"", ""},
    {"JN1\U0001F697Z24S0LX00000\U0001F697", "K\U0001F697LGZ32JAS\U0001F697"},
    {"\u05e9\u05dc\u05d5\u05dd JN1RZ24S0LX", "\u0645\u0631\u062d\u0628\u0627 KRLGZ"},
    {"<img src=x onerror=alert(1)>", "<b>KRLGZ32JASU</b>"},
}};

// The names of the main window's controls that the compared lookups type into and press.
struct LookupControls {
    std::string_view vin_box;
    std::string_view model_box;
    std::string_view vin_button;
    std::string_view model_button;
};
LookupControls compared_lookup_controls();

// The code cells and description lines of the main window, in the order of its description.
std::vector<std::string_view> compared_result_controls();

// The text of one pair's results: a line naming the typed texts, then one line per control
// of compared_result_controls() with the caption it shows (`captions` in that order).
std::string format_lookup_results(const TypedCodes& codes,
                                  const std::vector<std::string>& captions);

// The text of all compared_lookups, as the lookups write them from the window's opening
// state.
std::string expected_lookup_results();

} // namespace platewise
