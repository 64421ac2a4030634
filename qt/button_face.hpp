#pragma once

// The labels of the About and data plate windows stand on an opaque background of the
// system's button-face colour and write in its button-text colour; the two windows
// themselves stand on the button face too. They take the roles, not the colours of the
// moment, so that they follow the desktop when it changes its colours.

#include <QPalette>
#include <QWidget>

namespace platewise {

inline void paint_on_button_face(QWidget* widget) {
    widget->setBackgroundRole(QPalette::Button);
    widget->setForegroundRole(QPalette::ButtonText);
    widget->setAutoFillBackground(true);
}

} // namespace platewise
