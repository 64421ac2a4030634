#pragma once

// Where a top-level window opens on a screen that may be too small for its laid-out place.
// Plain rectangles in one unit, whichever the frontend works in (pixels or twips); no
// window system here.

namespace platewise {

struct ScreenRect {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The place for a window whose whole frame, title bar and borders included, would cover
// `frame` at its laid-out place, on a screen whose usable area (the screen without the
// desktop's panels) is `area`.
//
// A frame that lies inside the area stays where it is. Otherwise it moves the least that
// brings it inside: only along the axes where it sticks out, and only as far as needed.
// Along an axis where the frame is larger than the area it starts at the area's left or
// top edge and is cut to the area's width or height, so that its title bar and close
// button stay on the screen.
ScreenRect fit_inside(const ScreenRect& frame, const ScreenRect& area);

} // namespace platewise
