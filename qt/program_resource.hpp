#pragma once

// Where the Qt frontend keeps the program's icons and photographs: its compiled-in
// resources.

#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"

#include <QColor>
#include <QString>

namespace platewise {

// The resource path of an icon or photograph, such as ":/icons/about.ico".
QString resource_path(ProgramResource resource);

inline QColor to_qcolor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace platewise
