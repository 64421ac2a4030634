#pragma once

// The frame of a top-level window as its window table gives it: which title-bar buttons it
// offers, whether it can be resized and whether it has a taskbar button.

#include "screens/window_style.hpp"

#include <QObject>
#include <QWidget>

namespace platewise {

// The window flags that ask the desktop for exactly the title-bar buttons of the frame:
// the close button always, minimize and maximize where the frame has them.
Qt::WindowFlags window_flags(const WindowFrame& frame);

// Gives a top-level window its frame: the flags above, a fixed size of `client_size` when
// the frame is not resizable, and no taskbar button when the frame has none. Call it
// before the window is first shown.
//
// On Wayland, where Qt would draw the title bar and offer minimize and maximize on every
// window, a window without those boxes has no Qt title bar: it draws its own (TitleBar).
//
// A window whose frame has no maximize box also refuses to be maximized or made full
// screen, whoever asks (the program, or the compositor's keys): on Wayland a maximized
// fixed-size window breaks the display protocol, which ends the program. There the window is
// also kept from being minimized when its frame has no minimize box, since nothing could
// bring it back.
void give_window_frame(QWidget* window, const WindowFrame& frame, const QSize& client_size);

// Takes the window back out of window states that its frame does not offer.
class RefusedWindowStates : public QObject {
    Q_OBJECT

public:
    RefusedWindowStates(QWidget* window, Qt::WindowStates refused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_window_handle();
    void take_back(Qt::WindowState state);
    void restore();

    QWidget* window_;
    const Qt::WindowStates refused_;
    bool watching_ = false;
    bool restoring_ = false;
};

} // namespace platewise
