#pragma once

// A code cell: the light orange box that shows one piece of a typed code, in the window
// font, at the top left, without a border.
//
// Only the lookups write a cell (through DescribedControls, screens/lookups.hpp), so that a
// VIN cell's change hook runs for every write that changes it; everyone else can only read
// what the cell shows.
//
// The background is the one its palette gives it (a fixed light orange). The text takes the
// desktop's text colour when it reads on it, black or white otherwise
// (screens/readable_text.hpp). A piece in a right-to-left script stands at the left like
// any other.

#include <QString>
#include <QWidget>

namespace platewise {

class DescribedControls;

class CodeCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit CodeCell(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class DescribedControls;
    void set_text(const QString& text);

    // The colour the text is drawn in with the cell's current palette.
    QColor text_colour() const;

    QString text_;
};

} // namespace platewise
