#include "win32/form.hpp"

#include "screens/twips.hpp"
#include "screens/window_placement.hpp"
#include "win32/accessible_object.hpp"
#include "win32/control_classes.hpp"
#include "win32/control_colours.hpp"
#include "win32/control_ids.hpp"
#include "win32/dpi_functions.hpp"
#include "win32/message_loop.hpp"
#include "win32/program_resource.hpp"
#include "win32/run_time_error.hpp"
#include "win32/system_error.hpp"
#include "win32/text_conversion.hpp"
#include "win32/window_class.hpp"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platewise::win32 {

std::wstring window_class_name(const WindowDescription& window) {
    return L"Platewise" + to_wide(window.name);
}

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

Form::Form(const WindowDescription& description, CommandRouter& commands)
    : description_(description), commands_(commands), class_name_(window_class_name(description)) {}

Form::~Form() {
    // No run-time error from a destructor: a window that cannot be destroyed goes with the
    // program.
    if (window_)
        DestroyWindow(window_);
    release_fonts();
    for (const SolidBrush& solid : brushes_)
        DeleteObject(solid.brush);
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

void Form::close() {
    if (window_)
        checked(DestroyWindow(window_), "DestroyWindow");
}

void Form::build() {
    create_window();
    controls_.reserve(description_.controls.size());
    for (const ControlDescription& control : description_.controls)
        add_control(control);
    put_in_tab_order();
    arrange_reading_order();
    show_focus_marks_for_first_focus();
    start_scrolling();
}

namespace {

constexpr UINT_PTR focus_follower_subclass = 3;
// A line of the scroll bars' arrows, and a notch of the mouse wheel's three lines, in
// pixels at 96 dpi.
constexpr int scroll_line_pixels = 20;

} // namespace

void Form::start_scrolling() {
    if (!description_.frame.resizable)
        return;
    scrolling_ = ClientScrolling{};
    scrolling_.set_content({pixels(description_.client.width), pixels(description_.client.height)});
    for (const PlacedControl& placed : controls_) {
        if (placed.description->tab_stop)
            checked(SetWindowSubclass(placed.window, focus_follower, focus_follower_subclass,
                                      reinterpret_cast<DWORD_PTR>(this)),
                    "SetWindowSubclass");
    }
    if (scrolling_.fit(window_, scroll_bar_thickness()))
        place_controls();
}

LRESULT CALLBACK Form::focus_follower(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR form) {
    if (message == WM_SETFOCUS) {
        reinterpret_cast<Form*>(form)->bring_into_view(control);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, focus_follower, focus_follower_subclass);
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

SIZE Form::scroll_bar_thickness() const {
    return {dpi_functions().system_metric(SM_CXVSCROLL, dpi_),
            dpi_functions().system_metric(SM_CYHSCROLL, dpi_)};
}

void Form::bring_into_view(HWND control) {
    const ControlDescription* described = description_of(control);
    if (!described)
        return;
    const RECT box = pixel_box(*described);
    if (scrolling_.bring_into_view(window_,
                                   {box.left, box.top, box.left + box.right, box.top + box.bottom}))
        place_controls();
}

void Form::place_controls() {
    // At their places less the scrolled offset; all at once, then painted anew.
    const POINT offset = scrolling_.offset();
    HDWP moves = BeginDeferWindowPos(static_cast<int>(controls_.size()));
    for (const PlacedControl& placed : controls_) {
        const RECT box = pixel_box(*placed.description);
        if (moves)
            moves = DeferWindowPos(moves, placed.window, nullptr, box.left - offset.x,
                                   box.top - offset.y, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves)
        EndDeferWindowPos(moves);
    InvalidateRect(window_, nullptr, TRUE);
}

void Form::create_window() {
    register_window_class(class_name_.c_str(), window_procedure,
                          reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(
                              background_colour(description_.background) + 1)));
    HWND owner = nullptr;
    if (!description_.frame.taskbar_button) {
        if (!taskbarless_owner_)
            taskbarless_owner_ = std::make_unique<HiddenOwner>();
        owner = taskbarless_owner_->handle();
    }
    const HMENU menu = description_.menu_bar.empty() ? nullptr : build_menu_bar();
    const std::wstring title = to_wide(description_.title);
    checked(CreateWindowExW(window_ex_style(description_.frame), class_name_.c_str(), title.c_str(),
                            window_style(description_.frame), CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, menu, GetModuleHandleW(nullptr),
                            this),
            "CreateWindowExW");
    dpi_ = dpi_functions().window_dpi(window_);
    // Focus marks as the last input asks: hidden after the mouse, until the keyboard is used.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS), 0);
    place_on_screen();
    set_icons();
}

HMENU Form::build_menu_bar() const {
    const HMENU bar = checked(CreateMenu(), "CreateMenu");
    // Each entry carries the number of its name, the titles of menus too, so that the
    // choice of an entry finds its command and the bar can be read back by name.
    const auto append = [](HMENU menu, const MenuEntry& entry, HMENU items) {
        const std::wstring caption = to_wide(entry.caption);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_FTYPE;
        item.wID = static_cast<UINT>(menu_entry_id(entry.name));
        item.fType = entry.separator ? MFT_SEPARATOR : MFT_STRING;
        if (!entry.separator) {
            item.fMask |= MIIM_STRING;
            item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        }
        if (items) {
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = items;
        }
        checked(InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item),
                "InsertMenuItemW");
    };
    for (const MenuTitle& title : description_.menu_bar) {
        // A title without a menu is a command on the bar itself.
        HMENU items = nullptr;
        if (!title.items.empty()) {
            items = checked(CreatePopupMenu(), "CreatePopupMenu");
            for (const MenuEntry& item : title.items)
                append(items, item, nullptr);
        }
        append(bar, title.title, items);
    }
    return bar;
}

void Form::place_on_screen() {
    // The client area's corner goes to its place; the frame and the menu bar lie outside.
    const TwipsBox& client = description_.client;
    const int left = pixels(client.left);
    const int top = pixels(client.top);
    RECT frame{left, top, left + pixels(client.width), top + pixels(client.height)};
    checked(dpi_functions().adjust_window_rect(
                &frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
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
    const HICON large =
        load_icon(description_.icon, dpi_functions().system_metric(SM_CXICON, dpi_));
    const HICON small =
        load_icon(description_.icon, dpi_functions().system_metric(SM_CXSMICON, dpi_));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

RECT Form::pixel_box(const ControlDescription& control) const {
    const TwipsBox box = box_on_client_area(description_, control);
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

void Form::add_control(const ControlDescription& control) {
    const ControlClass& kind = control_class(control.kind);
    if (kind.register_class)
        kind.register_class();
    const std::wstring caption = to_wide(control.caption);
    const RECT box = pixel_box(control);
    // Its number from its name; the box's right and bottom hold its width and height.
    const HWND window = checked(
        CreateWindowExW(kind.ex_style, kind.window_class, caption.c_str(), control_style(control),
                        box.left, box.top, box.right, box.bottom, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(control.name))),
                        GetModuleHandleW(nullptr), nullptr),
        "CreateWindowExW");
    controls_.push_back({window, &control});
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(control.font)), FALSE);
    describe_to_screen_readers(window, control);
    if (kind.finish)
        kind.finish(window, control);
}

void Form::put_in_tab_order() {
    // Tab follows the controls from the top of their z-order, which is the order they were
    // made in: each tab stop goes right after the one before it in the order of the tab
    // indexes.
    std::vector<PlacedControl> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const PlacedControl& placed) { return placed.description->tab_stop; });
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return a.description->tab_index < b.description->tab_index;
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        checked(SetWindowPos(stops[i].window, stops[i - 1].window, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
                "SetWindowPos");
    }
    focus_ = stops.empty() ? nullptr : stops.front().window;
}

