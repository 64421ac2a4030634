// The resources of the built platewise.exe, read back through Windows' own API: the version
// block's numbers and strings, the program file's icon and the main window's, and the
// application manifest; and,
// when given, the installer's version block.
//
//   version_block_test PROGRAM_EXE ICONS_DIR [INSTALLER_EXE] [GoogleTest options]
// ICONS_DIR is resources/icons, with the icons' .ico files and full-colour PNG images.

#include <wincodec.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "resource_ids.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// main fills these from the command line before any test runs. An empty installer_path makes the
// installer tests skip.
std::wstring program_path;
std::string icons_path;
std::wstring installer_path;

std::wstring widen(const char* text) {
    // With -1 as the length, the count includes the terminating null. For "abc" that is 4, which
    // the second call writes in full, and the resize below trims back to 3.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string narrow(std::wstring_view text) {
    // The length is given explicitly, so no terminator is counted or written and nothing needs
    // trimming.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

// A file's version block, and its string values in the language and code page that its
// translation table names first (the program's 0409 04B0, NSIS's 0409 04E4).
class FileVersion {
public:
    explicit FileVersion(const std::wstring& path) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        // The block stays empty when either call fails, and found() reports that; both readers
        // check found() before using it.
        if (size == 0)
            return;
        block_.resize(size);
        if (!GetFileVersionInfoW(path.c_str(), 0, size, block_.data()))
            block_.clear();
    }

    bool found() const { return !block_.empty(); }

    // Returns placeholder texts instead of failing, so a failed EXPECT_EQ shows which step was
    // missing. The translation table holds pairs of WORDs, and only the first pair is used.
    std::string string_value(const wchar_t* name) const {
        void* value = nullptr;
        UINT length = 0;
        if (!found() ||
            !VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
            length < 4)
            return "(no translation)";
        WORD language_and_code_page[2];
        std::memcpy(language_and_code_page, value, 4);
        wchar_t table[16];
        // Each WORD becomes four uppercase hex digits, so language 0x0409 with code page 0x04B0
        // gives "040904B0".
        swprintf(table, std::size(table), L"%04X%04X", language_and_code_page[0],
                 language_and_code_page[1]);
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
        if (!VerQueryValueW(block_.data(), path.c_str(), &value, &length) || length == 0)
            return "(missing)";
        // The value points into block_ as a null-terminated wide string, so it is valid only while
        // this FileVersion lives.
        return narrow(static_cast<const wchar_t*>(value));
    }

    VS_FIXEDFILEINFO fixed() const {
        void* value = nullptr;
        UINT length = 0;
        // A missing or short fixed part gives a zeroed struct, so the signature check in the tests
        // fails first.
        if (!found() || !VerQueryValueW(block_.data(), L"\\", &value, &length) ||
            length < sizeof(VS_FIXEDFILEINFO))
            return {};
        return *static_cast<const VS_FIXEDFILEINFO*>(value);
    }

private:
    std::vector<std::byte> block_;
};

class VersionBlock : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program's block is read once and shared by every test of this suite and its
        // parameterised subclass.
        program_ = std::make_unique<FileVersion>(program_path);
        ASSERT_TRUE(program_->found()) << "no version block in " << narrow(program_path);
    }

    static std::string string_value(const wchar_t* name) { return program_->string_value(name); }
    static VS_FIXEDFILEINFO fixed() { return program_->fixed(); }

    static inline std::unique_ptr<FileVersion> program_;
};

TEST_F(VersionBlock, FileAndProductVersionAre2_3_0_0) {
    const VS_FIXEDFILEINFO info = fixed();
    // The signature every VS_FIXEDFILEINFO carries; a zeroed struct from fixed() fails here.
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    // MAKELONG(low, high): MAKELONG(3, 2) is 0x00020003, so major 2 and minor 3 in the high word;
    // the low word pair 0, 0 covers the last two parts.
    EXPECT_EQ(info.dwFileVersionMS, MAKELONG(3, 2));
    EXPECT_EQ(info.dwFileVersionLS, MAKELONG(0, 0));
    EXPECT_EQ(info.dwProductVersionMS, MAKELONG(3, 2));
    EXPECT_EQ(info.dwProductVersionLS, MAKELONG(0, 0));
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));
}

struct StringEntry {
    const wchar_t* name;
    const char* value;
};

class VersionStrings : public VersionBlock, public testing::WithParamInterface<StringEntry> {};

TEST_P(VersionStrings, Hold) {
    EXPECT_EQ(string_value(GetParam().name), GetParam().value);
}

