#include "win32/data_plate_window.hpp"

#include "screens/data_plate_window_layout.hpp"
#include "win32/picture_box.hpp"
#include "win32/program_resource.hpp"

namespace platewise::win32 {

namespace layout = data_plate_window_layout;

DataPlateWindow::DataPlateWindow(HWND owner)
    : Form({data_plate_window_class, layout::title, layout::frame, layout::icon,
            layout::client_left_on_screen, layout::client_top_on_screen, layout::client_width,
            layout::client_height}),
      owner_(owner) {}

void DataPlateWindow::build() {
    register_picture_box_class();
    create_window(owner_);

    // Created in this order, so that the tab order runs Picture1 first; the first created
    // lies on top, so the close-up covers the strip where the two borders overlap.
    HWND first = nullptr;
    for (const layout::PictureBox* box : {&layout::close_up, &layout::engine_bay}) {
        const HWND picture = add_control(
            picture_box_class, box->name, "", WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE,
            {box->left, box->top, box->width, box->height}, window_font);
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(load_photo(box->picture)));
        if (!first)
            first = picture;
    }
    for (const layout::Label& label : layout::labels) {
        add_control(L"STATIC", label.name, label.caption, SS_LEFT | SS_NOPREFIX, 0,
                    {label.left, label.top, label.width, label.height}, layout::label_font);
    }
    set_focus_control(first);
}

} // namespace platewise::win32
