#pragma once

// Where the Qt frontend keeps the program's icons and photographs: its compiled-in
// resources.

#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"

#include <QColor>
#include <QIcon>
#include <QString>

namespace platewise {

// The resource path of an icon or photograph, such as ":/icons/about.ico".
QString resource_path(ProgramResource resource);

// A window icon: the icon resource's 16-colour images, and for the program's own icon (the
// flag of Japan) also the desktop icon's larger images, which high scale factors ask for.
QIcon window_icon(ProgramResource icon);

inline QColor to_qcolor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace platewise
