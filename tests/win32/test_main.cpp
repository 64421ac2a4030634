// The window tests' entry point: COM for the photographs, then GoogleTest.

#include "win32/windows_api.hpp"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <objbase.h>

int main(int argc, char** argv) {
    // The version 6 common controls that the manifest asks for: the standard controls
    // (labels, text boxes, buttons, frames) with the desktop's visual style.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
