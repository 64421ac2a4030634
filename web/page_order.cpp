/*
 * Derives a window's document order, side-by-side columns, narrow-screen flow places and rows, and
 * stacking places from the description alone. Controls are gathered by parent name. The document
 * order refills only the tab-stop slots. Columns and rows both come from one clustering helper
 * that joins boxes through a pairwise overlap test and orders clusters by their least start.
 * Places and rows are counted within a control's flow group. Controls are compared by address, so
 * each control passed in must be an element of the window's own controls.
 */
#include "web/page_order.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace platewise::web {

namespace {

// Keeps description order; an empty parent picks the controls whose parent is empty, the client
// area's.
std::vector<const ControlDescription*> children_of(const WindowDescription& window,
                                                   std::string_view parent) {
    std::vector<const ControlDescription*> children;
    for (const ControlDescription& control : window.controls) {
        if (control.parent == parent)
            children.push_back(&control);
    }
    return children;
}

// Stretches are half-open, so boxes that only touch do not share: starts 0 and 100 with lengths
// 100 and 50 give 0 < 150 but 100 < 100 is false.
bool share_stretch(int a_start, int a_length, int b_start, int b_length) {
    return a_start < b_start + b_length && b_start < a_start + a_length;
}

// Groups the controls into clusters of boxes that share some stretch along one axis,
// directly or through others; clusters ordered by where they start.
template <class Overlap, class Start>
std::vector<std::vector<const ControlDescription*>>
clusters(std::vector<const ControlDescription*> controls, Overlap overlap, Start start) {
    // Union-find over indexes: each starts as its own group, and every overlapping pair links j's
    // root under i's. A chain such as Left, Bridge, Right thus ends in one group though Left and
    // Right never overlap.
    const std::size_t n = controls.size();
    std::vector<std::size_t> group(n);
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&group](std::size_t i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (overlap(controls[i]->box, controls[j]->box))
                group[root(j)] = root(i);
        }
    }
    // Clusters are made in order of their first member, and members keep input order; the stable
    // sort by least start keeps that order where starts tie.
    std::vector<std::vector<const ControlDescription*>> result;
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = root(i);
        const auto found = std::find(roots.begin(), roots.end(), r);
        if (found == roots.end()) {
            roots.push_back(r);
            result.push_back({controls[i]});
        } else {
            result[static_cast<std::size_t>(found - roots.begin())].push_back(controls[i]);
        }
    }
    const auto cluster_start = [&start](const std::vector<const ControlDescription*>& cluster) {
        int least = start(cluster.front()->box);
        for (const ControlDescription* control : cluster)
            least = std::min(least, start(control->box));
        return least;
    };
    std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
        return cluster_start(a) < cluster_start(b);
    });
    return result;
}

bool share_columns(const TwipsBox& a, const TwipsBox& b) {
    return share_stretch(a.left, a.width, b.left, b.width);
}

// One box's middle lies within the other's height: a "*" that reaches a little into the next
// row still stands in its own.
bool share_rows(const TwipsBox& a, const TwipsBox& b) {
    // Integer middle: top 100 and height 50 give 125, which lies within a box from 100 to 150 but
    // not within one starting at 126.
    const auto middle_within = [](const TwipsBox& x, const TwipsBox& y) {
        const int middle = x.top + x.height / 2;
        return middle >= y.top && middle < y.top + y.height;
    };
    return middle_within(a, b) || middle_within(b, a);
}

int left_of(const TwipsBox& box) {
    return box.left;
}

int top_of(const TwipsBox& box) {
    return box.top;
}

// The controls that flow together with the control on a narrow screen: its column's, or its
// frame's.
std::vector<const ControlDescription*> flow_group(const WindowDescription& window,
                                                  const ControlDescription& control) {
    // A control inside a frame flows with its frame's controls; only client-area controls use the
    // columns.
    if (!control.parent.empty())
        return children_of(window, control.parent);
    for (auto& column : side_by_side_columns(window)) {
        if (std::find(column.begin(), column.end(), &control) != column.end())
            return column;
    }
    return {&control};
}

} // namespace

std::vector<const ControlDescription*> document_order(const WindowDescription& window,
                                                      std::string_view parent) {
    std::vector<const ControlDescription*> order = children_of(window, parent);
    std::vector<const ControlDescription*> tab_stops;
    for (const ControlDescription* control : order) {
        if (control->tab_stop)
            tab_stops.push_back(control);
    }
    // The sort is stable, so equal tab indexes keep description order. The sorted stops are then
    // written back into exactly the slots tab stops held, and every other control keeps its place.
    std::stable_sort(tab_stops.begin(), tab_stops.end(),
                     [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
    auto next_stop = tab_stops.begin();
    for (const ControlDescription*& control : order) {
        if (control->tab_stop)
            control = *next_stop++;
    }
    return order;
}

std::vector<std::vector<const ControlDescription*>>
side_by_side_columns(const WindowDescription& window) {
    // Columns come out left to right by their leftmost box, and each is then resorted by position
    // in the client area's document order.
    auto columns = clusters(children_of(window, {}), share_columns, left_of);
    const std::vector<const ControlDescription*> order = document_order(window, {});
    for (auto& column : columns) {
        std::stable_sort(column.begin(), column.end(), [&order](const auto* a, const auto* b) {
            return std::find(order.begin(), order.end(), a) <
                   std::find(order.begin(), order.end(), b);
        });
    }
    return columns;
}

int flow_place(const WindowDescription& window, const ControlDescription& control) {
    std::vector<const ControlDescription*> group = flow_group(window, control);
    // Top first, then left: of two controls at the same top, the left one gets the lower place.
    std::stable_sort(group.begin(), group.end(), [](const auto* a, const auto* b) {
        if (a->box.top != b->box.top)
            return a->box.top < b->box.top;
        return a->box.left < b->box.left;
    });
    return static_cast<int>(std::find(group.begin(), group.end(), &control) - group.begin()) + 1;
}

int flow_row(const WindowDescription& window, const ControlDescription& control) {
    // Rows are numbered from the topmost cluster; a control found in no row gets 1.
    const auto rows = clusters(flow_group(window, control), share_rows, top_of);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (std::find(rows[row].begin(), rows[row].end(), &control) != rows[row].end())
            return static_cast<int>(row) + 1;
    }
    return 1;
}

int stacking_place(const WindowDescription& window, const ControlDescription& control) {
    // The address difference counts only for an element of window.controls itself, not for a copy.
    return static_cast<int>(&control - window.controls.data());
}

} // namespace platewise::web