void Form::arrange_reading_order() {
    // The order lives in the window's accessible object only: the z-order, which gives the
    // tab order and the painting of overlapping controls, stays as it is.
    reading_order_.clear();
    for (const ControlDescription* control : reading_order(description_)) {
        for (const PlacedControl& placed : controls_) {
            if (placed.description == control)
                reading_order_.push_back(placed.window);
        }
    }
    for (std::size_t i = 0; i < reading_order_.size(); ++i) {
        set_reading_neighbours(reading_order_[i], i > 0 ? reading_order_[i - 1] : nullptr,
                               i + 1 < reading_order_.size() ? reading_order_[i + 1] : nullptr);
    }
}

void Form::show_focus_marks_for_first_focus() {
    // Focus marks are hidden until the keyboard is used; a first focus that shows itself only
    // by its mark (a link, a button, not a text box with its caret) shows it at once, however
    // the window was opened.
    const ControlDescription* first = description_of(focus_);
    if (first && first->focus_mark && first->kind != ControlKind::text_box)
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

const ControlDescription* Form::context_menu_holder(HWND target, LPARAM where) const {
    const bool from_keyboard = where == -1;
    const ControlDescription* control = nullptr;
    if (target == window_ && !from_keyboard) {
        // A click over labels and frames, which let the mouse through to the window: the
        // topmost control under the pointer.
        POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
        ScreenToClient(window_, &point);
        control = description_of(ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE));
    } else {
        control = description_of(target);
    }
    // The control's own menu, or that of the frame that holds it.
    for (const ControlDescription* holder = control; holder;
         holder = find_control(description_, holder->parent)) {
        if (!holder->context_menu.empty())
            return holder;
    }
    // From the keyboard on a control of a frame's area (its entry box or its button): the
    // menu that copies what that control copies.
    const ControlCommand copied =
        control ? copy_command_for(description_, control->name) : ControlCommand::none;
    if (!from_keyboard || copied == ControlCommand::none)
        return nullptr;
    for (const ControlDescription& holder : description_.controls) {
        for (const ContextMenuEntry& entry : holder.context_menu) {
            if (entry.command == copied)
                return &holder;
        }
    }
    return nullptr;
}

