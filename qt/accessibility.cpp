#include "qt/accessibility.hpp"

#include "qt/code_cell.hpp"
#include "qt/link_label.hpp"
#include "qt/utf8_text.hpp"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1StringView>
#include <QString>
#include <QWidget>

#include <array>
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
    const QVariant described = object->property(role_property);
    if (!described.isValid())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto role = static_cast<QAccessible::Role>(described.toInt());
    if (auto* cell = qobject_cast<CodeCell*>(widget))
        return new CodeCellAccessible(cell, role);
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(link, role);
    return new QAccessibleWidget(widget, role);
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

void install_accessible_interfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

} // namespace platewise
