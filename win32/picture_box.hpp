#pragma once

// A picture box: a picture at its natural size, unscaled, inside the 2-pixel sunken border
// of WS_EX_CLIENTEDGE; where the box is laid out at another DPI than 96, the picture is
// scaled to the box. It takes the keyboard focus by Tab and by click, draws no focus mark,
// and does nothing on a key or a click.
//
// Like a static control, it takes its picture with STM_SETIMAGE (IMAGE_BITMAP) and hands it
// out with STM_GETIMAGE; the box owns the picture and deletes it with itself.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

inline constexpr wchar_t picture_box_class[] = L"PlatewisePictureBox";

// Registers the window class picture_box_class, once.
void register_picture_box_class();

} // namespace platewise::win32