bool Form::show_context_menu(HWND target, LPARAM where) {
    const ControlDescription* holder = context_menu_holder(target, where);
    if (!holder)
        return false;
    POINT place{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        // From the keyboard: at the top-left corner of the control that has the focus.
        RECT box{};
        GetWindowRect(target, &box);
        place = {box.left, box.top};
    }
    const HMENU menu = checked(CreatePopupMenu(), "CreatePopupMenu");
    // Each entry carries its place in the menu, from 1: 0 is no choice.
    UINT id = 0;
    for (const ContextMenuEntry& entry : holder->context_menu) {
        const std::wstring caption = to_wide(entry.caption);
        AppendMenuW(menu, MF_STRING, ++id, caption.c_str());
    }
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         place.x, place.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= holder->context_menu.size())
        commands_.run(holder->context_menu[chosen - 1].command);
    return true;
}

bool Form::copy_for_focus() {
    const HWND focus = GetFocus();
    const ControlDescription* control = description_of(focus);
    if (!control)
        return false;
    if (control->kind == ControlKind::text_box) {
        // Selected text in a text box is copied by the box itself, as always.
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        if (start != end)
            return false;
    }
    const ControlCommand command = copy_command_for(description_, control->name);
    if (command == ControlCommand::none)
        return false;
    commands_.run(command);
    return true;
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
    if (description_.frame.resizable) {
        scrolling_.set_content(
            {pixels(description_.client.width), pixels(description_.client.height)});
        scrolling_.fit(window_, scroll_bar_thickness());
    }
    const POINT offset = scrolling_.offset();
    for (const PlacedControl& placed : controls_) {
        const RECT box = pixel_box(*placed.description);
        SetWindowPos(placed.window, nullptr, box.left - offset.x, box.top - offset.y, box.right,
                     box.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(placed.window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(font_for(placed.description->font)), TRUE);
    }
    for (const ScaledFont& scaled : old_fonts)
        DeleteObject(scaled.font);
    set_icons();
}

const ControlDescription* Form::description_of(HWND control) const {
    for (const PlacedControl& placed : controls_) {
        if (placed.window == control)
            return placed.description;
    }
    return nullptr;
}

HBRUSH Form::brush_for(COLORREF colour) {
    if (colour == GetSysColor(COLOR_BTNFACE))
        return GetSysColorBrush(COLOR_BTNFACE);
    for (const SolidBrush& solid : brushes_) {
        if (solid.colour == colour)
            return solid.brush;
    }
    const HBRUSH brush = checked(CreateSolidBrush(colour), "CreateSolidBrush");
    brushes_.push_back({colour, brush});
    return brush;
}

HBRUSH Form::colour_static(HWND control, HDC dc) {
    const ControlDescription* described = description_of(control);
    const SolidColours colours =
        solid_colours(described ? described->colours : ControlColours::standard);
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.background);
    return brush_for(colours.background);
}