// The program's version strings are written "2.03", not in the dotted form of the numbers.
INSTANTIATE_TEST_SUITE_P(Program, VersionStrings,
                         testing::Values(StringEntry{L"FileVersion", "2.03"},
                                         StringEntry{L"ProductVersion", "2.03"},
                                         StringEntry{L"ProductName", "Platewise Ver. 2.3"},
                                         StringEntry{L"InternalName", "Platewise_Ver.2.3"},
                                         StringEntry{L"OriginalFilename", "platewise.exe"}));

// The installer carries the project's version too, so that Explorer's properties, SmartScreen
// and winget show what it installs.
class InstallerVersionBlock : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body, so these tests pass when only a program is
        // given.
        if (installer_path.empty())
            GTEST_SKIP() << "no installer given";
    }
};

TEST_F(InstallerVersionBlock, NumbersAreTheProjectVersion) {
    const FileVersion installer(installer_path);
    ASSERT_TRUE(installer.found()) << "no version block in " << narrow(installer_path);
    const VS_FIXEDFILEINFO info = installer.fixed();
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info.dwFileVersionMS, MAKELONG(3, 2));
    EXPECT_EQ(info.dwFileVersionLS, MAKELONG(0, 0));
    EXPECT_EQ(info.dwProductVersionMS, MAKELONG(3, 2));
    EXPECT_EQ(info.dwProductVersionLS, MAKELONG(0, 0));
}

TEST_F(InstallerVersionBlock, StringsNameTheProductAndItsVersion) {
    const FileVersion installer(installer_path);
    for (const StringEntry& entry :
         {StringEntry{L"ProductName", "Platewise"}, StringEntry{L"ProductVersion", "2.3.0"},
          StringEntry{L"FileVersion", "2.3.0"}, StringEntry{L"CompanyName", "Platewise Team"},
          StringEntry{L"FileDescription", "Platewise 2.3.0 Setup"},
          StringEntry{L"OriginalFilename", "platewise-2.3.0-windows-x64.exe"}})
        EXPECT_EQ(installer.string_value(entry.name), entry.value) << narrow(entry.name);
}

// The program file as a module of resources only.
class Resources : public testing::Test {
protected:
    void SetUp() override {
        // Loaded as data and image resource, so none of the program's code runs; the resource
        // views below stay valid until TearDown frees the module.
        module_ = LoadLibraryExW(program_path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr)
            FreeLibrary(module_);
    }

    // Returns an empty view when the resource is missing, so size checks by callers handle
    // absence.
    std::string_view resource(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr)
            return {};
        return {static_cast<const char*>(LockResource(LoadResource(module_, found))),
                SizeofResource(module_, found)};
    }

    HMODULE module_ = nullptr;
};

// Returning FALSE stops the enumeration after its first group. For a numbered resource the pointer
// holds the number itself, which the test reads back.
BOOL CALLBACK keep_first_name(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPWSTR*>(first) = name;
    return FALSE;
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    // A missing file records a failure and gives an empty string, which the size checks of the
    // parsers then turn into no images.
    return {std::istreambuf_iterator<char>(file), {}};
}

// One image of an icon group: its directory entry's first 12 bytes (size, colours, planes,
// bits per pixel, byte count) and its bytes.
struct GroupImage {
    std::string_view entry;
    std::string_view bytes;
};

// The images of the icon group `id`, through the group's 14-byte entries that end in each
// image's resource number.
// The images of an .ico file, through its 16-byte entries that end in each image's offset.
std::vector<GroupImage> ico_images(std::string_view ico) {
    std::vector<GroupImage> images;
    // Header of 6 bytes with the image count at offset 4, then 16-byte entries with the byte count
    // at 8 and the file offset at 12. Two images need 6 + 32 = 38 bytes of table.
    if (ico.size() < 6)
        return images;
    std::uint16_t count = 0;
    std::memcpy(&count, ico.data() + 4, 2);
    // Stops early when the table is cut short, so a truncated file gives fewer images rather than
    // reading past the end.
    for (std::size_t i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const char* entry = ico.data() + 6 + 16 * i;
        std::uint32_t size = 0, offset = 0;
        std::memcpy(&size, entry + 8, 4);
        std::memcpy(&offset, entry + 12, 4);
        // The first 12 bytes of an .ico entry and of a group entry share one layout, so entries
        // from the two can be compared directly.
        images.push_back({{entry, 12}, ico.substr(offset, size)});
    }
    return images;
}

