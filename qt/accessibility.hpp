#pragma once

// What screen readers learn of the controls: the role, name and description that the
// window descriptions give each of them.
//
// Qt's own widgets keep Qt's own accessible interfaces where those already say the
// described role (a text box is editable text, a button a push button); a widget whose
// interface would say something else is told its role, and is described with it:
// - a code cell is static text named by the piece it shows, which is also its value and
//   its text (an empty cell says nothing: the line beside it names the field);
// - the About window's web address is a link that can be pressed;
// - a photograph is a graphic, named and described by what it shows;
// - the About and data plate windows are dialogs.
// A control whose description names no name is announced by its caption, whatever it
// shows at the moment.
//
// Each window's controls are walked in its reading order (set_reading_order): the widgets
// that hold them (the windows drawn on their own, the client areas, the frames, which keep
// Qt's role and are named by their titles) list them in that order, whatever order they
// are drawn in. A lookup's result is said through its frame's notification
// (qt/result_announcer.hpp).

#include "screens/window_description.hpp"

#include <QAccessible>

#include <optional>
#include <vector>

class QWidget;

namespace platewise {

// Qt's role for a described role, and the described role of one of Qt's roles.
QAccessible::Role qt_accessible_role(AccessibleRole role);
std::optional<AccessibleRole> described_accessible_role(QAccessible::Role role);

// Gives the widget the role, name and description of `accessible`. Call it as soon as the
// widget is made: Qt already tells screen readers of a caption set, and they keep the
// role they learn then.
void describe_to_screen_readers(QWidget* widget, const Accessible& accessible);

// Has screen readers walk the controls in the given order: each widget holding some of
// them lists those first, in this order. Where they are drawn does not change.
void set_reading_order(const std::vector<QWidget*>& controls);

// Hands Qt's accessibility the described roles. Safe to call more than once.
void install_accessible_interfaces();

} // namespace platewise
