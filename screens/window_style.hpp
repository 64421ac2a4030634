#pragma once

// What the window tables say about fonts, colours and window frames.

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
};

// The frame a top-level window gets from the desktop.
struct WindowFrame {
    bool resizable; // false: a fixed dialog border
    bool minimize_box;
    bool maximize_box;
    bool taskbar_button;
};

} // namespace platewise
