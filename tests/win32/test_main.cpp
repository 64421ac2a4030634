// The window tests' entry point: the common controls, as the program has them, and COM,
// then GoogleTest.

#include "win32/windows_api.hpp"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <objbase.h>

int main(int argc, char** argv) {
    // The version 6 common controls that the manifest asks for: the standard controls
    // (labels, text boxes, buttons, frames) with the desktop's visual style.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The window tests read what screen readers are told through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
