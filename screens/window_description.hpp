#pragma once

// A window described as data: the window itself and the ordered list of its controls, each
// with everything a frontend needs to draw it, route its events and describe it to screen
// readers. Every frontend draws any window from its description with one builder, so that a
// control's place, caption, font, colour, focus or accessible name is changed here, once.

#include "screens/control_commands.hpp"
#include "screens/main_window_controls.hpp"
#include "screens/menu_bar.hpp"
#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platewise {

enum class ControlKind {
    label,            // a caption, single line or word-wrapped
    code_cell,        // one piece of a typed code, on the fixed light orange
    description_line, // a field name and, after a lookup, its decoded value
    legend_marker,    // the "*" beside a model row that may be left blank
    text_box,         // a single-line entry box
    command_button,
    frame,   // a captioned group box; its controls are placed inside it
    picture, // a photograph at its natural size in a sunken border
    link,    // a label that opens a web address
};

// What a screen reader is told a control is.
enum class AccessibleRole {
    window,
    dialog,
    static_text,
    editable_text,
    push_button,
    grouping,
    graphic,
    link,
};

// Where a control takes its colours from.
enum class ControlColours {
    standard,    // the desktop's window colours
    button_face, // an opaque button-face background with button text
    code_cell,   // the fixed light orange, with the desktop's text colour where it reads on it
};

enum class TextAlignment {
    left, // from the top-left corner of the control's box
};

// A box in twips, from the top-left corner of the client area or of the frame that holds
// the control.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

struct Accessible {
    AccessibleRole role;
    // Empty: the control's own caption (for a code cell, the piece it shows is its value).
    std::string_view name;
    std::string_view description;
};

// What the frontends show of a control, for comparing them (shown_window.hpp).
enum ShownProperty : unsigned {
    shown_box = 1u << 0,
    shown_caption = 1u << 1,
    shown_tab_order = 1u << 2,
    shown_role = 1u << 3,
    shown_name = 1u << 4,
    shown_description = 1u << 5,
};

// Properties that the platforms show differently on purpose, and why. Empty on every
// control today; a frontend that must differ says so here rather than in its own code.
struct PlatformDifference {
    unsigned properties = 0; // ShownProperty bits
    std::string_view reason;
};

// An entry of a control's context menu. The character after "&" is the access key.
struct ContextMenuEntry {
    std::string_view caption;
    ControlCommand command;
};

struct ControlDescription {
    ControlKind kind = ControlKind::label;
    std::string_view name;   // the design name, such as "Label25"
    std::string_view parent; // the frame that holds the control; empty: the client area
    TwipsBox box{};
    std::string_view caption; // what the control shows when its window opens
    DesignFont font = window_font;
    ControlColours colours = ControlColours::standard;
    TextAlignment alignment = TextAlignment::left;
    bool word_wrap = false;
    // The design's tab index; the controls that take the focus (tab stops) take it in the
    // order of their tab indexes. The first tab stop has the focus when the window opens.
    int tab_index = 0;
    bool tab_stop = false;
    bool focus_mark = false; // draws a mark while it has the keyboard focus
    ControlCommand command = ControlCommand::none;
    Accessible accessible{AccessibleRole::static_text, {}, {}};
    // The photograph a picture shows, or the mouse pointer over a link.
    std::optional<ProgramResource> resource;
    // The lookups' handles: which entry box a text box is, and which result row of which
    // frame a code cell or description line shows (rows count from 0 at the top).
    EntryBox entry = EntryBox::vin;
    ResultFrame result_frame = ResultFrame::vin;
    int result_row = -1;
    PlatformDifference platform_difference{};
    // What a right click (or the menu key) on the control, or on a label inside it, offers.
    std::span<const ContextMenuEntry> context_menu{};
};

struct WindowDescription {
    std::string_view name; // Form1, Form2, Form3
    std::string_view title;
    ProgramResource icon;
    WindowFrame frame;
    // The client area: its top-left corner on the screen, and its size.
    TwipsBox client;
    ControlColours background; // standard or button_face
    DesignFont font;           // the window's own font
    AccessibleRole role;
    // In the order the controls are created; where two overlap, the later one lies on top.
    std::span<const ControlDescription> controls;
    std::span<const MenuTitle> menu_bar; // empty: the window has no menu bar
    // The design names of all controls in the order a screen reader walks them. Empty: the
    // order of `controls`, each frame followed by the controls it holds.
    std::span<const std::string_view> reading_order{};
};

// The control of that name, or null.
const ControlDescription* find_control(const WindowDescription& window, std::string_view name);

// A control's box from the top-left corner of the client area, through its frame.
TwipsBox box_on_client_area(const WindowDescription& window, const ControlDescription& control);

// Every control of the window once, in the order a screen reader walks them.
std::vector<const ControlDescription*> reading_order(const WindowDescription& window);

// What Ctrl+C copies while the named control has the focus and no text of its own is
// selected: the result of the frame whose area the control belongs to (its entry box, its
// button, the frame and what the frame holds), or nothing.
ControlCommand copy_command_for(const WindowDescription& window, std::string_view control_name);

// The name a screen reader announces when the control shows `caption`.
std::string_view accessible_name(const ControlDescription& control, std::string_view caption);

} // namespace platewise
