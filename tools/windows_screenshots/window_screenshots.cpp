// Pictures of the three windows as Wine (or Windows) draws them, for the README:
//
//   win32_window_screenshots OUTPUT_FOLDER
//
// writes windows-main.png (after a VIN and a model lookup), windows-about.png and
// windows-data-plate.png. Each picture is the window's whole frame, read from the screen.

#include "screens/program_descriptions.hpp"
#include "win32/control_ids.hpp"
#include "win32/main_window.hpp"
#include "win32/windows_api.hpp"

#include <commctrl.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <string>

namespace {

void handle_pending_messages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool succeeded(HRESULT result, const char* what) {
    if (FAILED(result))
        std::fprintf(stderr, "%s failed: 0x%08lx\n", what, static_cast<unsigned long>(result));
    return SUCCEEDED(result);
}

// Writes the screen's pixels under the window's frame as a PNG file.
bool save_window(HWND window, const std::wstring& file) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    handle_pending_messages();
    GdiFlush();
    Sleep(300);
    handle_pending_messages();

    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    GdiFlush();
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    bool saved = false;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* picture = nullptr;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    const UINT stride = static_cast<UINT>(width) * 4;
    if (succeeded(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory)),
                  "WIC") &&
        succeeded(factory->CreateStream(&stream), "CreateStream") &&
        succeeded(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE), "file") &&
        succeeded(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder), "PNG") &&
        succeeded(encoder->Initialize(stream, WICBitmapEncoderNoCache), "Initialize") &&
        succeeded(encoder->CreateNewFrame(&picture, nullptr), "CreateNewFrame") &&
        succeeded(picture->Initialize(nullptr), "frame") &&
        succeeded(picture->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)),
                  "SetSize") &&
        succeeded(picture->SetPixelFormat(&format), "SetPixelFormat") &&
        succeeded(picture->WritePixels(static_cast<UINT>(height), stride, stride * height,
                                       static_cast<BYTE*>(pixels)),
                  "WritePixels") &&
        succeeded(picture->Commit(), "Commit") && succeeded(encoder->Commit(), "Commit")) {
        saved = true;
    }
    for (IUnknown* object : {static_cast<IUnknown*>(picture), static_cast<IUnknown*>(encoder),
                             static_cast<IUnknown*>(stream), static_cast<IUnknown*>(factory)}) {
        if (object)
            object->Release();
    }
    DeleteObject(bitmap);
    return saved;
}

HWND window_of(const platewise::WindowDescription& window) {
    return FindWindowW(platewise::win32::window_class_name(window).c_str(), nullptr);
}

void choose(HWND main_window, std::string_view entry) {
    SendMessageW(main_window, WM_COMMAND, MAKEWPARAM(platewise::win32::menu_entry_id(entry), 0), 0);
    handle_pending_messages();
}

void type_and_click(HWND main_window, const char* box, const wchar_t* text, const char* button) {
    using platewise::win32::control_id;
    SendMessageW(GetDlgItem(main_window, control_id(box)), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text));
    SendMessageW(GetDlgItem(main_window, control_id(button)), BM_CLICK, 0, 0);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_window_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    bool saved = false;
    {
        platewise::win32::MainWindow window;
        window.show();
        const HWND main_window = window.handle();
        type_and_click(main_window, "Text1", L"JN1RZ24S0LX000001", "Command2");
        type_and_click(main_window, "Text2", L"KRLGZ32JASU", "Command1");
        handle_pending_messages();
        saved = save_window(main_window, folder + L"/windows-main.png");

        choose(main_window, "About");
        saved = save_window(window_of(platewise::about_window_description),
                            folder + L"/windows-about.png") &&
                saved;
        choose(main_window, "DataPlateLocation");
        saved = save_window(window_of(platewise::data_plate_window_description),
                            folder + L"/windows-data-plate.png") &&
                saved;
    }
    CoUninitialize();
    return saved ? 0 : 1;
}
