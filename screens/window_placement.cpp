#include "screens/window_placement.hpp"

#include <algorithm>

namespace platewise {

namespace {

struct Span {
    int start;
    int length;
};

// One axis: the span moved the least that brings it inside the area's span, cut to it
// when it is longer.
Span fit_span(Span span, Span area) {
    if (span.length >= area.length)
        return area;
    return {std::clamp(span.start, area.start, area.start + area.length - span.length),
            span.length};
}

} // namespace

ScreenRect fit_inside(const ScreenRect& frame, const ScreenRect& area) {
    const Span across = fit_span({frame.left, frame.width}, {area.left, area.width});
    const Span down = fit_span({frame.top, frame.height}, {area.top, area.height});
    return {across.start, down.start, across.length, down.length};
}

} // namespace platewise
