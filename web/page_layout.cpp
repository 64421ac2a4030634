#include "web/page_layout.hpp"

#include "web/page_markup.hpp"
#include "web/page_order.hpp"
#include "web/page_resources.hpp"

#include "screens/main_window_description.hpp"
#include "screens/twips.hpp"

#include <array>
#include <cstdio>
#include <utility>

namespace platewise::web {

namespace {

std::string px(int twips) {
    return std::to_string(twips::to_pixels(twips)) + "px";
}

std::string font_size(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%gpx", css_pixels(points));
    return text;
}

std::string rgb(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
           std::to_string(colour.blue) + ")";
}

// What each colour scheme of the descriptions is on the page.
std::string colours(ControlColours scheme) {
    constexpr std::array<std::pair<ControlColours, std::string_view>, 2> schemes{{
        {ControlColours::standard, "background: transparent; color: var(--window-text);"},
        {ControlColours::button_face, "background: var(--button-face); color: var(--button-text);"},
    }};
    if (scheme == ControlColours::code_cell)
        return "background: " + rgb(main_window::code_cell_background) +
               "; color: var(--window-text);";
    for (const auto& [s, css] : schemes) {
        if (s == scheme)
            return std::string(css);
    }
    return {};
}

std::string rule(const std::string& selector, const std::string& declarations) {
    return selector + " { " + declarations + " }\n";
}

std::string box_declarations(const TwipsBox& box) {
    return "position: absolute; left: " + px(box.left) + "; top: " + px(box.top) +
           "; width: " + px(box.width) + "; height: " + px(box.height) + ";";
}

std::string size_declarations(const TwipsBox& box) {
    return "width: " + px(box.width) + "; height: " + px(box.height) + ";";
}

std::string selector(const WindowDescription& window, std::string_view name) {
    return "#" + element_id(window, name);
}

} // namespace

bool flows_on_narrow_screens(const WindowDescription& window) {
    return twips::to_pixels(window.client.width) > narrowest_screen;
}

double css_pixels(double points) {
    return points * twips::standard_dots_per_inch / 72.0;
}

std::string window_layout_css(const WindowDescription& window) {
    const bool flows = flows_on_narrow_screens(window);
    std::string all_sizes;
    std::string desktop;
    std::string narrow;

    const std::string window_selector = "#" + std::string(window.name);
    all_sizes += rule(window_selector, "font-size: " + font_size(window.font.points) + ";" +
                                           colours(window.background));
    // Where the window opens: its client area's top-left corner at its place on the screen.
    if (!window.menu_bar.empty()) {
        (flows ? desktop : all_sizes) +=
            rule(selector(window, "client"), size_declarations(window.client));
    } else {
        desktop +=
            rule(window_selector, "left: " + px(window.client.left) + "; top: calc(" +
                                      px(window.client.top) + " - var(--title-bar-height));");
        (flows ? desktop : all_sizes) +=
            rule(selector(window, "client"), size_declarations(window.client));
    }

    for (const ControlDescription& control : window.controls) {
        const std::string s = selector(window, control.name);
        std::string look = "font-size: " + font_size(control.font.points) +
                           "; font-weight: " + (control.font.bold ? "700" : "400") + "; " +
                           colours(control.colours) +
                           " z-index: " + std::to_string(stacking_place(window, control) + 1) + ";";
        if (control.kind == ControlKind::link && control.resource)
            look += " cursor: url(" + std::string(resource_file(*control.resource)) + "), pointer;";
        all_sizes += rule(s, look);
        (flows ? desktop : all_sizes) += rule(s, box_declarations(control.box));
        if (flows) {
            std::string place = "order: " + std::to_string(flow_place(window, control)) + ";";
            if (!control.parent.empty())
                place += " grid-row: " + std::to_string(flow_row(window, control)) + ";";
            // Text is never smaller than at its laid-out size.
            place += " font-size: max(" + font_size(control.font.points) +
                     ", var(--least-narrow-text));";
            narrow += rule(s, place);
        }
    }

    std::string css = "/* " + std::string(window.name) + ": " + std::string(window.title) + " */\n";
    css += all_sizes;
    if (!desktop.empty())
        css += "@media (width >= " + std::to_string(desktop_width) + "px) {\n" + desktop + "}\n";
    if (!narrow.empty())
        css += "@media (width < " + std::to_string(desktop_width) + "px) {\n" + narrow + "}\n";
    return css;
}

} // namespace platewise::web
