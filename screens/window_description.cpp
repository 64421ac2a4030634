/*
 * Answers questions about a WindowDescription by walking its control list: finding a control by
 * name, placing it on the client area through its frames, ordering controls for screen readers and
 * choosing what Ctrl+C copies. Controls name their frame through `parent`, and each function
 * follows that link with find_control, so a parent name that matches no control ends the walk.
 */
#include "screens/window_description.hpp"

#include <array>

namespace platewise {

const ControlDescription* find_control(const WindowDescription& window, std::string_view name) {
    for (const ControlDescription& control : window.controls) {
        // The first control of that name wins.
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

TwipsBox box_on_client_area(const WindowDescription& window, const ControlDescription& control) {
    TwipsBox box = control.box;
    // Only left and top grow, once for each enclosing frame, so nested frames add up; width and
    // height stay as they are.
    for (const ControlDescription* parent = find_control(window, control.parent); parent;
         parent = find_control(window, parent->parent)) {
        box.left += parent->box.left;
        box.top += parent->box.top;
    }
    return box;
}

namespace {

void append_with_contents(const WindowDescription& window, const ControlDescription& control,
                          std::vector<const ControlDescription*>& order) {
    // Depth-first: the control, then each control it holds followed by that control's own
    // contents, in description order.
    order.push_back(&control);
    for (const ControlDescription& held : window.controls) {
        if (held.parent == control.name)
            append_with_contents(window, held, order);
    }
}

// The copy command of each frame's area, found through the entry box or the button that
// belong to it.
struct CopiedArea {
    EntryBox entry;
    ControlCommand lookup;
    ControlCommand copy;
};

constexpr std::array<CopiedArea, 2> copied_areas{{
    {EntryBox::vin, ControlCommand::look_up_vin, ControlCommand::copy_vin_result},
    {EntryBox::model_number, ControlCommand::look_up_model_number,
     ControlCommand::copy_model_result},
}};

} // namespace

std::vector<const ControlDescription*> reading_order(const WindowDescription& window) {
    std::vector<const ControlDescription*> order;
    order.reserve(window.controls.size());
    if (!window.reading_order.empty()) {
        for (std::string_view name : window.reading_order) {
            // Names that match no control are skipped, and controls left out of the list are not
            // added.
            if (const ControlDescription* control = find_control(window, name))
                order.push_back(control);
        }
        return order;
    }
    for (const ControlDescription& control : window.controls) {
        if (control.parent.empty())
            append_with_contents(window, control, order);
    }
    return order;
}

ControlCommand copy_command_for(const WindowDescription& window, std::string_view control_name) {
    const ControlDescription* control = find_control(window, control_name);
    for (const CopiedArea& area : copied_areas) {
        // Every control's entry defaults to EntryBox::vin, so the text_box check keeps labels and
        // buttons from matching the VIN area.
        if (control && ((control->kind == ControlKind::text_box && control->entry == area.entry) ||
                        control->command == area.lookup))
            return area.copy;
    }
    // A frame, or a control inside one: what the frame's context menu copies.
    for (; control; control = find_control(window, control->parent)) {
        // Walks from the control out through its frames; the first context menu entry that is a
        // copy command decides, and an unknown name returns none.
        for (const ContextMenuEntry& entry : control->context_menu) {
            for (const CopiedArea& area : copied_areas) {
                if (entry.command == area.copy)
                    return area.copy;
            }
        }
    }
    return ControlCommand::none;
}

std::string_view accessible_name(const ControlDescription& control, std::string_view caption) {
    return control.accessible.name.empty() ? caption : control.accessible.name;
}

} // namespace platewise
