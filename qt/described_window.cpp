#include "qt/described_window.hpp"

#include "qt/title_bar.hpp"
#include "qt/twips.hpp"
#include "qt/window_builder.hpp"

namespace platewise {

DescribedWindow::DescribedWindow(const WindowDescription& description, QWidget* parent)
    : QWidget(parent) {
    set_up_window(this, description);
    // The controls stand on the window itself, or below the title bar where the program
    // draws that.
    QWidget* client = this;
    int title_bar_height = 0;
    if (needs_own_title_bar(description.frame)) {
        const QSize client_size = twips::size(description.client.width, description.client.height);
        title_bar_height = TitleBar::height_in(this);
        new TitleBar(this);
        client = new QWidget(this);
        client->setGeometry(QRect(QPoint(0, title_bar_height), client_size));
    }
    controls_ = std::make_unique<DescribedControls>(description, client);
    frame_and_place_window(this, description, title_bar_height);
}

DescribedWindow::~DescribedWindow() = default;

} // namespace platewise
