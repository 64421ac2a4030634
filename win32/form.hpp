#pragma once

// Any window of the descriptions, drawn on Windows: the window itself (its class named
// after the window, title, icon, frame, place and background), its menu bar, and every
// control made by its kind's row (control_classes.hpp), placed and sized from its twips
// for the window's own DPI, in its font and colours, described to screen readers, and in
// the tab order of its tab indexes, and to screen readers in its reading order. A control's
// press, a menu entry's choice, a context menu's entry and the copy keys go to the commands'
// router. Moved to a screen of another DPI, the window lays its controls out
// again from their twips; nothing is laid out again when it is resized. A resizable window
// made smaller than its client area's size scrolls over it, and the control that takes the
// focus is brought into view.
//
// The window is created when the form opens and destroyed when it closes; the Form object
// outlives it, so that the next opening builds the window anew.

#include "screens/window_description.hpp"
#include "win32/client_scrolling.hpp"
#include "win32/command_router.hpp"
#include "win32/hidden_owner.hpp"
#include "win32/windows_api.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platewise::win32 {

// The window class of a window: "Platewise" and its name, such as PlatewiseForm1.
std::wstring window_class_name(const WindowDescription& window);

class Form {
public:
    Form(const WindowDescription& description, CommandRouter& commands);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const WindowDescription& description() const { return description_; }

    // The window, or null while the form is closed.
    HWND handle() const { return window_; }
    bool is_open() const { return window_ != nullptr; }

    // Builds the window in its initial state when it is not open; then brings it to the
    // front.
    void open();

    // Shows the window restored, in front and active.
    void bring_to_front();

    // Destroys the window if it is open; does nothing otherwise.
    void close();

    // A control of the open window and its description, in the order of the description.
    struct PlacedControl {
        HWND window;
        const ControlDescription* description;
    };
    const std::vector<PlacedControl>& controls() const { return controls_; }

protected:
    // Creates the window, hidden, with its menu bar and its controls; its first tab stop
    // takes the keyboard focus when the window is activated.
    void build();

    // The window's messages; what a form does not handle goes to default_handling.
    virtual LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT default_handling(UINT message, WPARAM wparam, LPARAM lparam);

    // The control that takes the keyboard focus when the window is activated, until the user
    // moves the focus elsewhere.
    HWND focus_control() const { return focus_; }

private:
    struct ScaledFont {
        DesignFont design;
        HFONT font;
    };
    struct SolidBrush {
        COLORREF colour;
        HBRUSH brush;
    };

    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam);
    LRESULT dispatch(UINT message, WPARAM wparam, LPARAM lparam);
    void create_window();
    HMENU build_menu_bar() const;
    void add_control(const ControlDescription& control);
    void put_in_tab_order();
    void place_on_screen();
    void set_icons();
    void lay_out(UINT dpi);
    RECT pixel_box(const ControlDescription& control) const;
    int pixels(int twips) const;
    HFONT font_for(const DesignFont& design);
    void release_fonts();
    const ControlDescription* description_of(HWND control) const;
    HBRUSH colour_static(HWND control, HDC dc);
    HBRUSH brush_for(COLORREF colour);
    HWND focused_button() const;
    bool route_command(WPARAM wparam, LPARAM lparam);
    void arrange_reading_order();
    void show_focus_marks_for_first_focus();
    const ControlDescription* context_menu_holder(HWND target, LPARAM where) const;
    bool show_context_menu(HWND target, LPARAM where);
    bool copy_for_focus();
    void start_scrolling();
    void place_controls();
    void bring_into_view(HWND control);
    SIZE scroll_bar_thickness() const;
    static LRESULT CALLBACK focus_follower(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR id, DWORD_PTR form);

    const WindowDescription& description_;
    CommandRouter& commands_;
    std::wstring class_name_;
    // The owner of a window without a taskbar button of its own: a window with an owner
    // has none, and an owner that is never shown leaves the window free to lie behind the
    // main window, to stay when the main window is minimized, and to be closed on its own.
    std::unique_ptr<HiddenOwner> taskbarless_owner_;
    HWND window_ = nullptr;
    HWND focus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::vector<PlacedControl> controls_;
    ClientScrolling scrolling_;
    // The controls' windows in the order a screen reader walks them.
    std::vector<HWND> reading_order_;
    std::vector<ScaledFont> fonts_;
    std::vector<SolidBrush> brushes_;
};

// The window styles that give a frame of the descriptions: the title bar with its system
// menu and the buttons the frame names, a sizable border or a fixed dialog border.
DWORD window_style(const WindowFrame& frame);
DWORD window_ex_style(const WindowFrame& frame);

// A font of the descriptions at a DPI: its height in pixels, negative as CreateFontW takes
// it.
int font_height(const DesignFont& font, UINT dpi);

} // namespace platewise::win32
