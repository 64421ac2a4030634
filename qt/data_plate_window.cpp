#include "qt/data_plate_window.hpp"

#include "qt/accessibility.hpp"
#include "qt/button_face.hpp"
#include "qt/design_font.hpp"
#include "qt/picture_box.hpp"
#include "qt/program_resource.hpp"
#include "qt/twips.hpp"
#include "qt/window_frame.hpp"
#include "qt/window_placement.hpp"
#include "screens/data_plate_window_layout.hpp"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace platewise {

namespace layout = data_plate_window_layout;

namespace {

// The photograph is decoded anew for every box: QPixmap's own loading would hand back
// the copy it cached the last time the window was built.
PictureBox* make_picture_box(QWidget* parent, const layout::PictureBox& box) {
    auto* picture = new PictureBox(parent);
    picture->setObjectName(QString::fromUtf8(box.name));
    name_for_screen_readers(picture, accessible_names::photographs);
    picture->set_picture(QPixmap::fromImage(QImage(resource_path(box.picture))));
    picture->move(twips::point(box.left, box.top));
    return picture;
}

QLabel* make_label(QWidget* parent, const layout::Label& entry) {
    auto* label = new QLabel(QString::fromUtf8(entry.caption), parent);
    label->setObjectName(QString::fromUtf8(entry.name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(design_font(layout::label_font));
    paint_on_button_face(label);
    label->setGeometry(twips::rect(entry.left, entry.top, entry.width, entry.height));
    return label;
}

} // namespace

DataPlateWindow::DataPlateWindow(QWidget* parent) : QWidget(parent) {
    install_accessible_interfaces();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString::fromUtf8(layout::title));
    setWindowIcon(window_icon(layout::icon));
    paint_on_button_face(this);

    make_picture_box(this, layout::engine_bay);
    make_picture_box(this, layout::close_up);
    for (const layout::Label& entry : layout::labels)
        make_label(this, entry);

    // The geometry of a window is that of its client area; the frame lies outside it.
    // Children reaching past the client area are cut off at its edges.
    const QSize client = twips::size(layout::client_width, layout::client_height);
    give_window_frame(this, layout::frame, client);
    open_at_design_place(
        this,
        QRect(twips::point(layout::client_left_on_screen, layout::client_top_on_screen), client));
}

} // namespace platewise
