#include "qt/described_window.hpp"

#include "qt/title_bar.hpp"
#include "qt/window_builder.hpp"

#include <QVBoxLayout>

namespace platewise {

DescribedWindow::DescribedWindow(const WindowDescription& description, QWidget* parent)
    : QWidget(parent) {
    set_up_window(this, description);
    // The controls stand on the window itself; on a client area of their own where the
    // window can be made smaller than that (which then scrolls), or where the program draws
    // the title bar above them.
    const bool own_title_bar = needs_own_title_bar(description.frame);
    if (!description.frame.resizable && !own_title_bar) {
        controls_ = std::make_unique<DescribedControls>(description, this);
        frame_and_place_window(this, description);
        return;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int title_bar_height = 0;
    if (own_title_bar) {
        title_bar_height = TitleBar::height_in(this);
        layout->addWidget(new TitleBar(this));
    }
    auto* client = new QWidget;
    layout->addWidget(scrolled_when_smaller(client, description));
    controls_ = std::make_unique<DescribedControls>(description, client);
    frame_and_place_window(this, description, title_bar_height);
}

DescribedWindow::~DescribedWindow() = default;

} // namespace platewise
