#pragma once

// What every control of one kind has in common, so that the window descriptions list only
// what sets a control apart: its name, box, caption, tab index and what it does.

#include "screens/result_rows.hpp"
#include "screens/window_description.hpp"

namespace platewise::control_kinds {

// A label's text, left-aligned from its top-left corner; it takes no focus.
constexpr ControlDescription label(std::string_view name, std::string_view caption, TwipsBox box,
                                   int tab_index, DesignFont font = window_font,
                                   ControlColours colours = ControlColours::standard,
                                   bool word_wrap = false) {
    ControlDescription control;
    control.kind = ControlKind::label;
    control.name = name;
    control.box = box;
    control.caption = caption;
    control.font = font;
    control.colours = colours;
    control.word_wrap = word_wrap;
    control.tab_index = tab_index;
    control.accessible = {AccessibleRole::static_text, {}, {}};
    return control;
}

// A single-line entry box without a length limit, named for screen readers by its prompt.
constexpr ControlDescription text_box(std::string_view name, TwipsBox box, int tab_index,
                                      DesignFont font, EntryBox entry,
                                      std::string_view prompt_caption) {
    ControlDescription control;
    control.kind = ControlKind::text_box;
    control.name = name;
    control.box = box;
    control.font = font;
    control.tab_index = tab_index;
    control.tab_stop = true;
    control.focus_mark = true;
    control.accessible = {AccessibleRole::editable_text, prompt_caption, {}};
    control.entry = entry;
    return control;
}

// A push button; neither Enter in a text box nor Esc presses it (no default button).
constexpr ControlDescription command_button(std::string_view name, std::string_view caption,
                                            TwipsBox box, int tab_index, ControlCommand command) {
    ControlDescription control;
    control.kind = ControlKind::command_button;
    control.name = name;
    control.box = box;
    control.caption = caption;
    control.tab_index = tab_index;
    control.tab_stop = true;
    control.focus_mark = true;
    control.command = command;
    control.accessible = {AccessibleRole::push_button, {}, {}};
    return control;
}

// A frame of result rows, whose context menu copies its result.
constexpr ControlDescription frame(std::string_view name, std::string_view caption, TwipsBox box,
                                   int tab_index, ResultFrame result_frame,
                                   std::span<const ContextMenuEntry> context_menu) {
    ControlDescription control;
    control.kind = ControlKind::frame;
    control.name = name;
    control.box = box;
    control.caption = caption;
    control.tab_index = tab_index;
    control.accessible = {AccessibleRole::grouping, {}, {}};
    control.result_frame = result_frame;
    control.context_menu = context_menu;
    return control;
}

// The light orange cell of a result row; starts empty. A screen reader announces the piece
// it shows, and nothing while it is empty: the description line beside it names the field.
constexpr ControlDescription code_cell(std::string_view name, std::string_view frame_name,
                                       ResultFrame result_frame, int row, int tab_index) {
    ControlDescription control;
    control.kind = ControlKind::code_cell;
    control.name = name;
    control.parent = frame_name;
    control.box = {code_cell_left, row_top(row + 1), code_cell_width, row_height};
    control.colours = ControlColours::code_cell;
    control.tab_index = tab_index;
    control.accessible = {AccessibleRole::static_text, {}, {}};
    control.result_frame = result_frame;
    control.result_row = row;
    return control;
}

constexpr ControlDescription description_line(std::string_view name, std::string_view frame_name,
                                              ResultFrame result_frame, int row,
                                              std::string_view design_caption, int tab_index) {
    ControlDescription control;
    control.kind = ControlKind::description_line;
    control.name = name;
    control.parent = frame_name;
    control.box = {description_line_left, row_top(row + 1), description_line_width, row_height};
    control.caption = design_caption;
    control.tab_index = tab_index;
    control.accessible = {AccessibleRole::static_text, {}, {}};
    control.result_frame = result_frame;
    control.result_row = row;
    return control;
}

// A "*" of the legend, announced by what it means rather than as "*".
constexpr ControlDescription legend_marker(std::string_view name, std::string_view frame_name,
                                           TwipsBox box, int tab_index, DesignFont font,
                                           std::string_view accessible_name,
                                           std::string_view accessible_description) {
    ControlDescription control = label(name, "*", box, tab_index, font);
    control.kind = ControlKind::legend_marker;
    control.parent = frame_name;
    control.accessible = {AccessibleRole::static_text, accessible_name, accessible_description};
    return control;
}

// A photograph at its natural size in a 2-pixel sunken border; the box is the picture plus
// the border. It takes the focus in tab order, so that screen reader users reach it, but
// draws no focus mark and does nothing on a key or a click.
constexpr ControlDescription picture(std::string_view name, ProgramResource photograph,
                                     TwipsBox box, int tab_index, std::string_view accessible_name,
                                     std::string_view accessible_description) {
    ControlDescription control;
    control.kind = ControlKind::picture;
    control.name = name;
    control.box = box;
    control.tab_index = tab_index;
    control.tab_stop = true;
    control.focus_mark = false;
    control.accessible = {AccessibleRole::graphic, accessible_name, accessible_description};
    control.resource = photograph;
    return control;
}

// A label that opens the program's web address when clicked, or when Enter or Space is
// pressed while it has the focus. It looks like its neighbours; only the pointer over it
// differs. Unlike a label it is a tab stop: a link that the keyboard cannot reach is lost to
// keyboard users.
constexpr ControlDescription link(std::string_view name, std::string_view caption, TwipsBox box,
                                  int tab_index, ControlColours colours, ProgramResource pointer) {
    ControlDescription control = label(name, caption, box, tab_index, window_font, colours);
    control.kind = ControlKind::link;
    control.tab_stop = true;
    control.focus_mark = true;
    control.command = ControlCommand::open_website;
    control.accessible = {AccessibleRole::link, {}, {}};
    control.resource = pointer;
    return control;
}

} // namespace platewise::control_kinds
