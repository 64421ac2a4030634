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

protected:
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void build() override;
};

} // namespace platewise::win32
