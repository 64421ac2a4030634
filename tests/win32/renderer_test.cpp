// Every window and every control of the descriptions, drawn by the Windows frontend and read
// back through the Win32 API and Active Accessibility: window class and styles, box at
// 96 dpi, caption, font, colours, wrapping, tab stop and the real tab order, what a screen
// reader is told, and the command a press runs. The cases come from the descriptions, so a
// control or a window added there is checked here with no new test code.

#include "screens/program_descriptions.hpp"
#include "win32/form.hpp"
#include "window_reading.hpp"
#include "window_testing.hpp"

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace platewise::win32::testing {
namespace {

// The commands that the windows hand over, recorded instead of run.
class RecordingRouter final : public CommandRouter {
public:
    void run(ControlCommand command) override { controls.push_back(command); }
    void run(MenuCommand command) override { menus.push_back(command); }

    std::vector<ControlCommand> controls;
    std::vector<MenuCommand> menus;
};

// What a screen reader on Windows must be told each role is.
constexpr std::array<std::pair<AccessibleRole, long>, 8> system_roles{{
    {AccessibleRole::window, ROLE_SYSTEM_WINDOW},
    {AccessibleRole::dialog, ROLE_SYSTEM_DIALOG},
    {AccessibleRole::static_text, ROLE_SYSTEM_STATICTEXT},
    {AccessibleRole::editable_text, ROLE_SYSTEM_TEXT},
    {AccessibleRole::push_button, ROLE_SYSTEM_PUSHBUTTON},
    {AccessibleRole::grouping, ROLE_SYSTEM_GROUPING},
    {AccessibleRole::graphic, ROLE_SYSTEM_GRAPHIC},
    {AccessibleRole::link, ROLE_SYSTEM_LINK},
}};

long system_role_of(AccessibleRole role) {
    for (const auto& [described, number] : system_roles) {
        if (described == role)
            return number;
    }
    ADD_FAILURE() << "no system role for " << accessible_role_name(role);
    return 0;
}

// The text colour and background that a static control of these colours is given.
std::pair<COLORREF, COLORREF> expected_colours(ControlColours colours) {
    switch (colours) {
    case ControlColours::code_cell:
        // Wine's standard theme writes window text in black, which reads well on the
        // light orange.
        return {GetSysColor(COLOR_WINDOWTEXT), RGB(255, 224, 192)};
    case ControlColours::standard:
    case ControlColours::button_face:
        break;
    }
    return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)};
}

class RendererTest : public ::testing::Test {
protected:
    void open(const WindowDescription& window) {
        form_ = std::make_unique<Form>(window, router_);
        form_->open();
        handle_pending_messages();
    }
    void TearDown() override {
        form_.reset();
        handle_pending_messages();
    }

    HWND window() const { return form_->handle(); }

    RecordingRouter router_;
    std::unique_ptr<Form> form_;
};

class WindowRendererTest : public RendererTest,
                           public ::testing::WithParamInterface<const WindowDescription*> {};

TEST_P(WindowRendererTest, opens_as_its_description_says) {
    const WindowDescription& described = *GetParam();
    open(described);
    EXPECT_EQ(class_of(window()), L"Platewise" + to_wide(described.name));
    EXPECT_EQ(text_of(window()), to_wide(described.title));
    EXPECT_EQ(GetDpiForWindow(window()), 96u);
    const TwipsBox& client = described.client;
    const RECT place = pixel_box(client.left, client.top, client.width, client.height);
    EXPECT_EQ(client_on_screen(window()), place);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE));
    const WindowFrame& frame = described.frame;
    EXPECT_EQ((style & WS_THICKFRAME) != 0, frame.resizable);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, frame.minimize_box);
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, frame.maximize_box);
    // Windows gives a taskbar button to a window without an owner.
    EXPECT_EQ(GetWindow(window(), GW_OWNER) == nullptr, frame.taskbar_button);
    EXPECT_NE(SendMessageW(window(), WM_GETICON, ICON_BIG, 0), 0);

    const AccessibleReading reading = read_accessible(window());
    EXPECT_EQ(reading.role, system_role_of(described.role));
    EXPECT_EQ(reading.name, described.title);

    const ShownWindow expected = expected_shown_window(described);
    const ShownWindow shown = read_shown_window(window(), described);
    ASSERT_EQ(shown.menu_bar.size(), expected.menu_bar.size());
    for (std::size_t i = 0; i < expected.menu_bar.size(); ++i) {
        EXPECT_EQ(shown.menu_bar[i].level, expected.menu_bar[i].level) << i;
        EXPECT_EQ(shown.menu_bar[i].name, expected.menu_bar[i].name) << i;
        EXPECT_EQ(shown.menu_bar[i].caption, expected.menu_bar[i].caption) << i;
    }
}

