#include "qt/accessibility.hpp"

#include "qt/about_window.hpp"
#include "qt/code_cell.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/link_label.hpp"
#include "qt/picture_box.hpp"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1StringView>
#include <QString>

namespace platewise {

namespace {

// Static text named by its field, with the piece it shows as its value and as its text:
// screen readers that read text through the text interface (Orca over AT-SPI) read the
// piece, the rest its value. The text cannot be selected and has no cursor.
class CodeCellAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CodeCellAccessible(CodeCell* cell)
        : QAccessibleWidget(cell, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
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

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const LinkLabel*>(widget());
        if (kind == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        if (kind == QAccessible::Value)
            return link->address().toString();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->open();
    }
};

bool is(const QString& key, const QMetaObject& type) {
    return key == QLatin1StringView(type.className());
}

QAccessibleInterface* describe(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (is(key, CodeCell::staticMetaObject))
        return new CodeCellAccessible(static_cast<CodeCell*>(widget));
    if (is(key, LinkLabel::staticMetaObject))
        return new LinkAccessible(static_cast<LinkLabel*>(widget));
    if (is(key, PictureBox::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (is(key, AboutWindow::staticMetaObject) || is(key, DataPlateWindow::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void install_accessible_interfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

void name_for_screen_readers(QWidget* widget,
                             std::span<const accessible_names::Description> descriptions) {
    for (const accessible_names::Description& entry : descriptions) {
        if (widget->objectName() == QLatin1StringView(entry.control)) {
            widget->setAccessibleName(QString::fromUtf8(entry.name));
            widget->setAccessibleDescription(QString::fromUtf8(entry.description));
            return;
        }
    }
}

} // namespace platewise
