#include "qt/window_builder.hpp"

#include "qt/accessibility.hpp"
#include "qt/button_face.hpp"
#include "qt/client_scroll_area.hpp"
#include "qt/code_cell.hpp"
#include "qt/command_button.hpp"
#include "qt/copy_key.hpp"
#include "qt/design_font.hpp"
#include "qt/link_label.hpp"
#include "qt/picture_box.hpp"
#include "qt/program_resource.hpp"
#include "qt/twips.hpp"
#include "qt/utf8_text.hpp"
#include "qt/window_frame.hpp"
#include "qt/window_placement.hpp"
#include "screens/main_window_description.hpp"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace platewise {

namespace {

constexpr std::array<std::pair<TextAlignment, Qt::Alignment>, 1> alignments{{
    {TextAlignment::left, Qt::AlignLeft | Qt::AlignTop},
}};

Qt::Alignment qt_alignment(TextAlignment alignment) {
    for (const auto& [described, qt] : alignments) {
        if (described == alignment)
            return qt;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void show_text(QLabel* label, const ControlDescription& control) {
    label->setTextFormat(Qt::PlainText);
    label->setText(from_utf8(control.caption));
    label->setAlignment(qt_alignment(control.alignment));
    label->setWordWrap(control.word_wrap);
}

// Runs the control's command when `pressed` is emitted; a control without one does nothing.
template <class Widget, class Signal>
void route_presses(Widget* widget, Signal pressed, const ControlDescription& control,
                   const ControlPress& press) {
    if (control.command == ControlCommand::none)
        return;
    const ControlCommand command = control.command;
    QObject::connect(widget, pressed, widget, [press, command] { press(command); });
}

// A widget just made for the control. What screen readers are told of it comes first:
// Qt tells them of every caption set, and they keep what they learn then.
template <class Widget>
Widget* made_for(const ControlDescription& control, Widget* widget) {
    describe_to_screen_readers(widget, control.accessible);
    return widget;
}

// One maker for each kind of control: the widget and what only that kind has.
using Maker = QWidget* (*)(QWidget* parent, const ControlDescription& control,
                           const ControlPress& press);

QWidget* make_label(QWidget* parent, const ControlDescription& control, const ControlPress&) {
    auto* label = made_for(control, new QLabel(parent));
    show_text(label, control);
    return label;
}

QWidget* make_code_cell(QWidget* parent, const ControlDescription& control, const ControlPress&) {
    return made_for(control, new CodeCell(from_utf8(control.caption), parent));
}

QWidget* make_text_box(QWidget* parent, const ControlDescription& control, const ControlPress&) {
    auto* box = made_for(control, new QLineEdit(parent));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(from_utf8(control.caption));
    return box;
}

QWidget* make_command_button(QWidget* parent, const ControlDescription& control,
                             const ControlPress& press) {
    auto* button = made_for(control, new CommandButton(parent));
    button->setText(from_utf8(control.caption));
    route_presses(button, &QPushButton::clicked, control, press);
    return button;
}

QWidget* make_frame(QWidget* parent, const ControlDescription& control, const ControlPress&) {
    auto* frame = made_for(control, new QGroupBox(parent));
    frame->setTitle(from_utf8(control.caption));
    return frame;
}

// The photograph is decoded anew for every box: QPixmap's own loading would hand back the
// copy it cached the last time the window was built.
QWidget* make_picture(QWidget* parent, const ControlDescription& control, const ControlPress&) {
    auto* picture = made_for(control, new PictureBox(parent));
    if (control.resource)
        picture->set_picture(QPixmap::fromImage(QImage(resource_path(*control.resource))));
    return picture;
}

QWidget* make_link(QWidget* parent, const ControlDescription& control, const ControlPress& press) {
    const QCursor pointer =
        control.resource ? pointer_from_icon(resource_path(*control.resource)) : QCursor();
    auto* link = made_for(control, new LinkLabel(pointer, control.focus_mark, parent));
    show_text(link, control);
    route_presses(link, &LinkLabel::pressed, control, press);
    return link;
}

struct KindMaker {
    ControlKind kind;
    Maker make;
    // How a control of the kind takes the focus when it is a tab stop.
    Qt::FocusPolicy tab_stop_focus;
};

constexpr std::array<KindMaker, 9> makers{{
    {ControlKind::label, make_label, Qt::TabFocus},
    {ControlKind::code_cell, make_code_cell, Qt::TabFocus},
    {ControlKind::description_line, make_label, Qt::TabFocus},
    {ControlKind::legend_marker, make_label, Qt::TabFocus},
    {ControlKind::text_box, make_text_box, Qt::StrongFocus},
    {ControlKind::command_button, make_command_button, Qt::StrongFocus},
    {ControlKind::frame, make_frame, Qt::TabFocus},
    {ControlKind::picture, make_picture, Qt::StrongFocus},
    {ControlKind::link, make_link, Qt::TabFocus},
}};

const KindMaker& maker_of(ControlKind kind) {
    for (const KindMaker& maker : makers) {
        if (maker.kind == kind)
            return maker;
    }
    return makers.front();
}

// The colours of a control or a window; the desktop's own need nothing.
void give_colours(QWidget* widget, ControlColours colours) {
    switch (colours) {
    case ControlColours::standard:
        break;
    case ControlColours::button_face:
        paint_on_button_face(widget);
        break;
    case ControlColours::code_cell: {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, to_qcolor(main_window::code_cell_background));
        widget->setPalette(palette);
        break;
    }
    }
}

// A right click on the control, or on a control inside it that has no menu of its own, offers
// the control's menu; choosing an entry runs its command.
void give_context_menu(QWidget* widget, const ControlDescription& control,
                       const ControlPress& press) {
    if (control.context_menu.empty())
        return;
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const ContextMenuEntry& entry : control.context_menu) {
        auto* action = new QAction(from_utf8(entry.caption), widget);
        const ControlCommand command = entry.command;
        QObject::connect(action, &QAction::triggered, widget, [press, command] { press(command); });
        widget->addAction(action);
    }
}

// Tab runs through the tab stops in the order of their tab indexes (the order in which
// they are made where two have the same), and the first of them has the focus.
void set_tab_order(const WindowDescription& description, const std::vector<QWidget*>& widgets) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (description.controls[i].tab_stop)
            stops.emplace_back(description.controls[i].tab_index, widgets[i]);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    if (!stops.empty())
        stops.front().second->setFocus();
}

} // namespace

