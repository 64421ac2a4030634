#pragma once

// The icons and photographs compiled into the program. The window tables name them; each
// frontend knows where its platform keeps them.

namespace platewise {

enum class ProgramResource {
    japan_flag_icon,  // the main window's icon and the program's own
    about_icon,       // the About window's icon
    data_plate_icon,  // the data plate window's icon
    globe_pointer,    // the mouse pointer over the About window's web address
    engine_bay_photo, // 640 x 480, the data plate circled
    data_plate_photo, // 320 x 240, the VIN and the model number outlined
};

} // namespace platewise
