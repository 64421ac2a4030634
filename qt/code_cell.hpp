#pragma once

// A code cell: the light orange box that shows one piece of a typed code, in the window
// font, at the top left, without a border.
//
// Only the main window writes a cell, and only through the lookups (screens/lookups.hpp),
// so that a VIN cell's change hook runs for every write that changes it; everyone else
// can only read what the cell shows.
//
// The background is a fixed light orange. The text takes the desktop's text colour when
// it reads on it, black or white otherwise (screens/readable_text.hpp). A piece in a
// right-to-left script stands at the left like any other.

#include <QString>
#include <QWidget>

namespace platewise {

class MainWindow;

class CodeCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    // `field` names what the cell shows, such as "Manufacturer", for screen readers.
    explicit CodeCell(const QString& field, QWidget* parent = nullptr);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MainWindow;
    void set_text(const QString& text);

    // The colour the text is drawn in with the cell's current palette.
    QColor text_colour() const;

    QString text_;
};

} // namespace platewise
