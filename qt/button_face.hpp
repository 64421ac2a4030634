#pragma once

// The labels of the About and data plate windows stand on an opaque background of the
// system's button-face colour and write in its button-text colour.

#include <QLabel>
#include <QPalette>

namespace platewise {

inline void paint_on_button_face(QLabel* label) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
}

} // namespace platewise