class Icons : public Resources {
protected:
    std::vector<GroupImage> group_images(UINT id) const {
        std::vector<GroupImage> images;
        const std::string_view group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(id));
        if (group.size() < 6)
            return images;
        std::uint16_t count = 0;
        std::memcpy(&count, group.data() + 4, 2);
        // Group entries are 14 bytes, their last 2 holding the RT_ICON number under which that
        // image's bytes are stored.
        for (std::size_t i = 0; i < count && 6 + 14 * (i + 1) <= group.size(); ++i) {
            const char* entry = group.data() + 6 + 14 * i;
            std::uint16_t image = 0;
            std::memcpy(&image, entry + 12, 2);
            images.push_back({{entry, 12}, resource(RT_ICON, MAKEINTRESOURCEW(image))});
        }
        return images;
    }

    std::string icon_file(const char* name) const { return read_file(icons_path + "/" + name); }
};

// Explorer and the Start menu show a program file with its first icon.
TEST_F(Icons, FirstIconIsTheProgramFilesIcon) {
    LPWSTR first = nullptr;
    EnumResourceNamesW(module_, RT_GROUP_ICON, keep_first_name, reinterpret_cast<LONG_PTR>(&first));
    ASSERT_TRUE(IS_INTRESOURCE(first));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first), IDI_PROGRAM);
}

// The main window's icon keeps its two 16-colour images, as in its .ico file.
TEST_F(Icons, MainWindowsIconIsItsIcoFileImageForImage) {
    const std::string ico = icon_file("japan_flag.ico");
    const std::vector<GroupImage> expected = ico_images(ico);
    // The two lists are compared index by index, so the group must keep the .ico file's image
    // order.
    const std::vector<GroupImage> images = group_images(IDI_JAPAN_FLAG);
    ASSERT_EQ(expected.size(), 2u) << "the main window's icon has a 32 x 32 and a 16 x 16 image";
    ASSERT_EQ(images.size(), expected.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].entry, expected[i].entry) << "image " << i;
        // Comparing with == inside EXPECT_TRUE reports only the image index on a mismatch, not the
        // raw bytes.
        EXPECT_TRUE(images[i].bytes == expected[i].bytes) << "image " << i;
    }
}

// A decoded image: width, height and 32-bit BGRA pixels (not premultiplied), top row first.
struct Pixels {
    UINT width = 0;
    UINT height = 0;
    std::vector<std::uint8_t> bgra;
};

// A PNG file's pixels, decoded by Windows' imaging component.
Pixels decode_png(std::string_view png) {
    Pixels pixels;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // The chain stops at the first failed step; any failure leaves width, height and pixels at
    // zero. COM must already be initialised on this thread, which ProgramIcon's suite set-up does.
    const bool ok =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(
            stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                         static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                   &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&pixels.width, &pixels.height));
    if (ok) {
        // Rows are 4 * width bytes with no padding, so a 48-pixel image takes 192-byte rows and
        // 9216 bytes in all.
        pixels.bgra.resize(std::size_t{4} * pixels.width * pixels.height);
        if (FAILED(converter->CopyPixels(nullptr, 4 * pixels.width,
                                         static_cast<UINT>(pixels.bgra.size()),
                                         pixels.bgra.data())))
            pixels = {};
    }
    // Every object created is released whether the chain succeeded or not; steps never reached
    // left their pointers null.
    for (IUnknown* object :
         std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
        if (object != nullptr)
            object->Release();
    return pixels;
}

// A 32-bit icon bitmap's pixels: a BITMAPINFOHEADER of twice the height (colours and mask),
// then the colours bottom row first.
Pixels decode_icon_bitmap(std::string_view image) {
    BITMAPINFOHEADER header{};
    if (image.size() < sizeof header)
        return {};
    std::memcpy(&header, image.data(), sizeof header);
    // Only square 32-bit uncompressed bitmaps are read. Their biHeight counts the colour rows and
    // the mask rows together, so a 48-pixel image has biHeight 96.
    if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight != 2 * header.biWidth)
        return {};
    Pixels pixels;
    pixels.width = static_cast<UINT>(header.biWidth);
    pixels.height = pixels.width;
    const std::size_t row = std::size_t{4} * pixels.width;
    // The colours need biSize + 4 * width * height bytes. The AND mask after them is not read.
    if (image.size() < header.biSize + row * pixels.height)
        return {};
    for (UINT y = 0; y < pixels.height; ++y) {
        // Source rows are taken from the bottom up, so the result is top row first and matches
        // decode_png's order.
        const char* source = image.data() + header.biSize + row * (pixels.height - 1 - y);
        pixels.bgra.insert(pixels.bgra.end(), source, source + row);
    }
    return pixels;
}

