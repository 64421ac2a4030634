/*
 * Registers a window class of the running module only once. When GetClassInfoExW finds the name
 * already registered, the function returns without registering it again.
 */
#include "win32/window_class.hpp"

#include "win32/system_error.hpp"

namespace platewise::win32 {

void register_window_class(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    if (GetClassInfoExW(instance, name, &window_class))
        return;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = background;
    window_class.lpszClassName = name;
    // The window class has no class or window extra bytes. The picture box keeps its bitmap in
    // GWLP_USERDATA, which every window has anyway.
    checked(RegisterClassExW(&window_class), "RegisterClassExW");
}

} // namespace platewise::win32
