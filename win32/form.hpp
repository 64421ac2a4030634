#pragma once

// What the program's three top-level windows share: a window placed and sized as its table
// says, with controls at their twips positions and in their fonts, converted for the
// window's own DPI and converted again when the window moves to a screen of another DPI.
// Nothing is laid out again when the window is resized.
//
// The window is created when the form opens and destroyed when it closes; the Form object
// outlives it, so that the next opening builds the window anew.

#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"
#include "win32/windows_api.hpp"

#include <string_view>
#include <vector>

namespace platewise::win32 {

// A control's box in twips, from the top-left corner of the window's client area.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

// A top-level window as its table describes it.
struct FormDefinition {
    const wchar_t* window_class;
    const char* title;
    WindowFrame frame;
    ProgramResource icon;
    // The client area's top-left corner on the screen, and its size, in twips.
    int client_left;
    int client_top;
    int client_width;
    int client_height;
};

class Form {
public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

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

protected:
    explicit Form(const FormDefinition& definition);

    // Creates the window and its controls, for open(); a form built once, when it is
    // made, needs none.
    virtual void build();

    // Creates the window, hidden, with its client area at its place on the screen (moved
    // the least to lie inside the screen's work area). A form without a taskbar button of
    // its own needs `owner`, a window that is never shown.
    void create_window(HWND owner = nullptr, HMENU menu = nullptr);

    // Creates a visible child control named as in the tables ("Label25"); its number is
    // control_id(name).
    HWND add_control(const wchar_t* window_class, std::string_view name, std::string_view text,
                     DWORD style, DWORD ex_style, TwipsBox box, const DesignFont& font);

    // The child control of that name.
    HWND control(std::string_view name) const;

    // The control that takes the keyboard focus when the window is activated, until the user
    // moves the focus elsewhere.
    void set_focus_control(HWND control) { focus_ = control; }

    // The window's messages; what a form does not handle goes to default_handling.
    virtual LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT default_handling(UINT message, WPARAM wparam, LPARAM lparam);

    // Colours a static control (WM_CTLCOLORSTATIC): labels stand on the button face and
    // write in the button text colour.
    virtual HBRUSH colour_static(HWND control, HDC dc);

    // Pixels for twips at the window's DPI.
    int pixels(int twips) const;
    UINT dpi() const { return dpi_; }

private:
    struct PlacedControl {
        HWND window;
        TwipsBox box;
        DesignFont font;
    };
    struct ScaledFont {
        DesignFont design;
        HFONT font;
    };

    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam);
    LRESULT dispatch(UINT message, WPARAM wparam, LPARAM lparam);
    void place_on_screen();
    void set_icons();
    void lay_out(UINT dpi);
    HFONT font_for(const DesignFont& design);
    void release_fonts();

    FormDefinition definition_;
    HWND window_ = nullptr;
    HWND focus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::vector<PlacedControl> controls_;
    std::vector<ScaledFont> fonts_;
};

// The window styles that give a frame of the tables: the title bar with its system menu and
// the buttons the frame names, a sizable border or a fixed dialog border.
DWORD window_style(const WindowFrame& frame);
DWORD window_ex_style(const WindowFrame& frame);

// A font of the tables at a DPI: its height in pixels, negative as CreateFontW takes it.
int font_height(const DesignFont& font, UINT dpi);

} // namespace platewise::win32
