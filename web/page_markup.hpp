#pragma once

// The page's document for a window description: the window with its title bar, its menu bar
// and every control in the element that the browser offers for its kind, named and described
// for screen readers as the description says. Where a control stands and how it looks is the
// style sheet's (page_layout.hpp); what it does is the page script's, which finds the
// commands, entry boxes and result rows in the data attributes written here.
//
// Element ids are the window's design name, a hyphen and the control's: "Form2-Label4".

#include "screens/program_windows.hpp"
#include "screens/window_description.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platewise::web {

// The text with &, <, > and " written as character references.
std::string html_text(std::string_view text);

// The id of a control's element.
std::string element_id(const WindowDescription& window, std::string_view control_name);

// The main window, as the page's main content. Its title is the page's one first-level
// heading.
std::string main_window_markup(const WindowDescription& window);

// A secondary window, as an in-page window that is hidden until its menu command shows it.
std::string secondary_window_markup(const WindowDescription& window, SecondaryWindowKind kind);

} // namespace platewise::web
