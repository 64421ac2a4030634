// Writes the page's document and layout style sheet from the window descriptions:
//   make_page <document template> <document> <layout style sheet>
// The template's line "<!-- windows -->" becomes the three windows, and "@TITLE@" the main
// window's title. Run by the build, under Node.

#include "screens/program_descriptions.hpp"
#include "web/page_layout.hpp"
#include "web/page_markup.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool replace_once(std::string& text, std::string_view marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return false;
    text.replace(at, marker.size(), with);
    return true;
}

bool write_file(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    using namespace platewise;
    if (argc != 4) {
        std::cerr << "usage: make_page <document template> <document> <layout style sheet>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string document = read.str();
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }

    std::string windows = web::main_window_markup(main_window_description);
    for (const SecondaryWindowKind kind :
         {SecondaryWindowKind::about, SecondaryWindowKind::data_plate})
        windows += web::secondary_window_markup(secondary_window_description(kind), kind);
    if (!replace_once(document, "<!-- windows -->", windows) ||
        !replace_once(document, "@TITLE@", web::html_text(main_window_description.title))) {
        std::cerr << argv[1] << " lacks the windows' or the title's marker\n";
        return 1;
    }

    std::string layout =
        "/* Generated from the window descriptions: where each control stands. */\n";
    for (const WindowDescription* window : program_windows)
        layout += web::window_layout_css(*window);

    if (!write_file(argv[2], document) || !write_file(argv[3], layout)) {
        std::cerr << "cannot write the page\n";
        return 1;
    }
    return 0;
}
