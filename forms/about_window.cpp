/*
 * Builds the About window from its layout table: a top-level window with only a title bar, system
 * menu and close button, then one plain-text, top-left, unwrapped label per table row, made in
 * table order. A row with null text becomes a LinkLabel that shows and opens the build-set website
 * under a globe pointer. Every position is written in twips and converted to pixels on the way in.
 */
#include "forms/about_window.hpp"

#include "forms/about_window_layout.hpp"
#include "forms/button_face.hpp"
#include "forms/design_font.hpp"
#include "forms/link_label.hpp"
#include "forms/twips.hpp"

#include <QIcon>
#include <QLabel>
#include <QUrl>

#include <string_view>

#ifndef PLATEWISE_WEBSITE
#error "PLATEWISE_WEBSITE must be defined by the build"
#endif

namespace platewise {

namespace layout = about_window_layout;

namespace {

constexpr std::string_view website_address = PLATEWISE_WEBSITE;
static_assert(website_address.starts_with("https://") || website_address.starts_with("http://"),
              "PLATEWISE_WEBSITE must be an http or https address");

} // namespace

QString AboutWindow::website() {
    return QString::fromUtf8(website_address);
}

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8(layout::title));
    setWindowIcon(QIcon(QString::fromUtf8(layout::icon)));
    setFont(design_font(layout::font_points));

    for (const layout::Label& entry : layout::labels) {
        QLabel* label = nullptr;
        if (entry.text) {
            label = new QLabel(QString::fromUtf8(entry.text), this);
        } else {
            label = new LinkLabel(QUrl(website()),
                                  pointer_from_icon(QString::fromUtf8(layout::link_pointer)), this);
            label->setText(website());
        }
        label->setObjectName(QString::fromUtf8(entry.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        paint_on_button_face(label);
        // twips::rect divides by 15, so Label1 at 405,405 sized 3975 by 240 twips lands at 27,27
        // sized 265 by 16 pixels.
        label->setGeometry(twips::rect(entry.left, entry.top, entry.width, entry.height));
    }

    // The geometry of a window is that of its client area; the frame lies outside it.
    setGeometry(QRect(twips::point(layout::client_left_on_screen, layout::client_top_on_screen),
                      twips::size(layout::client_width, layout::client_height)));
}

} // namespace platewise
