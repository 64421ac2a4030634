#include "qt/described_window.hpp"

#include "qt/window_builder.hpp"

namespace platewise {

DescribedWindow::DescribedWindow(const WindowDescription& description, QWidget* parent)
    : QWidget(parent) {
    set_up_window(this, description);
    controls_ = std::make_unique<DescribedControls>(description, this);
    frame_and_place_window(this, description);
}

DescribedWindow::~DescribedWindow() = default;

} // namespace platewise