HWND Form::focused_button() const {
    const HWND focus = GetFocus();
    if (!focus || !IsChild(window_, focus))
        return nullptr;
    const auto code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? focus : nullptr;
}

bool Form::route_command(WPARAM wparam, LPARAM lparam) {
    if (lparam == 0) {
        // A menu entry (or IDOK and IDCANCEL of the dialog keys, which run nothing).
        if (HIWORD(wparam) == 0)
            commands_.run(menu_command(LOWORD(wparam)));
        return true;
    }
    // A press: BN_CLICKED of a button, STN_CLICKED of a link (both 0).
    const ControlDescription* pressed = description_of(reinterpret_cast<HWND>(lparam));
    if (!pressed)
        return false;
    if (HIWORD(wparam) == BN_CLICKED && pressed->command != ControlCommand::none)
        commands_.run(pressed->command);
    return true;
}

LRESULT Form::default_handling(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT Form::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    return default_handling(message, wparam, lparam);
}

LRESULT Form::dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        if (route_command(wparam, lparam))
            return 0;
        break;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            colour_static(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam)));
    case WM_SETCURSOR:
        // The pointer over a link is its own.
        if (const ControlDescription* control = description_of(reinterpret_cast<HWND>(wparam));
            control && control->kind == ControlKind::link && control->resource) {
            SetCursor(
                load_icon(*control->resource, dpi_functions().system_metric(SM_CXCURSOR, dpi_)));
            return TRUE;
        }
        break;
    case DM_GETDEFID:
        // No default button: Enter presses the button that has the focus, and nothing
        // while a text box has it.
        if (const HWND button = focused_button())
            return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
        return 0;
    case WM_GETOBJECT: {
        AccessibleFacts facts = accessible_facts(description_);
        facts.children = reading_order_;
        if (const auto answer = answer_accessible_object(window_, wparam, lparam, facts))
            return *answer;
        break;
    }
    case WM_SIZE:
        // A minimized window keeps its bars and offset for when it is restored.
        if (description_.frame.resizable && !controls_.empty() && wparam != SIZE_MINIMIZED &&
            !IsIconic(window_) && scrolling_.fit(window_, scroll_bar_thickness()))
            place_controls();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The window's own bars (no control sends these).
        if (lparam == 0) {
            if (scrolling_.scroll(
                    window_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam),
                    MulDiv(scroll_line_pixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI)))
                place_controls();
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        if (description_.frame.resizable && (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VSCROLL)) {
            const int notches = GET_WHEEL_DELTA_WPARAM(wparam);
            if (scrolling_.scroll_by(window_, SB_VERT,
                                     -MulDiv(notches,
                                             3 * MulDiv(scroll_line_pixels, static_cast<int>(dpi_),
                                                        USER_DEFAULT_SCREEN_DPI),
                                             WHEEL_DELTA)))
                place_controls();
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        if (show_context_menu(reinterpret_cast<HWND>(wparam), lparam))
            return 0;
        break;
    case copy_keys_message:
        return copy_for_focus() ? TRUE : FALSE;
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
        form->reading_order_.clear();
        // The controls are gone; the next opening makes fonts for its own DPI.
        form->release_fonts();
    }
    return result;
}

} // namespace platewise::win32
