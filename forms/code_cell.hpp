#pragma once

// A code cell: the light orange label that shows one piece of a typed code.
//
// Writes go through write(), which runs the cell's change hook at once, inside the
// write, whenever the new text differs from the current one (compared exactly, letter
// case included). Writing the text the cell already shows runs nothing.

#include <QLabel>
#include <QString>

#include <functional>

namespace platewise {

class CodeCell : public QLabel {
public:
    explicit CodeCell(QWidget* parent = nullptr);

    void write(const QString& text);
    void set_change_hook(std::function<void()> hook);

    static const QColor background;

private:
    std::function<void()> change_hook_;
};

} // namespace platewise
