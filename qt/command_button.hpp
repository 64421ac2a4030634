#pragma once

// A command button as desktops have them: Space and Enter both press the focused button.
// (Qt's own push button takes Enter only as a dialog's default button, which the main
// window has none of: Enter in a text box presses nothing.)

#include <QPushButton>

namespace platewise {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platewise
