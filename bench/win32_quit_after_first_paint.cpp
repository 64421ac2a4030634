// For the Windows start-up benchmark: linked into a copy of a Windows program, it ends the
// program right after its first window has been painted, with all its controls, so that a
// whole-process timing covers start-up up to the first picture on screen. The program's own
// code stays as it is: the hooks go in before wWinMain runs, from a static object.

#include <windows.h>

namespace {

HHOOK get_message_hook = nullptr;
HHOOK sent_message_hook = nullptr;
bool quitting = false;

// Paints whatever is still waiting to be painted in the window and its controls, then ends
// the message loop.
void quit_after_painting(HWND painted) {
    if (quitting || painted == nullptr)
        return;
    quitting = true;
    RedrawWindow(GetAncestor(painted, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    PostQuitMessage(0);
}

// A WM_PAINT taken from the queue, before it is dispatched.
LRESULT CALLBACK on_get_message(int code, WPARAM removed, LPARAM message) {
    const MSG* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_PAINT)
        quit_after_painting(msg->hwnd);
    return CallNextHookEx(get_message_hook, code, removed, message);
}

// A WM_PAINT sent by UpdateWindow, after the window procedure has painted.
LRESULT CALLBACK on_sent_message(int code, WPARAM sender, LPARAM message) {
    const CWPRETSTRUCT* msg = reinterpret_cast<const CWPRETSTRUCT*>(message);
    if (code == HC_ACTION && msg->message == WM_PAINT)
        quit_after_painting(msg->hwnd);
    return CallNextHookEx(sent_message_hook, code, sender, message);
}

struct InstallHooks {
    InstallHooks() {
        get_message_hook =
            SetWindowsHookExW(WH_GETMESSAGE, on_get_message, nullptr, GetCurrentThreadId());
        sent_message_hook =
            SetWindowsHookExW(WH_CALLWNDPROCRET, on_sent_message, nullptr, GetCurrentThreadId());
    }
} install_hooks;

} // namespace
