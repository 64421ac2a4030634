// For the page's tests: what the window descriptions say every frontend shows, in the
// shown-window text, and what the lookups of the compared typed texts show, as a WebAssembly
// module that the tests load in Node.
//
// Texts pass between the tests and the module as records, each ended by U+001E (record
// separator), whose fields are separated by U+001F (unit separator).

#include "screens/compared_lookups.hpp"
#include "screens/main_window_description.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#define EXPECTED_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

constexpr char record_separator = '\x1e';
constexpr char field_separator = '\x1f';

std::string input;

std::vector<std::string_view> fields_of(std::string_view record) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = record.find(field_separator, start);
        fields.push_back(record.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace

EXPECTED_EXPORT(expected_shown_windows) const char* expected_shown_windows() {
    static std::string text;
    text.clear();
    for (const platewise::WindowDescription* window : platewise::program_windows)
        text += platewise::format_shown_window(platewise::expected_shown_window(*window), *window);
    return text.c_str();
}

// The compared lookups: first the main window's name, its VIN box, VIN button, model box and
// model button, then the result controls whose captions are read after each pair; then one
// record per pair of typed texts, the VIN and the model number.
EXPECTED_EXPORT(compared_lookups) const char* compared_lookups() {
    static std::string text;
    text = std::string(platewise::main_window_description.name);
    const platewise::LookupControls names = platewise::compared_lookup_controls();
    for (const std::string_view name :
         {names.vin_box, names.vin_button, names.model_box, names.model_button})
        (text += field_separator) += name;
    for (const std::string_view name : platewise::compared_result_controls())
        (text += field_separator) += name;
    text += record_separator;
    for (const platewise::TypedCodes& codes : platewise::compared_lookups)
        text += std::string(codes.vin) + field_separator + std::string(codes.model_number) +
                record_separator;
    return text.c_str();
}

EXPECTED_EXPORT(input_buffer) char* input_buffer(std::size_t size) {
    input.assign(size, '\0');
    return input.data();
}

// The results the page showed, one record per pair: the VIN and model number typed, then the
// captions of the result controls in the order compared_lookups() names them.
EXPECTED_EXPORT(format_lookup_results) const char* format_lookup_results() {
    static std::string text;
    text.clear();
    std::string_view records = input;
    while (!records.empty()) {
        const std::size_t end = records.find(record_separator);
        const std::vector<std::string_view> fields = fields_of(records.substr(0, end));
        const platewise::TypedCodes codes{fields[0], fields.size() > 1 ? fields[1] : ""};
        std::vector<std::string> captions;
        for (std::size_t i = 2; i < fields.size(); ++i)
            captions.emplace_back(fields[i]);
        text += platewise::format_lookup_results(codes, captions);
        records = end == std::string_view::npos ? "" : records.substr(end + 1);
    }
    return text.c_str();
}

EXPECTED_EXPORT(expected_lookup_results) const char* expected_lookup_results() {
    static std::string text;
    text = platewise::expected_lookup_results();
    return text.c_str();
}
