#pragma once

// The About window: the program's name, version, author and web address. A click on the
// address (Label4) opens it in the user's browser; the mouse pointer over it is the globe.
// Nothing else in the window does anything.

#include "win32/form.hpp"

namespace platewise::win32 {

inline constexpr wchar_t about_window_class[] = L"PlatewiseForm2";

class AboutWindow : public Form {
public:
    AboutWindow();

    // Builds the window in its initial state when it is not open; then brings it to the
    // front.
    void show();

protected:
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void build();
};

} // namespace platewise::win32
