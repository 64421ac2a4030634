// Placeholder for the Windows program: the main window, empty, with its title, icon and
// client size; closing it ends the program.

#include <windows.h>

#include "resource_ids.h"

namespace {

constexpr wchar_t window_class[] = L"PlatewiseMainWindow";
constexpr wchar_t window_title[] = L"Platewise (For 1990-1996 Cars)";
constexpr int client_width = 868;
constexpr int client_height = 379;

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW window_class_info{};
    window_class_info.cbSize = sizeof window_class_info;
    window_class_info.lpfnWndProc = window_procedure;
    window_class_info.hInstance = instance;
    window_class_info.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_JAPAN_FLAG));
    window_class_info.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    window_class_info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class_info.lpszClassName = window_class;
    RegisterClassExW(&window_class_info);

    RECT frame{0, 0, client_width, client_height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowExW(0, window_class, window_title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
