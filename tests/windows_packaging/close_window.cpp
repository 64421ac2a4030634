// close_window TITLE PROGRAM [SECONDS]: waits for a top-level window with this title that
// belongs to a process started from PROGRAM (a full Windows path), closes it as the close
// box does (WM_CLOSE), and waits for that process to end. Other programs' windows of the
// same title, such as those of tests running at the same time, are left alone.
// Exits with 0 when the process ended with exit code 0, 1 when no such window appeared,
// 2 when the process did not end in time after the close, 3 when it ended with another code.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>

namespace {

struct Search {
    std::wstring title;
    std::wstring program;
    HWND found = nullptr;
};

std::wstring image_path(DWORD process_id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    if (process == nullptr)
        return {};
    wchar_t path[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(path));
    const bool ok = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
    CloseHandle(process);
    return ok ? std::wstring(path, size) : std::wstring();
}

BOOL CALLBACK check_window(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<Search*>(search_address);
    wchar_t title[256];
    GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    if (search.title != title)
        return TRUE;
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    if (CompareStringOrdinal(image_path(process_id).c_str(), -1, search.program.c_str(), -1,
                             TRUE) != CSTR_EQUAL)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: close_window TITLE PROGRAM [SECONDS]\n");
        return 2;
    }
    Search search{argv[1], argv[2]};
    const DWORD milliseconds = argc > 3 ? 1000 * std::wcstoul(argv[3], nullptr, 10) : 60000;

    for (DWORD waited = 0; search.found == nullptr; waited += 50) {
        EnumWindows(check_window, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr && waited >= milliseconds) {
            std::fwprintf(stderr, L"close_window: no window titled \"%ls\" of %ls\n",
                          search.title.c_str(), search.program.c_str());
            return 1;
        }
        if (search.found == nullptr)
            Sleep(50);
    }

    DWORD process_id = 0;
    GetWindowThreadProcessId(search.found, &process_id);
    HANDLE process =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (process == nullptr)
        return 0; // already gone
    const DWORD waited = WaitForSingleObject(process, milliseconds);
    DWORD exit_code = 0;
    GetExitCodeProcess(process, &exit_code);
    CloseHandle(process);
    if (waited != WAIT_OBJECT_0) {
        std::fwprintf(stderr, L"close_window: the process did not end after WM_CLOSE\n");
        return 2;
    }
    if (exit_code != 0) {
        std::fwprintf(stderr, L"close_window: the process ended with exit code %lu\n", exit_code);
        return 3;
    }
    return 0;
}
