#pragma once

// Draws any window from its description (screens/window_description.hpp): the window
// itself, and each control by the maker of its kind. Nothing here knows a particular
// window or control; what a control does when it is pressed is handed in.

#include "screens/window_description.hpp"

#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

namespace platewise {

// Runs a control's command when the control is pressed.
using ControlPress = std::function<void(ControlCommand)>;

// Runs a menu entry's command when it is chosen.
using MenuChoice = std::function<void(MenuCommand)>;

// Gives a top-level window its name, title, icon, font, background and what screen readers
// are told of it. Call it before the controls are built, so that they take its font.
void set_up_window(QWidget* window, const WindowDescription& description);

// Makes every control of the description, in its order, on `client` or in its frame, and
// returns the widgets in that order. The tab stops take the focus in the order of their tab
// indexes; the first of them has the focus when the window opens. Presses of a control
// that has a command run `press` with it, and so do the entries of a control's context menu
// and the copy key on a control that has a copy command.
std::vector<QWidget*> build_controls(QWidget* client, const WindowDescription& description,
                                     const ControlPress& press);

// What holds a window's client area, which keeps the description's laid-out size: `client`
// itself in a window of fixed size; in one that can be made smaller, a scroll area around it,
// which shows scroll bars while the window is smaller and brings the focused control into
// view. Put the result into the window.
QWidget* scrolled_when_smaller(QWidget* client, const WindowDescription& description);

// Fills the menu bar with the description's titles and entries; choosing one runs `choose`
// with its command.
void build_menu_bar(QMenuBar* bar, const WindowDescription& description, const MenuChoice& choose);

// Gives the window its frame and opens it at its place: the client area's top-left corner
// where the description puts it, with a menu bar (or a title bar the program draws) of
// `top_bar_height` pixels above it.
void frame_and_place_window(QWidget* window, const WindowDescription& description,
                            int top_bar_height = 0);

} // namespace platewise