void set_up_window(QWidget* window, const WindowDescription& description) {
    describe_to_screen_readers(window, {description.role, {}, {}});
    window->setObjectName(from_utf8(description.name));
    window->setWindowTitle(from_utf8(description.title));
    window->setWindowIcon(window_icon(description.icon));
    window->setFont(design_font(description.font));
    give_colours(window, description.background);
}

std::vector<QWidget*> build_controls(QWidget* client, const WindowDescription& description,
                                     const ControlPress& press) {
    std::vector<QWidget*> widgets;
    widgets.reserve(description.controls.size());
    for (const ControlDescription& control : description.controls) {
        // A frame is made before the controls inside it.
        QWidget* parent = client;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            if (!control.parent.empty() && description.controls[i].name == control.parent)
                parent = widgets[i];
        }
        const KindMaker& kind = maker_of(control.kind);
        QWidget* widget = kind.make(parent, control, press);
        widget->setObjectName(from_utf8(control.name));
        widget->setGeometry(
            twips::rect(control.box.left, control.box.top, control.box.width, control.box.height));
        widget->setFont(design_font(control.font));
        give_colours(widget, control.colours);
        widget->setFocusPolicy(control.tab_stop ? kind.tab_stop_focus : Qt::NoFocus);
        give_context_menu(widget, control, press);
        widgets.push_back(widget);
    }
    set_tab_order(description, widgets);
    new CopyKey(description, widgets, press, client);
    return widgets;
}

QWidget* scrolled_when_smaller(QWidget* client, const WindowDescription& description) {
    const TwipsBox& place = description.client;
    client->setFixedSize(twips::size(place.width, place.height));
    if (!description.frame.resizable)
        return client;
    return new ClientScrollArea(client);
}

void build_menu_bar(QMenuBar* bar, const WindowDescription& description, const MenuChoice& choose) {
    const auto route = [bar, &choose](QAction* action, MenuCommand command) {
        QObject::connect(action, &QAction::triggered, bar, [choose, command] { choose(command); });
    };
    for (const MenuTitle& title : description.menu_bar) {
        const QString title_caption = QString::fromUtf8(title.title.caption);
        if (title.items.empty()) {
            // A title without a menu is a command on the bar itself.
            QAction* action = bar->addAction(title_caption);
            action->setObjectName(QString::fromUtf8(title.title.name));
            route(action, title.title.command);
            continue;
        }
        QMenu* menu = bar->addMenu(title_caption);
        menu->setObjectName(QString::fromUtf8(title.title.name));
        // A menu is a window of its own and takes the desktop's menu font unless told:
        // it writes in the program's font, as the bar does.
        menu->setFont(bar->font());
        for (const MenuEntry& item : title.items) {
            QAction* action = item.separator ? menu->addSeparator()
                                             : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            route(action, item.command);
        }
    }
}

void frame_and_place_window(QWidget* window, const WindowDescription& description,
                            int top_bar_height) {
    // The geometry of a window is that of its client area (and the bar above it); the frame
    // lies outside it. Children reaching past the client area are cut off at its edges.
    const TwipsBox& place = description.client;
    const QSize client = twips::size(place.width, place.height);
    const QSize with_bar = client + QSize(0, top_bar_height);
    give_window_frame(window, description.frame, with_bar);
    open_at_design_place(
        window, QRect(twips::point(place.left, place.top) - QPoint(0, top_bar_height), with_bar));
}

} // namespace platewise
