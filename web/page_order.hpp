#pragma once

// Where each control of a window stands in the page's document, and how the page lays the
// controls out again on a narrow screen. Plain functions of a window description.
//
// The document order is the description's order, except that the tab stops among one
// container's controls take the design's tab order: a browser moves the focus in document
// order, and a tab index above zero is a trap for keyboard users. Everything else keeps its
// place, so that a screen reader reads the controls as they are laid out. Where controls
// overlap, the later one of the description lies on top whatever the document order.

#include "screens/window_description.hpp"

#include <string_view>
#include <vector>

namespace platewise::web {

// The controls held directly by `parent` (empty: the client area), in document order.
std::vector<const ControlDescription*> document_order(const WindowDescription& window,
                                                      std::string_view parent);

// The client area's controls grouped into columns that stand side by side: controls whose
// boxes share some horizontal stretch, directly or through others, are one column. Columns
// from left to right, each in document order.
std::vector<std::vector<const ControlDescription*>>
side_by_side_columns(const WindowDescription& window);

// On a narrow screen a column's controls stand one below the other and a frame's controls
// row by row: a control's place in that flow, from 1, counted top to bottom and then left to
// right among the controls of the same column or frame.
int flow_place(const WindowDescription& window, const ControlDescription& control);

// The row of a frame's narrow layout that the control stands in, from 1: controls stand in
// one row when the middle of one's box lies within the other's height, directly or through
// others.
int flow_row(const WindowDescription& window, const ControlDescription& control);

// The place of the control in the description, from 0: the later lies on top.
int stacking_place(const WindowDescription& window, const ControlDescription& control);

} // namespace platewise::web
