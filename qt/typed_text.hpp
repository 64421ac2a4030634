#pragma once

// What the lookups hand to the decoding rules: the first characters of a text box, as UTF-8
// (screens/typed_text.hpp), read from Qt's UTF-16.

#include "screens/typed_text.hpp"

#include <QStringView>

#include <cstddef>
#include <string>

namespace platewise {

// The first `count` characters (code points) of `text`, encoded as UTF-8; a surrogate
// without its partner becomes U+FFFD.
inline std::string leading_characters(QStringView text, std::size_t count) {
    return leading_characters(
        std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())), count);
}

} // namespace platewise
