#pragma once

// Keeping a top-level window off the taskbar.

class QWidget;

namespace platewise {

// Asks the desktop to show no taskbar button for the window. Call it before the window
// is first shown. On X11 this sets the window's _NET_WM_STATE_SKIP_TASKBAR state, which
// Qt keeps when it maps the window; on other platforms it does nothing.
void keep_off_taskbar(QWidget* window);

} // namespace platewise
