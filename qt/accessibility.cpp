#include "qt/accessibility.hpp"

#include "qt/code_cell.hpp"
#include "qt/link_label.hpp"
#include "qt/result_announcer.hpp"
#include "qt/utf8_text.hpp"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLatin1StringView>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace platewise {

namespace {

constexpr std::array<std::pair<AccessibleRole, QAccessible::Role>, 8> qt_roles{{
    {AccessibleRole::window, QAccessible::Window},
    {AccessibleRole::dialog, QAccessible::Dialog},
    {AccessibleRole::static_text, QAccessible::StaticText},
    {AccessibleRole::editable_text, QAccessible::EditableText},
    {AccessibleRole::push_button, QAccessible::Button},
    {AccessibleRole::grouping, QAccessible::Grouping},
    {AccessibleRole::graphic, QAccessible::Graphic},
    {AccessibleRole::link, QAccessible::Link},
}};

// The role that Qt's own interface gives a widget of one of Qt's classes, found from the
// widget's class up through the classes it derives from.
constexpr std::array<std::pair<const char*, QAccessible::Role>, 6> own_roles{{
    {"QMainWindow", QAccessible::Window},
    {"QLineEdit", QAccessible::EditableText},
    {"QPushButton", QAccessible::Button},
    {"QGroupBox", QAccessible::Grouping},
    {"QLabel", QAccessible::StaticText},
    {"QWidget", QAccessible::Client},
}};

// The dynamic property that holds the role of a widget whose own interface says another.
constexpr const char* role_property = "platewiseAccessibleRole";

QAccessible::Role own_role(const QWidget* widget) {
    for (const QMetaObject* type = widget->metaObject(); type; type = type->superClass()) {
        for (const auto& [name, role] : own_roles) {
            if (QLatin1StringView(type->className()) == QLatin1StringView(name))
                return role;
        }
    }
    return QAccessible::NoRole;
}

// Static text named by the piece it shows, which is also its value and its text: screen
// readers that read text through the text interface (Orca over AT-SPI) read the piece, the
// rest its name or value. An empty cell has an empty name, never its frame's title (Qt's
// fallback for an unnamed widget in a group box): the line beside it names the field. The
// text cannot be selected and has no cursor.
class CodeCellAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    CodeCellAccessible(CodeCell* cell, QAccessible::Role role) : QAccessibleWidget(cell, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value || kind == QAccessible::Name)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }

    QRect characterRect(int offset) const override {
        const QString text = shown();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = widget()->fontMetrics();
        const QRect character(metrics.horizontalAdvance(text.left(offset)), 0,
                              metrics.horizontalAdvance(text.mid(offset, 1)), widget()->height());
        return character.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QString shown() const { return static_cast<const CodeCell*>(widget())->text(); }
};

// The dynamic property that holds a control's place in the order a screen reader walks its
// window.
constexpr const char* reading_place_property = "platewiseReadingPlace";

// The child widgets a screen reader walks, as Qt's own interfaces list them (no windows,
// menus or focus frames), the controls first in their reading order, then the rest in the
// order they were made. The widgets themselves keep their order, which is also the order
// they are drawn in.
QWidgetList children_in_reading_order(const QWidget* parent) {
    QWidgetList children;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) &&
            !qobject_cast<QFocusFrame*>(child))
            children << child;
    }
    const auto place = [](const QWidget* widget) {
        const QVariant value = widget->property(reading_place_property);
        return value.isValid() ? value.toInt() : std::numeric_limits<int>::max();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return children;
}

// A widget that holds controls, with its children in reading order. A frame is named by its
// title, as Qt's own interface of a group box names it.
class ReadingOrderAccessible : public QAccessibleWidget {
public:
    ReadingOrderAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children_in_reading_order(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = children_in_reading_order(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(
            children_in_reading_order(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget()))
                return QString(frame->title()).remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(kind);
    }
};

// Named by the address it shows unless it is given a name; pressing it is a click.
class LinkAccessible : public QAccessibleWidget {
public:
    LinkAccessible(LinkLabel* link, QAccessible::Role role) : QAccessibleWidget(link, role) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const LinkLabel*>(widget());
        if (kind == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->press();
    }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* announcer = qobject_cast<ResultAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    auto* widget = static_cast<QWidget*>(object);
    // The widgets that hold the controls: a frame, a client area of Qt's plain widget class.
    const QMetaObject* type = object->metaObject();
    if (type == &QGroupBox::staticMetaObject)
        return new ReadingOrderAccessible(widget, QAccessible::Grouping);
    const QVariant described = object->property(role_property);
    if (type == &QWidget::staticMetaObject && !described.isValid())
        return new ReadingOrderAccessible(widget, QAccessible::Client);
    if (!described.isValid())
        return nullptr;
    const auto role = static_cast<QAccessible::Role>(described.toInt());
    if (auto* cell = qobject_cast<CodeCell*>(widget))
        return new CodeCellAccessible(cell, role);
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(link, role);
    return new ReadingOrderAccessible(widget, role);
}

} // namespace

QAccessible::Role qt_accessible_role(AccessibleRole role) {
    for (const auto& [described, qt] : qt_roles) {
        if (described == role)
            return qt;
    }
    return QAccessible::NoRole;
}

std::optional<AccessibleRole> described_accessible_role(QAccessible::Role role) {
    for (const auto& [described, qt] : qt_roles) {
        if (qt == role)
            return described;
    }
    return std::nullopt;
}

void describe_to_screen_readers(QWidget* widget, const Accessible& accessible) {
    install_accessible_interfaces();
    if (const QAccessible::Role role = qt_accessible_role(accessible.role);
        role != own_role(widget)) {
        widget->setProperty(role_property, int(role));
    }
    if (!accessible.name.empty())
        widget->setAccessibleName(from_utf8(accessible.name));
    if (!accessible.description.empty())
        widget->setAccessibleDescription(from_utf8(accessible.description));
}

void set_reading_order(const std::vector<QWidget*>& controls) {
    for (std::size_t place = 0; place < controls.size(); ++place) {
        if (controls[place])
            controls[place]->setProperty(reading_place_property, int(place));
    }
}

void install_accessible_interfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

} // namespace platewise
