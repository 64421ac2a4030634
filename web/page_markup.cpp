#include "web/page_markup.hpp"

#include "web/page_layout.hpp"
#include "web/page_order.hpp"
#include "web/page_resources.hpp"

#include "screens/twips.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace platewise::web {

namespace {

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + html_text(value) + "\"";
}

std::string number(int value) {
    return std::to_string(value);
}

// A caption with its access key ("&Exit") as the page shows it: the key underlined.
std::string caption_with_access_key(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size())
        return html_text(caption);
    return html_text(caption.substr(0, amp)) + "<u class=\"access-key\">" +
           html_text(caption.substr(amp + 1, 1)) + "</u>" + html_text(caption.substr(amp + 2));
}

std::string access_key(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size())
        return {};
    return std::string(
        1, static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1]))));
}

// The label whose caption names a text box, if the window has one: it becomes the box's
// <label>, so that a click on it focuses the box.
const ControlDescription* prompt_of(const WindowDescription& window,
                                    const ControlDescription& text_box) {
    for (const ControlDescription& control : window.controls) {
        if (control.kind == ControlKind::label && control.caption == text_box.accessible.name)
            return &control;
    }
    return nullptr;
}

const ControlDescription* box_named_by(const WindowDescription& window,
                                       const ControlDescription& label) {
    for (const ControlDescription& control : window.controls) {
        if (control.kind == ControlKind::text_box && prompt_of(window, control) == &label)
            return &control;
    }
    return nullptr;
}

struct Context {
    const WindowDescription& window;
    const ControlDescription& control;
    std::string id;

    // The attributes every control's element has: its id and classes, what the page script
    // needs of it, and its description for screen readers.
    std::string common(std::string_view kind_class) const {
        std::string classes = "control " + std::string(kind_class);
        if (control.word_wrap)
            classes += " wrap";
        if (control.tab_stop && !control.focus_mark)
            classes += " no-focus-mark";
        std::string out = attribute("id", id) + attribute("class", classes);
        if (control.result_row >= 0) {
            out += attribute("data-result-frame", number(static_cast<int>(control.result_frame)));
            out += attribute("data-result-row", number(control.result_row));
        }
        if (control.command != ControlCommand::none)
            out += attribute("data-command", number(static_cast<int>(control.command)));
        if (const ControlCommand copy = copy_command_for(window, control.name);
            copy != ControlCommand::none)
            out += attribute("data-copy-command", number(static_cast<int>(copy)));
        if (!control.accessible.description.empty())
            out += attribute("aria-describedby", id + "-description");
        return out;
    }

    // A name for screen readers that differs from what the control shows.
    bool has_own_name() const {
        return !control.accessible.name.empty() && control.accessible.name != control.caption;
    }

    std::string description_element() const {
        if (control.accessible.description.empty())
            return {};
        return "<span hidden" + attribute("id", id + "-description") + ">" +
               html_text(control.accessible.description) + "</span>";
    }
};

std::string children_markup(const WindowDescription& window, std::string_view parent);

// Static text: a label, a code cell, a description line or a legend marker. A name of its
// own makes it a definition of that name, the role that ARIA lets a piece of text be named
// by.
std::string text_markup(const Context& c, std::string_view kind_class) {
    if (const ControlDescription* box = box_named_by(c.window, c.control)) {
        return "<label" + c.common(kind_class) + attribute("for", element_id(c.window, box->name)) +
               ">" + html_text(c.control.caption) + "</label>";
    }
    std::string naming;
    if (c.has_own_name())
        naming =
            attribute("role", "definition") + attribute("aria-label", c.control.accessible.name);
    return "<span" + c.common(kind_class) + naming + ">" + html_text(c.control.caption) +
           "</span>" + c.description_element();
}

std::string label_markup(const Context& c) {
    return text_markup(c, "label");
}

std::string code_cell_markup(const Context& c) {
    return text_markup(c, "code-cell");
}

