#include "win32/hidden_owner.hpp"

#include "win32/system_error.hpp"

namespace platewise::win32 {

namespace {

constexpr wchar_t hidden_owner_class[] = L"PlatewiseHiddenOwner";

} // namespace

HiddenOwner::HiddenOwner() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExW(instance, hidden_owner_class, &existing)) {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = DefWindowProcW;
        window_class.hInstance = instance;
        window_class.lpszClassName = hidden_owner_class;
        checked(RegisterClassExW(&window_class), "RegisterClassExW");
    }
    window_ = checked(CreateWindowExW(0, hidden_owner_class, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, instance, nullptr),
                      "CreateWindowExW");
}

HiddenOwner::~HiddenOwner() {
    DestroyWindow(window_);
}

} // namespace platewise::win32
