#pragma once

// The texts of the window descriptions, which are UTF-8, as Qt's strings.

#include <QString>

#include <string_view>

namespace platewise {

inline QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platewise