std::string description_line_markup(const Context& c) {
    return text_markup(c, "description-line");
}

std::string legend_marker_markup(const Context& c) {
    return text_markup(c, "legend-marker");
}

std::string text_box_markup(const Context& c) {
    std::string naming;
    if (!prompt_of(c.window, c.control))
        naming = attribute("aria-label", c.control.accessible.name);
    // Typed text is kept exactly as typed: no completion, correction or spelling marks.
    return "<input type=\"text\"" + c.common("text-box") +
           attribute("data-entry-box", number(static_cast<int>(c.control.entry))) + naming +
           " autocomplete=\"off\" autocorrect=\"off\" autocapitalize=\"characters\""
           " spellcheck=\"false\">" +
           c.description_element();
}

std::string command_button_markup(const Context& c) {
    return "<button type=\"button\"" + c.common("command-button") + ">" +
           html_text(c.control.caption) + "</button>" + c.description_element();
}

std::string frame_markup(const Context& c) {
    return "<fieldset" + c.common("frame") + "><legend>" + html_text(c.control.caption) +
           "</legend>" + children_markup(c.window, c.control.name) + "</fieldset>" +
           c.description_element();
}

// The picture box is its picture plus a 2-pixel border on every side.
std::string picture_markup(const Context& c) {
    constexpr int border = 2;
    const std::string file(c.control.resource ? resource_file(*c.control.resource) : "");
    const TwipsBox& box = c.control.box;
    return "<img" + c.common("picture") + attribute("src", file) +
           attribute("width", number(twips::to_pixels(box.width) - 2 * border)) +
           attribute("height", number(twips::to_pixels(box.height) - 2 * border)) +
           attribute("alt", c.control.accessible.name) +
           (c.control.tab_stop ? " tabindex=\"0\"" : "") + " loading=\"lazy\" decoding=\"async\">" +
           c.description_element();
}

// Opens in a new tab; the page script hands the click to the link's command, which opens the
// program's own address constant.
std::string link_markup(const Context& c) {
    return "<a" + c.common("link") + attribute("href", c.control.caption) +
           " target=\"_blank\" rel=\"noopener noreferrer\">" + html_text(c.control.caption) +
           "</a>" + c.description_element();
}

using KindMarkup = std::string (*)(const Context&);

constexpr std::array<std::pair<ControlKind, KindMarkup>, 9> kind_markup{{
    {ControlKind::label, label_markup},
    {ControlKind::code_cell, code_cell_markup},
    {ControlKind::description_line, description_line_markup},
    {ControlKind::legend_marker, legend_marker_markup},
    {ControlKind::text_box, text_box_markup},
    {ControlKind::command_button, command_button_markup},
    {ControlKind::frame, frame_markup},
    {ControlKind::picture, picture_markup},
    {ControlKind::link, link_markup},
}};

std::string control_markup(const WindowDescription& window, const ControlDescription& control) {
    const Context context{window, control, element_id(window, control.name)};
    for (const auto& [kind, markup] : kind_markup) {
        if (kind == control.kind)
            return markup(context) + "\n";
    }
    return {};
}

std::string children_markup(const WindowDescription& window, std::string_view parent) {
    std::string out;
    for (const ControlDescription* control : document_order(window, parent))
        out += control_markup(window, *control);
    return out;
}

// The opening tag of a menu entry's button, left open for more attributes; a separator whole.
std::string menu_entry_markup(const WindowDescription& window, const MenuEntry& entry) {
    const std::string id = element_id(window, std::string("menu-") + entry.name);
    if (entry.separator)
        return "<div role=\"separator\" class=\"menu-separator\"" + attribute("id", id) +
               "></div>\n";
    std::string out = "<button type=\"button\" role=\"menuitem\" class=\"menu-entry\"" +
                      attribute("id", id) + " tabindex=\"-1\"" +
                      attribute("data-access-key", access_key(entry.caption));
    if (entry.command != MenuCommand::none)
        out += attribute("data-menu-command", number(static_cast<int>(entry.command)));
    return out;
}

