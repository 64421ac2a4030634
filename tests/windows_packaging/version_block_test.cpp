// The resources of the built platewise.exe, read back through Windows' own API: the version
// block's numbers and strings, the program file's icon, and the application manifest; and,
// when given, the installer's version block.
//
//   version_block_test PROGRAM_EXE MAIN_WINDOW_ICO [INSTALLER_EXE] [GoogleTest options]

#include <windows.h>

#include <gtest/gtest.h>

#include "resource_ids.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::wstring program_path;
std::string main_window_icon_path;
std::wstring installer_path;

std::wstring widen(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string narrow(std::wstring_view text) {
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
        if (size == 0)
            return;
        block_.resize(size);
        if (!GetFileVersionInfoW(path.c_str(), 0, size, block_.data()))
            block_.clear();
    }

    bool found() const { return !block_.empty(); }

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
        swprintf(table, std::size(table), L"%04X%04X", language_and_code_page[0],
                 language_and_code_page[1]);
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
        if (!VerQueryValueW(block_.data(), path.c_str(), &value, &length) || length == 0)
            return "(missing)";
        return narrow(static_cast<const wchar_t*>(value));
    }

    VS_FIXEDFILEINFO fixed() const {
        void* value = nullptr;
        UINT length = 0;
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
        program_ = std::make_unique<FileVersion>(program_path);
        ASSERT_TRUE(program_->found()) << "no version block in " << narrow(program_path);
    }

    static std::string string_value(const wchar_t* name) { return program_->string_value(name); }
    static VS_FIXEDFILEINFO fixed() { return program_->fixed(); }

    static inline std::unique_ptr<FileVersion> program_;
};

TEST_F(VersionBlock, FileAndProductVersionAre2_3_0_0) {
    const VS_FIXEDFILEINFO info = fixed();
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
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
        module_ = LoadLibraryExW(program_path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr)
            FreeLibrary(module_);
    }

    std::string_view resource(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr)
            return {};
        return {static_cast<const char*>(LockResource(LoadResource(module_, found))),
                SizeofResource(module_, found)};
    }

    HMODULE module_ = nullptr;
};

BOOL CALLBACK keep_first_name(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPWSTR*>(first) = name;
    return FALSE;
}

// The shell shows a program file with its first icon: that must be the main window's icon,
// image for image as in its .ico file.
TEST_F(Resources, FirstIconIsTheMainWindowsIcon) {
    LPWSTR first = nullptr;
    EnumResourceNamesW(module_, RT_GROUP_ICON, keep_first_name, reinterpret_cast<LONG_PTR>(&first));
    ASSERT_TRUE(IS_INTRESOURCE(first));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first), IDI_JAPAN_FLAG);

    std::ifstream file(main_window_icon_path, std::ios::binary);
    ASSERT_TRUE(file) << main_window_icon_path;
    const std::string ico{std::istreambuf_iterator<char>(file), {}};
    const std::string_view group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_JAPAN_FLAG));

    // Both start with the same 6-byte header; then 16-byte entries in the file (ending in the
    // image's offset) and 14-byte entries in the group (ending in the image's resource number).
    ASSERT_GE(ico.size(), 6u);
    ASSERT_GE(group.size(), 6u);
    EXPECT_EQ(group.substr(0, 6), std::string_view(ico).substr(0, 6));
    std::uint16_t count = 0;
    std::memcpy(&count, ico.data() + 4, 2);
    ASSERT_EQ(count, 2u) << "the main window's icon has a 32 x 32 and a 16 x 16 image";
    ASSERT_GE(group.size(), 6u + 14u * count);
    for (std::size_t i = 0; i < count; ++i) {
        const char* file_entry = ico.data() + 6 + 16 * i;
        const char* group_entry = group.data() + 6 + 14 * i;
        EXPECT_EQ(std::memcmp(file_entry, group_entry, 12), 0) << "image " << i;
        std::uint32_t size = 0, offset = 0;
        std::uint16_t id = 0;
        std::memcpy(&size, file_entry + 8, 4);
        std::memcpy(&offset, file_entry + 12, 4);
        std::memcpy(&id, group_entry + 12, 2);
        EXPECT_TRUE(resource(RT_ICON, MAKEINTRESOURCEW(id)) ==
                    std::string_view(ico).substr(offset, size))
            << "image " << i << " differs from the .ico file's";
    }
}

TEST_F(Resources, ManifestAsksForPerMonitorDpiAndCommonControls6) {
    const std::string_view manifest = resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    for (std::string_view part :
         {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "PerMonitorV2, PerMonitor</dpiAwareness>",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""})
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if ((argc < 3 || argc > 4) && !testing::GTEST_FLAG(list_tests)) {
        std::fprintf(stderr,
                     "usage: version_block_test PROGRAM_EXE MAIN_WINDOW_ICO [INSTALLER_EXE]\n");
        return 2;
    }
    if (argc >= 3) {
        program_path = widen(argv[1]);
        main_window_icon_path = argv[2];
    }
    if (argc == 4)
        installer_path = widen(argv[3]);
    return RUN_ALL_TESTS();
}
