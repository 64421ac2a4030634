#pragma once

// What the window tables say about controls, fonts, colours and window frames.

namespace platewise {

// A font as the windows were laid out with it. Frontends that lack the face draw a
// stand-in of the same metrics at the same size.
struct DesignFont {
    const char* face;
    double points;
    bool bold;
};

inline constexpr DesignFont window_font{"MS Sans Serif", 8.25, false};

struct Rgb {
    unsigned char red;
    unsigned char green;
    unsigned char blue;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A control's name, caption and box in twips. Left and top count from the top-left corner
// of the window's client area, or of the frame that holds the control.
struct Control {
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
};

// The frame a top-level window gets from the desktop.
struct WindowFrame {
    bool resizable; // false: a fixed dialog border
    bool minimize_box;
    bool maximize_box;
    bool taskbar_button;
};

} // namespace platewise
