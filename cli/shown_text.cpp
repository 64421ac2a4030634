/*
 * Builds on for_each_shown_piece: shown_text joins its pieces, shown_width counts their
 * characters, and read_shown_text undoes the escapes.
 */
#include "cli/shown_text.hpp"

namespace platewise::cli {

std::string shown_text(std::string_view text) {
    std::string shown;
    for_each_shown_piece(text, [&](std::string_view piece) { shown.append(piece); });
    return shown;
}

std::size_t shown_width(std::string_view text) {
    std::size_t width = 0;
    for_each_shown_piece(text, [&](std::string_view piece) {
        for (const char c : piece) {
            // Skips UTF-8 continuation bytes, so 'é' counts 1 and an escaped NUL, '\x00', counts
            // 4.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++width;
            }
        }
    });
    return width;
}

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Upper case only, as the shown form writes it, so '\x4a' is refused.
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

bool read_shown_text(std::string_view shown, std::string& text) {
    text.clear();
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (shown[at] != '\\') {
            text.push_back(shown[at]);
            continue;
        }
        if (shown.substr(at, 2) == "\\\\") {
            text.push_back('\\');
            at += 1;
            continue;
        }
        if (shown.size() - at < 4 || shown[at + 1] != 'x' || hex_value(shown[at + 2]) < 0 ||
            hex_value(shown[at + 3]) < 0) {
            return false;
        }
        text.push_back(static_cast<char>(hex_value(shown[at + 2]) * 16 + hex_value(shown[at + 3])));
        at += 3;
    }
    // Re-showing catches forms the escapes alone allow: '\x41' reads as 'A', whose shown form is
    // 'A', so it is refused, as is a raw control byte.
    return shown_text(text) == shown;
}

} // namespace platewise::cli
