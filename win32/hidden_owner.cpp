/*
 * Registers a window class that uses DefWindowProcW and creates one zero-sized popup window of it;
 * nothing here shows that window, and the destructor destroys it.
 */
#include "win32/hidden_owner.hpp"

#include "win32/system_error.hpp"
#include "win32/window_class.hpp"

namespace platewise::win32 {

namespace {

constexpr wchar_t hidden_owner_class[] = L"PlatewiseHiddenOwner";

} // namespace

HiddenOwner::HiddenOwner() {
    register_window_class(hidden_owner_class, DefWindowProcW);
    // The parent is null, so this window is itself top-level and unowned.
    window_ = checked(CreateWindowExW(0, hidden_owner_class, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr),
                      "CreateWindowExW");
}

HiddenOwner::~HiddenOwner() {
    DestroyWindow(window_);
}

} // namespace platewise::win32
