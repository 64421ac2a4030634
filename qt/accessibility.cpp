#include "qt/accessibility.hpp"

#include "qt/about_window.hpp"
#include "qt/code_cell.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/link_label.hpp"
#include "qt/picture_box.hpp"

#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QString>

namespace platewise {

namespace {

class CodeCellAccessible : public QAccessibleWidget {
public:
    explicit CodeCellAccessible(CodeCell* cell)
        : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return static_cast<const CodeCell*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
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
