// The real platewise.exe as a whole process, driven from outside as another program would:
// started, its main window found, a VIN and a model number looked up, the results read
// back, its controls read as a screen reader reads them from another process, and the
// program ended with "&Exit".
//
//   win32_program_test PATH_OF_PLATEWISE_EXE

#include "win32/accessible_object.hpp"
#include "win32/control_ids.hpp"
#include "win32/text_conversion.hpp"
#include "win32/windows_api.hpp"

#include <gtest/gtest.h>

#include <objbase.h>
#include <oleacc.h>
#include <psapi.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace {

std::wstring program_path;

// Waits for the process's main window; null when it does not come within half a minute.
HWND main_window_of(DWORD process_id) {
    struct Search {
        DWORD process_id;
        HWND found;
    } search{process_id, nullptr};
    for (int attempt = 0; attempt < 600 && !search.found; ++attempt) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* search = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (owner == search->process_id && std::wstring(name) == L"PlatewiseForm1" &&
                    IsWindowVisible(window)) {
                    search->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(50);
    }
    return search.found;
}

std::wstring text_of(HWND window) {
    wchar_t text[256] = {};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

HWND control(HWND window, std::string_view name) {
    return GetDlgItem(window, platewise::win32::control_id(name));
}

// The names of the DLLs that a process has loaded, in lower case.
std::vector<std::wstring> loaded_modules(HANDLE process) {
    HMODULE modules[512] = {};
    DWORD bytes = 0;
    std::vector<std::wstring> names;
    if (!EnumProcessModulesEx(process, modules, sizeof modules, &bytes, LIST_MODULES_ALL))
        return names;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        wchar_t name[MAX_PATH] = {};
        GetModuleBaseNameW(process, modules[i], name, MAX_PATH);
        std::wstring lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
        names.push_back(lower);
    }
    return names;
}

bool has_loaded(HANDLE process, const wchar_t* module) {
    const std::vector<std::wstring> names = loaded_modules(process);
    return std::find(names.begin(), names.end(), module) != names.end();
}

// What a screen reader in another process is told of a window: its name and role.
std::pair<std::wstring, long> accessible_name_and_role(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          platewise::win32::accessible_interface,
                                          reinterpret_cast<void**>(&object))) ||
        !object)
        return {L"<none>", 0};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring text;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        text = name;
        SysFreeString(name);
    }
    VARIANT role{};
    long role_number = 0;
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        role_number = role.lVal;
    object->Release();
    return {text, role_number};
}

TEST(Program, looks_up_what_is_typed_and_ends_with_exit) {
    ASSERT_FALSE(program_path.empty()) << "usage: win32_program_test PATH_OF_PLATEWISE_EXE";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command_line = L"\"" + program_path + L"\"";
    ASSERT_TRUE(CreateProcessW(program_path.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                               0, nullptr, nullptr, &startup, &process))
        << "cannot start " << std::string(program_path.begin(), program_path.end());
    CloseHandle(process.hThread);

    const HWND window = main_window_of(process.dwProcessId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text_of(window), L"Platewise (For 1990-1996 Cars)");

    SendMessageW(control(window, "Text1"), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"JN1RZ24S0LX000001"));
    SendMessageW(control(window, "Command2"), BM_CLICK, 0, 0);
    EXPECT_EQ(text_of(control(window, "Label1")), L"JN1");
    EXPECT_EQ(text_of(control(window, "Label11")), L"Manufacturer : Nissan Passenger Vehicle");
    EXPECT_EQ(text_of(control(window, "Label20")), L"Vehicle Serial Number : 000001");

    SendMessageW(control(window, "Text2"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"RLZ32JSU"));
    SendMessageW(control(window, "Command1"), BM_CLICK, 0, 0);
    EXPECT_EQ(text_of(control(window, "Label41")), L"Country : Non-California, USA");
    EXPECT_EQ(text_of(control(window, "Label39")), L"Transmission Type : Manual");

    // Active Accessibility is loaded by the first question of a screen reader, which then
    // hears the controls' names and roles across the processes.
    EXPECT_FALSE(has_loaded(process.hProcess, L"oleacc.dll"));
    // A code cell is named by the piece it shows.
    EXPECT_EQ(accessible_name_and_role(control(window, "Label1")),
              std::pair(std::wstring(L"JN1"), long{ROLE_SYSTEM_STATICTEXT}));
    EXPECT_EQ(accessible_name_and_role(control(window, "Text2")),
              std::pair(std::wstring(L"Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)"),
                        long{ROLE_SYSTEM_TEXT}));
    EXPECT_EQ(accessible_name_and_role(window),
              std::pair(std::wstring(L"Platewise (For 1990-1996 Cars)"), long{ROLE_SYSTEM_WINDOW}));
    EXPECT_TRUE(has_loaded(process.hProcess, L"oleacc.dll"));

    PostMessageW(window, WM_COMMAND, MAKEWPARAM(platewise::win32::menu_entry_id("Exit"), 0), 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exit_code = 1;
    GetExitCodeProcess(process.hProcess, &exit_code);
    EXPECT_EQ(exit_code, 0u);
    CloseHandle(process.hProcess);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        program_path = argv[1];
    return RUN_ALL_TESTS();
}