struct ProgramIconImage {
    int size;
    int bits_per_pixel;
    // The same drawing as the main window's .ico file's image of this number, or as this
    // full-colour PNG file of resources/icons.
    int main_window_image;
    const char* png;
};

class ProgramIcon : public Icons, public testing::WithParamInterface<ProgramIconImage> {
protected:
    // WIC is a COM component, so COM is initialised once for the suite on the test thread and
    // released after it.
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

// The program file's icon: the main window's 16-colour images, then the same drawing in full
// colour at the sizes that Explorer and the Start menu take at high DPI.
TEST_P(ProgramIcon, HoldsTheImage) {
    const ProgramIconImage expected = GetParam();
    const std::vector<GroupImage> images = group_images(IDI_PROGRAM);
    ASSERT_EQ(images.size(), 5u) << "16 and 32 pixels in 16 colours, 48, 64 and 256 in full colour";
    const auto image = std::find_if(images.begin(), images.end(), [&](const GroupImage& candidate) {
        // An entry's first byte is the width, with 0 standing for 256; hence % 256, since 256 %
        // 256 = 0.
        return static_cast<std::uint8_t>(candidate.entry[0]) == expected.size % 256;
    });
    ASSERT_NE(image, images.end()) << "no " << expected.size << " pixel image";
    std::uint16_t bits = 0;
    // The bit count follows width, height, colour count, a reserved byte and the 2-byte planes, at
    // offset 6.
    std::memcpy(&bits, image->entry.data() + 6, 2);
    EXPECT_EQ(bits, expected.bits_per_pixel);

    if (expected.png == nullptr) {
        // The 16-colour images must equal the .ico file's own entry and bytes, not merely draw the
        // same pixels.
        const std::string ico = icon_file("japan_flag.ico");
        const GroupImage main_window =
            ico_images(ico).at(static_cast<std::size_t>(expected.main_window_image));
        EXPECT_EQ(image->entry, main_window.entry);
        EXPECT_TRUE(image->bytes == main_window.bytes) << "not the main window's image";
        return;
    }
    const std::string png = icon_file(expected.png);
    const Pixels want = decode_png(png);
    ASSERT_EQ(want.width, static_cast<UINT>(expected.size)) << expected.png;
    // 256 pixels as PNG, as Windows Vista and later read them; smaller as bitmaps.
    const bool is_png = image->bytes.substr(0, 4) == "\x89PNG";
    EXPECT_EQ(is_png, expected.size == 256);
    const Pixels got = is_png ? decode_png(image->bytes) : decode_icon_bitmap(image->bytes);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // Both sides are decoded to unpremultiplied top-down BGRA, so vector equality is a pixel-exact
    // match.
    EXPECT_TRUE(got.bgra == want.bgra) << "the pixels differ from " << expected.png;
}

// Index 0 of the .ico file is its 32-pixel image and index 1 its 16-pixel one; -1 marks the
// full-colour sizes checked against PNG files.
INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIcon,
                         testing::Values(ProgramIconImage{32, 4, 0, nullptr},
                                         ProgramIconImage{16, 4, 1, nullptr},
                                         ProgramIconImage{48, 32, -1, "platewise-48.png"},
                                         ProgramIconImage{64, 32, -1, "platewise-64.png"},
                                         ProgramIconImage{256, 32, -1, "platewise-256.png"}),
                         [](const testing::TestParamInfo<ProgramIconImage>& info) {
                             return std::to_string(info.param.size) + "px";
                         });

TEST_F(Resources, ManifestAsksForPerMonitorDpiAndCommonControls6) {
    // The manifest is looked up by the resource number the loader uses for a program's own
    // manifest, and checked by plain substring search.
    const std::string_view manifest = resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    for (std::string_view part :
         {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "PerMonitorV2, PerMonitor</dpiAwareness>",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""})
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

} // namespace

int main(int argc, char** argv) {
    // InitGoogleTest removes the flags it knows, so argc afterwards counts only the program name
    // and the paths.
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no paths; then the paths stay empty and no test body runs.
    if ((argc < 3 || argc > 4) && !testing::GTEST_FLAG(list_tests)) {
        std::fprintf(stderr, "usage: version_block_test PROGRAM_EXE ICONS_DIR [INSTALLER_EXE]\n");
        return 2;
    }
    if (argc >= 3) {
        program_path = widen(argv[1]);
        icons_path = argv[2];
    }
    // A fourth argument is the installer; without it installer_path stays empty and
    // InstallerVersionBlock skips.
    if (argc == 4)
        installer_path = widen(argv[3]);
    return RUN_ALL_TESTS();
}
