#include "screens/window_description.hpp"

namespace platewise {

const ControlDescription* find_control(const WindowDescription& window, std::string_view name) {
    for (const ControlDescription& control : window.controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

TwipsBox box_on_client_area(const WindowDescription& window, const ControlDescription& control) {
    TwipsBox box = control.box;
    for (const ControlDescription* parent = find_control(window, control.parent); parent;
         parent = find_control(window, parent->parent)) {
        box.left += parent->box.left;
        box.top += parent->box.top;
    }
    return box;
}

std::string_view accessible_name(const ControlDescription& control, std::string_view caption) {
    return control.accessible.name.empty() ? caption : control.accessible.name;
}

} // namespace platewise
