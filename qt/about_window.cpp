#include "qt/about_window.hpp"

#include "qt/accessibility.hpp"
#include "qt/button_face.hpp"
#include "qt/design_font.hpp"
#include "qt/link_label.hpp"
#include "qt/program_resource.hpp"
#include "qt/twips.hpp"
#include "qt/window_frame.hpp"
#include "qt/window_placement.hpp"
#include "screens/about_window_layout.hpp"

#include <QIcon>
#include <QLabel>
#include <QUrl>

#include <string_view>

namespace platewise {

namespace layout = about_window_layout;

static_assert(std::string_view(website).starts_with("https://") ||
                  std::string_view(website).starts_with("http://"),
              "PLATEWISE_WEBSITE must be an http or https address");

QString AboutWindow::website() {
    return QString::fromUtf8(platewise::website);
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    install_accessible_interfaces();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8(layout::title));
    setWindowIcon(window_icon(layout::icon));
    setFont(design_font(layout::font));
    paint_on_button_face(this);

    for (const layout::Label& entry : layout::labels) {
        QLabel* label = nullptr;
        if (std::string_view(entry.name) == layout::link_label) {
            label = new LinkLabel(QUrl(website()),
                                  pointer_from_icon(resource_path(layout::link_pointer)), this);
        } else {
            label = new QLabel(this);
        }
        label->setText(QString::fromUtf8(entry.caption));
        label->setObjectName(QString::fromUtf8(entry.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        paint_on_button_face(label);
        label->setGeometry(twips::rect(entry.left, entry.top, entry.width, entry.height));
    }

    // The geometry of a window is that of its client area; the frame lies outside it.
    const QSize client = twips::size(layout::client_width, layout::client_height);
    give_window_frame(this, layout::frame, client);
    open_at_design_place(
        this,
        QRect(twips::point(layout::client_left_on_screen, layout::client_top_on_screen), client));
}

} // namespace platewise
