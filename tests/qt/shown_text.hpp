#pragma once

// What a label or a code cell of the main window shows.

#include "qt/code_cell.hpp"

#include <QLabel>
#include <QString>

namespace platewise::testing {

inline QString shown_text(const QObject* control) {
    if (const auto* cell = qobject_cast<const CodeCell*>(control))
        return cell->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace platewise::testing
