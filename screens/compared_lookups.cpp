/*
 * Builds the expected lookup text from the main window's description alone. ControlsInMemory
 * implements MainWindowControls over a map of captions keyed by control kind, result frame and
 * row, seeded with the description's captions. expected_lookup_results types each pair into one
 * such object, runs the VIN lookup and then the model lookup, collects the captions in description
 * order and formats them. The name helpers search the same description for the controls that the
 * comparison types into and presses.
 */
#include "screens/compared_lookups.hpp"

#include "screens/lookups.hpp"
#include "screens/main_window_description.hpp"

#include <map>
#include <tuple>

namespace platewise {

namespace {

// Text in double quotes with quotes, backslashes and control characters escaped, as the
// window texts write it.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Only quotes and backslashes get a backslash: a"b becomes "a\"b".
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The first `count` characters (code points) of a UTF-8 text.
std::string leading_utf8(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Each step takes one lead byte and then every following continuation byte (10xxxxxx). For
    // "K🚗L" with count 2: K gives end 1; the next step reaches 2, skips the emoji's three
    // continuation bytes to 5, and returns "K🚗".
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

// The main window's result rows and entry boxes in memory, as the description opens them.
class ControlsInMemory : public MainWindowControls {
public:
    ControlsInMemory() {
        // Seeding from the description means a lookup that reads a cell before writing it sees the
        // opening caption.
        for (const ControlDescription& control : main_window_description.controls) {
            if (control.result_row >= 0)
                captions_[key(control)] = control.caption;
        }
    }

    // Set before each pair; the lookups read it through typed_text.
    TypedCodes typed{};

    std::string typed_text(EntryBox box, std::size_t count) const override {
        return leading_utf8(box == EntryBox::vin ? typed.vin : typed.model_number, count);
    }
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override {
        // at throws std::out_of_range for a frame and row that the description has no control for.
        return captions_.at({ControlKind::code_cell, frame, row});
    }
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override {
        captions_[{ControlKind::code_cell, frame, row}] = text;
    }
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override {
        captions_[{ControlKind::description_line, frame, row}] = text;
    }
    std::string description_line_text(ResultFrame frame, std::size_t row) const override {
        return captions_.at({ControlKind::description_line, frame, row});
    }

    std::string caption(const ControlDescription& control) const {
        return captions_.at(key(control));
    }

private:
    using Key = std::tuple<ControlKind, ResultFrame, std::size_t>;
    static Key key(const ControlDescription& control) {
        // Only controls with a result_row of zero or more are keyed, so the cast never sees a
        // negative row.
        return {control.kind, control.result_frame, static_cast<std::size_t>(control.result_row)};
    }
    std::map<Key, std::string> captions_;
};

std::string_view name_of_entry_box(EntryBox box) {
    for (const ControlDescription& control : main_window_description.controls) {
        if (control.kind == ControlKind::text_box && control.entry == box)
            return control.name;
    }
    // An empty name when no control matches.
    return {};
}

std::string_view name_of_control_running(ControlCommand command) {
    for (const ControlDescription& control : main_window_description.controls) {
        if (control.command == command)
            return control.name;
    }
    return {};
}

} // namespace

LookupControls compared_lookup_controls() {
    return {name_of_entry_box(EntryBox::vin), name_of_entry_box(EntryBox::model_number),
            name_of_control_running(ControlCommand::look_up_vin),
            name_of_control_running(ControlCommand::look_up_model_number)};
}

std::vector<std::string_view> compared_result_controls() {
    std::vector<std::string_view> names;
    for (const ControlDescription& control : main_window_description.controls) {
        if (control.result_row >= 0)
            names.push_back(control.name);
    }
    return names;
}

std::string format_lookup_results(const TypedCodes& codes,
                                  const std::vector<std::string>& captions) {
    std::string text =
        "lookup vin " + quoted(codes.vin) + " model " + quoted(codes.model_number) + "\n";
    const std::vector<std::string_view> names = compared_result_controls();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Captions beyond the names are ignored; names beyond the captions are written as
        // <missing>.
        text += "  " + std::string(names[i]) + " " +
                (i < captions.size() ? quoted(captions[i]) : std::string("<missing>")) + "\n";
    }
    return text;
}

std::string expected_lookup_results() {
    // One object for all pairs, so each pair starts from the captions the previous pair left.
    ControlsInMemory window;
    std::string text;
    for (const TypedCodes& codes : compared_lookups) {
        window.typed = codes;
        // VIN first, then model, as the header describes.
        look_up_vin(window);
        look_up_model_number(window);
        std::vector<std::string> captions;
        for (const ControlDescription& control : main_window_description.controls) {
            if (control.result_row >= 0)
                captions.push_back(window.caption(control));
        }
        text += format_lookup_results(codes, captions);
    }
    return text;
}

} // namespace platewise
