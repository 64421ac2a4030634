// close_window TITLE [SECONDS]: waits for a top-level window with this title to appear,
// closes it as the close box does (WM_CLOSE), and waits for its process to end.
// Exits with 0 when the process ended, 1 when the window never appeared, 2 when the process
// did not end in time after the close, 3 when it ended with a non-zero exit code.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: close_window TITLE [SECONDS]\n");
        return 2;
    }
    const std::wstring title = argv[1];
    const DWORD milliseconds = argc > 2 ? 1000 * std::wcstoul(argv[2], nullptr, 10) : 60000;

    HWND window = nullptr;
    for (DWORD waited = 0; window == nullptr; waited += 50) {
        window = FindWindowW(nullptr, title.c_str());
        if (window == nullptr && waited >= milliseconds) {
            std::fwprintf(stderr, L"close_window: no window titled \"%ls\"\n", title.c_str());
            return 1;
        }
        if (window == nullptr)
            Sleep(50);
    }

    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    HANDLE process =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    PostMessageW(window, WM_CLOSE, 0, 0);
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