TEST_P(WindowRendererTest, tab_follows_the_tab_indexes_from_the_focused_first_stop) {
    const WindowDescription& described = *GetParam();
    open(described);
    std::vector<const ControlDescription*> stops;
    for (const ControlDescription& control : described.controls) {
        if (control.tab_stop)
            stops.push_back(&control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
    std::vector<HWND> expected;
    for (const ControlDescription* stop : stops)
        expected.push_back(control_of(window(), stop->name));

    EXPECT_EQ(tab_order(window()), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(GetFocus(), expected.front());
    // Shift+Tab runs the other way.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const HWND next = expected[(i + 1) % expected.size()];
        EXPECT_EQ(GetNextDlgTabItem(window(), expected[i], FALSE), next) << i;
        EXPECT_EQ(GetNextDlgTabItem(window(), next, TRUE), expected[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowRendererTest, ::testing::ValuesIn(program_windows),
                         [](const auto& info) { return std::string(info.param->name); });

struct DescribedControl {
    const WindowDescription* window;
    const ControlDescription* control;
};

void PrintTo(const DescribedControl& described, std::ostream* out) {
    *out << described.window->name << "." << described.control->name;
}

std::vector<DescribedControl> every_control() {
    std::vector<DescribedControl> controls;
    for (const WindowDescription* window : program_windows) {
        for (const ControlDescription& control : window->controls)
            controls.push_back({window, &control});
    }
    return controls;
}

class ControlRendererTest : public RendererTest,
                            public ::testing::WithParamInterface<DescribedControl> {};

TEST_P(ControlRendererTest, shows_what_its_description_says) {
    const WindowDescription& described_window = *GetParam().window;
    const ControlDescription& described = *GetParam().control;
    open(described_window);
    const HWND control = control_of(window(), described.name);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_TRUE(has_signature(control, described.kind)) << class_of(control);

    const TwipsBox box = box_on_client_area(described_window, described);
    EXPECT_EQ(box_in(control, window()), pixel_box(box.left, box.top, box.width, box.height));
    EXPECT_EQ(text_of(control), to_wide(described.caption));
    // A picture shows no text, and keeps no font.
    if (described.kind != ControlKind::picture)
        expect_font(font_of(control), described.font);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    EXPECT_EQ((style & WS_TABSTOP) != 0, described.tab_stop);
    if (class_of(control) == L"Static") {
        // Left-aligned from the top-left corner, broken at word boundaries or cut at the
        // right edge.
        EXPECT_EQ(style & SS_TYPEMASK,
                  static_cast<DWORD>(described.word_wrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
    }

    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(window(), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(control)));
    const auto [text_colour, background] = expected_colours(described.colours);
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, background);
    EXPECT_EQ(GetBkColor(dc), background);
    EXPECT_EQ(GetTextColor(dc), text_colour);
    DeleteDC(dc);

    const AccessibleReading reading = read_accessible(control);
    EXPECT_EQ(reading.role, system_role_of(described.accessible.role));
    EXPECT_EQ(reading.name, accessible_name(described, described.caption));
    EXPECT_EQ(reading.description, described.accessible.description);
    if (described.kind == ControlKind::code_cell) {
        SetWindowTextW(control, L"JN1");
        EXPECT_EQ(read_accessible(control).value, "JN1");
    }

    // A click runs the control's command, once; a control without one runs nothing.
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    handle_pending_messages();
    const std::vector<ControlCommand> expected_commands =
        described.command == ControlCommand::none ? std::vector<ControlCommand>{}
                                                  : std::vector<ControlCommand>{described.command};
    EXPECT_EQ(router_.controls, expected_commands);
    EXPECT_TRUE(router_.menus.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlRendererTest, ::testing::ValuesIn(every_control()),
                         [](const auto& info) {
                             return std::string(info.param.window->name) + "_" +
                                    std::string(info.param.control->name);
                         });

} // namespace
} // namespace platewise::win32::testing
