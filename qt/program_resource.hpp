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

// A window icon: the icon resource's 16-colour images at 16 and 32 pixels, and full-colour
// images of the same drawing at 48, 64, 128 and 256 pixels, which high scale factors ask
// for.
QIcon window_icon(ProgramResource icon);

inline QColor to_qcolor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

inline Rgb to_rgb(const QColor& colour) {
    return {static_cast<unsigned char>(colour.red()), static_cast<unsigned char>(colour.green()),
            static_cast<unsigned char>(colour.blue())};
}

} // namespace platewise
