#pragma once

// One secondary window for the whole run of the program.
//
// The holder exists from its first use; the window itself is built in its initial state
// each time it is shown after having been closed. It is shown modeless and without an
// owner, and showing it while it is open brings that same window back: restored when it
// was minimized, in front and active.
// Closing a holder whose window is not open does nothing and shows nothing.

#include <QPointer>
#include <QWidget>

namespace platewise {

template <class Window>
class SecondaryWindow {
public:
    SecondaryWindow() = default;
    SecondaryWindow(const SecondaryWindow&) = delete;
    SecondaryWindow& operator=(const SecondaryWindow&) = delete;
    ~SecondaryWindow() { delete window_.data(); }

    void show() {
        // A closed window waits for its deferred deletion; it is never shown again.
        if (window_ && window_->isHidden())
            delete window_.data();
        if (!window_) {
            window_ = new Window;
            window_->setAttribute(Qt::WA_DeleteOnClose);
        }
        if (window_->isMinimized())
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

    void close() {
        if (window_)
            window_->close();
    }

    // The open window, or null while it is closed.
    Window* window() const { return window_ && !window_->isHidden() ? window_.data() : nullptr; }

private:
    QPointer<Window> window_;
};

} // namespace platewise