std::string menu_bar_markup(const WindowDescription& window) {
    if (window.menu_bar.empty())
        return {};
    std::string out = "<div role=\"menubar\" class=\"menu-bar\"" +
                      attribute("id", element_id(window, "menu-bar")) +
                      attribute("aria-label", "Menu bar") + ">\n";
    for (const MenuTitle& title : window.menu_bar) {
        const std::string title_id = element_id(window, std::string("menu-") + title.title.name);
        out += "<div role=\"none\" class=\"menu-title\">";
        out += menu_entry_markup(window, title.title);
        if (!title.items.empty()) {
            out += attribute("aria-haspopup", "menu") + attribute("aria-expanded", "false") +
                   attribute("aria-controls", title_id + "-items");
        }
        out += ">" + caption_with_access_key(title.title.caption) + "</button>\n";
        if (!title.items.empty()) {
            out += "<div role=\"menu\" class=\"menu\"" + attribute("id", title_id + "-items") +
                   attribute("aria-labelledby", title_id) + " hidden>\n";
            for (const MenuEntry& item : title.items) {
                out += menu_entry_markup(window, item);
                if (!item.separator)
                    out += ">" + caption_with_access_key(item.caption) + "</button>\n";
            }
            out += "</div>\n";
        }
        out += "</div>\n";
    }
    return out + "</div>\n";
}

std::string title_bar_markup(const WindowDescription& window, std::string_view heading,
                             bool close_button) {
    std::string out = "<div class=\"title-bar\"><img class=\"window-icon\"" +
                      attribute("src", resource_file(window.icon)) +
                      " alt=\"\" width=\"16\" height=\"16\"><" + std::string(heading) +
                      " class=\"title\"" + attribute("id", element_id(window, "title")) + ">" +
                      html_text(window.title) + "</" + std::string(heading) + ">";
    if (close_button) {
        out += "<button type=\"button\" class=\"close-button\"" + attribute("aria-label", "Close") +
               "><span aria-hidden=\"true\">\u00d7</span></button>";
    }
    return out + "</div>\n";
}

// A window wider than a narrow screen lets its controls flow there (page_layout.hpp).
std::string window_classes(const WindowDescription& window, std::string_view kind_class) {
    return "window " + std::string(kind_class) + (flows_on_narrow_screens(window) ? " flows" : "");
}

} // namespace

std::string html_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string element_id(const WindowDescription& window, std::string_view control_name) {
    return std::string(window.name) + "-" + std::string(control_name);
}

std::string main_window_markup(const WindowDescription& window) {
    std::string out = "<main" + attribute("class", window_classes(window, "main-window")) +
                      attribute("id", std::string(window.name)) +
                      attribute("aria-labelledby", element_id(window, "title")) + ">\n";
    out += title_bar_markup(window, "h1", false);
    out += menu_bar_markup(window);
    out += "<div class=\"client-area\"" + attribute("id", element_id(window, "client")) + ">\n";
    for (const auto& column : side_by_side_columns(window)) {
        out += "<div class=\"column\">\n";
        for (const ControlDescription* control : column)
            out += control_markup(window, *control);
        out += "</div>\n";
    }
    return out + "</div>\n</main>\n";
}

std::string secondary_window_markup(const WindowDescription& window, SecondaryWindowKind kind) {
    std::string out = "<section" + attribute("class", window_classes(window, "secondary-window")) +
                      " role=\"dialog\"" + attribute("id", std::string(window.name)) +
                      attribute("aria-labelledby", element_id(window, "title")) +
                      attribute("data-secondary-window", number(static_cast<int>(kind))) +
                      " hidden>\n";
    out += title_bar_markup(window, "h2", true);
    out += "<div class=\"client-area\"" + attribute("id", element_id(window, "client")) + ">\n";
    out += children_markup(window, {});
    return out + "</div>\n</section>\n";
}

} // namespace platewise::web
