#pragma once

// A code cell: the light orange label that shows one piece of a typed code. The lookups
// write it (screens/lookups.hpp), which runs a VIN cell's change hook.

#include <QLabel>

namespace platewise {

class CodeCell : public QLabel {
public:
    explicit CodeCell(QWidget* parent = nullptr);

    static const QColor background;
};

} // namespace platewise
