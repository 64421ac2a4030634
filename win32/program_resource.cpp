/*
 * Maps each ProgramResource to its resource number and loads it. Icons are loaded through
 * LoadImageW with LR_SHARED. Photographs are made by decoding their RCDATA bytes with the Windows
 * Imaging Component into a 32-bit DIB section. The COM functions come from ole32.dll through
 * system_function, and a Com object keeps COM initialised for the length of one load_photo call.
 * ComPointer releases each WIC interface at the end of its scope, so a throw from check at any
 * step releases everything created up to that point.
 */
#include "win32/program_resource.hpp"

#include "resource_ids.h"
#include "win32/system_error.hpp"
#include "win32/system_library.hpp"

#include <wincodec.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace platewise::win32 {

namespace {

// resource_id searches this table linearly; any ProgramResource value not listed here throws
// std::invalid_argument.
constexpr std::array<std::pair<ProgramResource, int>, 6> resource_ids{{
    {ProgramResource::japan_flag_icon, IDI_JAPAN_FLAG},
    {ProgramResource::about_icon, IDI_ABOUT},
    {ProgramResource::data_plate_icon, IDI_DATA_PLATE},
    {ProgramResource::globe_pointer, IDI_GLOBE},
    {ProgramResource::engine_bay_photo, IDR_ENGINE_BAY_PHOTO},
    {ProgramResource::data_plate_photo, IDR_DATA_PLATE_PHOTO},
}};

// A COM interface pointer released when it goes out of scope.
template <class Interface>
class ComPointer {
public:
    ~ComPointer() {
        if (pointer_)
            pointer_->Release();
    }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    // This hands out the slot for a COM out-parameter. Here it is used once on each pointer, while
    // the pointer is still null.
    Interface** put() { return &pointer_; }

    ComPointer() = default;
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

private:
    Interface* pointer_ = nullptr;
};

// A failed HRESULT is shown as an unsigned decimal; for example, E_FAIL (0x80004005) reads as
// 2147500037.
void check(HRESULT result, const char* call) {
    if (FAILED(result))
        throw std::runtime_error(std::string(call) + " failed with HRESULT " +
                                 std::to_string(static_cast<unsigned long>(result)));
}

// COM on this thread for as long as the object lives, from ole32.dll loaded on first use.
class Com {
public:
    Com() {
        // The initialise and uninitialise functions are looked up once per run. create_instance is
        // looked up on each construction, but the library stays loaded.
        static const auto initialize =
            system_function<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        static const auto uninitialize =
            system_function<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        create_instance =
            system_function<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        uninitialize_ = uninitialize;
        const HRESULT result =
            initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // Already initialised in another mode still lets this thread create the objects.
        initialised_ = SUCCEEDED(result);
        // S_FALSE (COM already initialised in the same mode) counts as success and is balanced by
        // CoUninitialize. RPC_E_CHANGED_MODE leaves initialised_ false, so the destructor does not
        // uninitialise COM that belongs to someone else.
        if (FAILED(result) && result != RPC_E_CHANGED_MODE)
            check(result, "CoInitializeEx");
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (initialised_)
            uninitialize_();
    }

    decltype(&CoCreateInstance) create_instance = nullptr;

private:
    decltype(&CoUninitialize) uninitialize_ = nullptr;
    bool initialised_ = false;
};

} // namespace

int resource_id(ProgramResource resource) {
    for (const auto& [which, id] : resource_ids) {
        if (which == resource)
            return id;
    }
    throw std::invalid_argument("no such program resource");
}

// With LR_SHARED the system owns the icon, so callers must not destroy it.
HICON load_icon(ProgramResource resource, int size) {
    return static_cast<HICON>(
        checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource_id(resource)),
                           IMAGE_ICON, size, size, LR_SHARED),
                "LoadImageW"));
}

HBITMAP load_photo(ProgramResource resource) {
    // com is declared first so that it is destroyed last: every ComPointer below is released
    // before CoUninitialize runs.
    const Com com;
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = checked(
        FindResourceW(module, MAKEINTRESOURCEW(resource_id(resource)), RT_RCDATA), "FindResourceW");
    const HGLOBAL loaded = checked(LoadResource(module, found), "LoadResource");
    auto* bytes = static_cast<BYTE*>(checked(LockResource(loaded), "LockResource"));
    // A zero-size resource counts as a failure through checked.
    const DWORD size = checked(SizeofResource(module, found), "SizeofResource");

    ComPointer<IWICImagingFactory> factory;
    check(com.create_instance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.put())),
          "CoCreateInstance(WICImagingFactory)");
    ComPointer<IWICStream> stream;
    check(factory->CreateStream(stream.put()), "IWICImagingFactory::CreateStream");
    check(stream->InitializeFromMemory(bytes, size), "IWICStream::InitializeFromMemory");
    ComPointer<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnLoad,
                                           decoder.put()),
          "IWICImagingFactory::CreateDecoderFromStream");
    ComPointer<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.put()), "IWICBitmapDecoder::GetFrame");
    ComPointer<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(converter.put()),
          "IWICImagingFactory::CreateFormatConverter");
    // 32bppBGR has the same byte order as a 32-bit BI_RGB DIB, so the pixels can be copied
    // straight into the section.
    check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          "IWICFormatConverter::Initialize");
    UINT width = 0;
    UINT height = 0;
    check(converter->GetSize(&width, &height), "IWICBitmapSource::GetSize");

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top-down, as WIC gives the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const HBITMAP bitmap = checked(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0), "CreateDIBSection");
    // Rows are packed at 4 bytes per pixel. For example, a 640 x 480 photo gives a stride of 2560
    // bytes and a buffer of 1,228,800 bytes.
    const UINT stride = width * 4;
    const HRESULT copied =
        converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels));
    // The bitmap is deleted before the error is thrown, so a failed copy leaves nothing behind.
    if (FAILED(copied)) {
        DeleteObject(bitmap);
        check(copied, "IWICBitmapSource::CopyPixels");
    }
    return bitmap;
}

} // namespace platewise::win32
