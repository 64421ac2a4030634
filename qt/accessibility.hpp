#pragma once

// What screen readers learn of the program's own controls: each says what it is.
//
// - a code cell is static text named by its field ("Manufacturer"), with the piece it
//   shows as its value (empty while it shows nothing);
// - the About window's web address is a link that can be pressed;
// - a photograph is a graphic, named and described by what it shows;
// - the About and data plate windows are dialogs.
// Every other control is one of Qt's and keeps Qt's own description.

#include "screens/accessible_names.hpp"

#include <span>

class QWidget;

namespace platewise {

// Hands Qt's accessibility the descriptions above. Safe to call more than once.
void install_accessible_interfaces();

// Names and describes a widget for screen readers from the entry with its object name.
void name_for_screen_readers(QWidget* widget,
                             std::span<const accessible_names::Description> descriptions);

} // namespace platewise
