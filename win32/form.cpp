#include "win32/form.hpp"

#include "screens/twips.hpp"
#include "screens/window_placement.hpp"
#include "win32/control_ids.hpp"
#include "win32/program_resource.hpp"
#include "win32/run_time_error.hpp"
#include "win32/system_error.hpp"
#include "win32/text_conversion.hpp"
#include "win32/window_class.hpp"

#include <cmath>
#include <cstring>
#include <string>

namespace platewise::win32 {

DWORD window_style(const WindowFrame& frame) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (frame.resizable)
        style |= WS_THICKFRAME;
    if (frame.minimize_box)
        style |= WS_MINIMIZEBOX;
    if (frame.maximize_box)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD window_ex_style(const WindowFrame& frame) {
    return frame.resizable ? 0 : WS_EX_DLGMODALFRAME;
}

int font_height(const DesignFont& font, UINT dpi) {
    return -static_cast<int>(std::lround(font.points * dpi / 72.0));
}

Form::Form(const FormDefinition& definition) : definition_(definition) {}

Form::~Form() {
    // No run-time error from a destructor: a window that cannot be destroyed goes with the
    // program.
    if (window_)
        DestroyWindow(window_);
    release_fonts();
}

void Form::bring_to_front() {
    if (!window_)
        return;
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

void Form::open() {
    if (!is_open())
        build();
    bring_to_front();
}

void Form::build() {}

void Form::close() {
    if (window_)
        checked(DestroyWindow(window_), "DestroyWindow");
}

void Form::create_window(HWND owner, HMENU menu) {
    register_window_class(definition_.window_class, window_procedure,
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const std::wstring title = to_wide(definition_.title);
    checked(CreateWindowExW(window_ex_style(definition_.frame), definition_.window_class,
                            title.c_str(), window_style(definition_.frame), CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, menu,
                            GetModuleHandleW(nullptr), this),
            "CreateWindowExW");
    dpi_ = GetDpiForWindow(window_);
    place_on_screen();
    set_icons();
}

void Form::place_on_screen() {
    // The client area's corner goes to its place; the frame and the menu bar lie outside.
    const int left = pixels(definition_.client_left);
    const int top = pixels(definition_.client_top);
    RECT frame{left, top, left + pixels(definition_.client_width),
               top + pixels(definition_.client_height)};
    checked(
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                                 GetMenu(window_) != nullptr,
                                 static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), dpi_),
        "AdjustWindowRectExForDpi");

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    checked(GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor),
            "GetMonitorInfoW");
    // Moved the least that brings it inside the work area, when it does not fit there.
    const RECT& work = monitor.rcWork;
    const ScreenRect place =
        fit_inside({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                   {work.left, work.top, work.right - work.left, work.bottom - work.top});
    frame = {place.left, place.top, place.left + place.width, place.top + place.height};
    checked(SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE),
            "SetWindowPos");
}

void Form::set_icons() {
    const HICON large = load_icon(definition_.icon, GetSystemMetricsForDpi(SM_CXICON, dpi_));
    const HICON small = load_icon(definition_.icon, GetSystemMetricsForDpi(SM_CXSMICON, dpi_));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

HWND Form::add_control(const wchar_t* window_class, std::string_view name, std::string_view text,
                       DWORD style, DWORD ex_style, TwipsBox box, const DesignFont& font) {
    const std::wstring caption = to_wide(text);
    const HWND control = checked(
        CreateWindowExW(ex_style, window_class, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                        pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height),
                        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(name))),
                        GetModuleHandleW(nullptr), nullptr),
        "CreateWindowExW");
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(font)), FALSE);
    controls_.push_back({control, box, font});
    return control;
}

HWND Form::control(std::string_view name) const {
    return checked(GetDlgItem(window_, control_id(name)), "GetDlgItem");
}

int Form::pixels(int twips) const {
    return twips::to_pixels(twips, static_cast<int>(dpi_));
}

HFONT Form::font_for(const DesignFont& design) {
    for (const ScaledFont& scaled : fonts_) {
        if (std::strcmp(scaled.design.face, design.face) == 0 &&
            scaled.design.points == design.points && scaled.design.bold == design.bold)
            return scaled.font;
    }
    const std::wstring face = to_wide(design.face);
    const HFONT font = checked(CreateFontW(font_height(design, dpi_), 0, 0, 0,
                                           design.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str()),
                               "CreateFontW");
    fonts_.push_back({design, font});
    return font;
}

void Form::release_fonts() {
    for (const ScaledFont& scaled : fonts_)
        DeleteObject(scaled.font);
    fonts_.clear();
}

void Form::lay_out(UINT dpi) {
    const std::vector<ScaledFont> old_fonts = std::move(fonts_);
    fonts_.clear();
    dpi_ = dpi;
    for (const PlacedControl& placed : controls_) {
        SetWindowPos(placed.window, nullptr, pixels(placed.box.left), pixels(placed.box.top),
                     pixels(placed.box.width), pixels(placed.box.height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(placed.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(placed.font)),
                     TRUE);
    }
    for (const ScaledFont& scaled : old_fonts)
        DeleteObject(scaled.font);
    set_icons();
}

HBRUSH Form::colour_static(HWND, HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT Form::default_handling(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT Form::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    return default_handling(message, wparam, lparam);
}

LRESULT Form::dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            colour_static(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam)));
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        lay_out(HIWORD(wparam));
        return 0;
    }
    case WM_ACTIVATE:
        // Keep the focus where the user left it when the window is activated again.
        if (LOWORD(wparam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                focus_ = focus;
        }
        break;
    case WM_SETFOCUS:
        if (focus_ && IsChild(window_, focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    default:
        break;
    }
    return handle_message(message, wparam, lparam);
}

LRESULT CALLBACK Form::window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->window_ = window;
    }
    if (!form)
        return DefWindowProcW(window, message, wparam, lparam);

    LRESULT result = 0;
    try {
        result = form->dispatch(message, wparam, lparam);
    } catch (...) {
        end_after_run_time_error();
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        form->focus_ = nullptr;
        form->controls_.clear();
        // The controls are gone; the next opening makes fonts for its own DPI.
        form->release_fonts();
    }
    return result;
}

} // namespace platewise::win32
