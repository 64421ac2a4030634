/*
 * Runs the thread's message loop and filters each message before it is dispatched. Once a run-time
 * error has been reported, keyboard, mouse and timer messages are dropped. Ctrl+C or Ctrl+Insert
 * is first offered to the message's top-level window as copy_keys_message. After that,
 * IsDialogMessageW gives Tab, Enter and the arrow keys their dialog meaning in that window.
 */
#include "win32/message_loop.hpp"

#include "win32/run_time_error.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

namespace {

// The user's keys and mouse, and timers: what a program that is ending no longer handles.
bool is_input(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_TIMER;
}

} // namespace

bool is_copy_keys(const MSG& message) {
    const auto is_down = [](int key) {
        // The high bit of GetKeyState is set while the key is down, as of when the message was
        // posted.
        return (GetKeyState(key) & 0x8000) != 0;
    };
    return message.message == WM_KEYDOWN &&
           (message.wParam == 'C' || message.wParam == VK_INSERT) && is_down(VK_CONTROL) &&
           !is_down(VK_MENU);
}

bool handle_window_keys(MSG& message) {
    // GA_ROOT means a child control's keys are handled by the window that contains it. Thread
    // messages, which have no window, skip this handling.
    const HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (!window)
        return false;
    if (is_copy_keys(message) && SendMessageW(window, copy_keys_message, 0, 0))
        return true;
    return IsDialogMessageW(window, &message);
}

int run_message_loop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (ending_after_run_time_error() && is_input(message.message))
            continue;
        if (handle_window_keys(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // This is the WM_QUIT wParam: 0 from WM_DESTROY, or run_time_error_exit_status after a
    // reported error.
    return static_cast<int>(message.wParam);
}

} // namespace platewise::win32
