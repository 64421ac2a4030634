// Copying a frame's result: Ctrl+C (and Ctrl+Insert) in the VIN or the model area, a text
// box's own selection, and each frame's context menu from the mouse and from the keyboard,
// all read back from the Windows clipboard.

#include "program_fixture.hpp"
#include "shown_results.hpp"
#include "win32/clipboard.hpp"
#include "win32/message_loop.hpp"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace platewise::win32::testing {
namespace {

std::wstring clipboard_contents() {
    if (!OpenClipboard(nullptr))
        return L"(clipboard not opened)";
    std::wstring text = L"(no text)";
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = characters;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

// What is on the clipboard before a test, to tell a copy from none.
constexpr std::wstring_view placeholder = L"placeholder";

void put_placeholder(HWND owner) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const std::size_t bytes = (placeholder.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    std::memcpy(GlobalLock(memory), placeholder.data(), placeholder.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    ASSERT_EQ(clipboard_contents(), placeholder);
}

class CopyFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        SetWindowTextW(control("Text1"), L"JN1RZ24S0LX000001");
        SetWindowTextW(control("Text2"), L"KRLGZ32JASU");
        for (const char* button : {"Command2", "Command1"}) {
            SendMessageW(control(button), BM_CLICK, 0, 0);
            handle_pending_messages();
        }
        // Edited after the lookups: the result stays headed by the code looked up.
        SetWindowTextW(control("Text1"), L"JN1RZ24S0LX000001 edited");
        put_placeholder(main_window());
    }

    std::wstring shown_vin_result() const {
        return shown_result(main_window(), ResultFrame::vin, L"VIN JN1RZ24S0LX000001", L"\r\n");
    }
    std::wstring shown_model_result() const {
        return shown_result(main_window(), ResultFrame::model, L"Model number KRLGZ32JASU",
                            L"\r\n");
    }
};

TEST_F(CopyFixture, results_are_the_lines_shown_under_the_code_looked_up) {
    // The text formatted once for every frontend, as the clipboard has it here.
    const std::wstring vin = shown_vin_result();
    EXPECT_TRUE(
        vin.starts_with(L"VIN JN1RZ24S0LX000001\r\nManufacturer : Nissan Passenger Vehicle\r\n"))
        << to_utf8(vin);
    EXPECT_NE(vin.find(L"\r\nVehicle Serial Number : 000001\r\n"), std::wstring::npos);
    EXPECT_EQ(clipboard_text("a\nb\n"), L"a\r\nb\r\n");
}

// Ctrl (and no Alt) held while a key goes down, through the program's message loop.
void press_with_control(HWND focus, WPARAM key) {
    SetFocus(focus);
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    std::array<BYTE, 256> held = keys;
    held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
    SetKeyboardState(held.data());
    for (const auto& [message, state] :
         {std::pair{WM_KEYDOWN, LPARAM{1}}, std::pair{WM_KEYUP, LPARAM{0xC0000001}}}) {
        MSG event{focus, static_cast<UINT>(message), key, state, 0, {}};
        if (!handle_window_keys(event)) {
            TranslateMessage(&event);
            DispatchMessageW(&event);
        }
        handle_pending_messages();
    }
    SetKeyboardState(keys.data());
}

enum class Copied { vin, model, selection };

struct CopyKeysCase {
    const char* name;
    const char* focus;
    WPARAM key;
    Copied copied;
    int selected_from = 0; // with selected_to, a selection in the focused text box
    int selected_to = 0;
};

class CopyKeysTest : public CopyFixture, public ::testing::WithParamInterface<CopyKeysCase> {};

TEST_P(CopyKeysTest, copy_what_the_focus_belongs_to) {
    const CopyKeysCase& keys = GetParam();
    const HWND focus = control(keys.focus);
    SetFocus(focus);
    SendMessageW(focus, EM_SETSEL, static_cast<WPARAM>(keys.selected_from), keys.selected_to);
    press_with_control(focus, keys.key);
    switch (keys.copied) {
    case Copied::vin:
        EXPECT_EQ(clipboard_contents(), shown_vin_result());
        break;
    case Copied::model:
        EXPECT_EQ(clipboard_contents(), shown_model_result());
        break;
    case Copied::selection:
        EXPECT_EQ(
            clipboard_contents(),
            text_of(focus).substr(static_cast<std::size_t>(keys.selected_from),
                                  static_cast<std::size_t>(keys.selected_to - keys.selected_from)));
        break;
    }
    // The focus stays where it was.
    EXPECT_EQ(GetFocus(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CopyKeysTest,
    ::testing::Values(CopyKeysCase{"ctrl_c_in_the_vin_box", "Text1", 'C', Copied::vin},
                      CopyKeysCase{"ctrl_insert_in_the_vin_box", "Text1", VK_INSERT, Copied::vin},
                      CopyKeysCase{"ctrl_c_on_get_vin_info", "Command2", 'C', Copied::vin},
                      CopyKeysCase{"ctrl_c_in_the_model_box", "Text2", 'C', Copied::model},
                      CopyKeysCase{"ctrl_c_on_get_model_info", "Command1", 'C', Copied::model},
                      CopyKeysCase{"ctrl_c_with_a_selection_in_the_vin_box", "Text1", 'C',
                                   Copied::selection, 0, 3},
                      CopyKeysCase{"ctrl_insert_with_a_selection_in_the_model_box", "Text2",
                                   VK_INSERT, Copied::selection, 5, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// The context menus' entries as they open, the first one chosen by the keyboard. The menu
// runs its own message loop; a timer's calls reach in there.
class MenuWatch {
public:
    MenuWatch() {
        watch_ = this;
        timer_ = SetTimer(nullptr, 0, 50, look);
    }
    ~MenuWatch() {
        KillTimer(nullptr, timer_);
        watch_ = nullptr;
    }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    const std::vector<std::vector<std::wstring>>& menus() const { return menus_; }

private:
    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD) {
        const HWND popup = FindWindowW(L"#32768", nullptr);
        if (!watch_ || !popup || !IsWindowVisible(popup))
            return;
        if (++watch_->looks_ > 1) {
            // Still open after its choice: closed unchosen, so that a test never hangs.
            EndMenu();
            return;
        }
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
        std::vector<std::wstring> entries;
        for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
            std::array<wchar_t, 64> caption{};
            GetMenuStringW(menu, static_cast<UINT>(i), caption.data(),
                           static_cast<int>(caption.size()), MF_BYPOSITION);
            entries.emplace_back(caption.data());
        }
        watch_->menus_.push_back(entries);
        PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 1);
    }

    static MenuWatch* watch_;
    UINT_PTR timer_ = 0;
    int looks_ = 0;
    std::vector<std::vector<std::wstring>> menus_;
};

MenuWatch* MenuWatch::watch_ = nullptr;

enum class MenuFrom { mouse_on_the_window, keyboard_on_the_control };

struct ContextMenuCase {
    const char* name;
    const char* control; // under the pointer, or with the focus
    MenuFrom from;
    bool offered;
    Copied copied; // when offered
};

class ContextMenuTest : public CopyFixture,
                        public ::testing::WithParamInterface<ContextMenuCase> {};

TEST_P(ContextMenuTest, copy_offers_the_frame_result) {
    const ContextMenuCase& menu = GetParam();
    const HWND target = control(menu.control);
    MenuWatch watch;
    if (menu.from == MenuFrom::mouse_on_the_window) {
        // Labels and frames let the mouse through: the right click reaches the window,
        // which is told the pointer's place on the screen.
        RECT box{};
        GetWindowRect(target, &box);
        SendMessageW(main_window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main_window()),
                     MAKELPARAM(box.left + 3, box.top + 3));
    } else {
        // Shift+F10 or the menu key: the control with the focus is told, with no place.
        SetFocus(target);
        SendMessageW(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), -1);
    }
    handle_pending_messages();
    if (!menu.offered) {
        EXPECT_TRUE(watch.menus().empty());
        EXPECT_EQ(clipboard_contents(), placeholder);
        return;
    }
    ASSERT_EQ(watch.menus().size(), 1u);
    EXPECT_EQ(watch.menus()[0], std::vector<std::wstring>{L"&Copy"});
    EXPECT_EQ(clipboard_contents(),
              menu.copied == Copied::vin ? shown_vin_result() : shown_model_result());
}

INSTANTIATE_TEST_SUITE_P(
    Places, ContextMenuTest,
    ::testing::Values(ContextMenuCase{"on_the_vin_frame", "Frame1", MenuFrom::mouse_on_the_window,
                                      true, Copied::vin},
                      ContextMenuCase{"on_a_vin_description_line", "Label11",
                                      MenuFrom::mouse_on_the_window, true, Copied::vin},
                      ContextMenuCase{"on_a_vin_code_cell", "Label10",
                                      MenuFrom::mouse_on_the_window, true, Copied::vin},
                      ContextMenuCase{"on_the_model_frame", "Frame2", MenuFrom::mouse_on_the_window,
                                      true, Copied::model},
                      ContextMenuCase{"on_a_legend_marker", "Label24",
                                      MenuFrom::mouse_on_the_window, true, Copied::model},
                      ContextMenuCase{"on_the_vin_prompt", "Label100",
                                      MenuFrom::mouse_on_the_window, false, Copied::vin},
                      ContextMenuCase{"keys_on_get_vin_info", "Command2",
                                      MenuFrom::keyboard_on_the_control, true, Copied::vin},
                      ContextMenuCase{"keys_on_get_model_info", "Command1",
                                      MenuFrom::keyboard_on_the_control, true, Copied::model}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing
