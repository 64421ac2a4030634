#pragma once

// A fixture with the program's main window open, shown as the program shows it, and closed
// again after each test.

#include "win32/main_window.hpp"
#include "window_testing.hpp"

#include <memory>
#include <string_view>

namespace platewise::win32::testing {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        handle_pending_messages();
    }

    void TearDown() override {
        window_.reset();
        handle_pending_messages();
    }

    HWND main_window() const { return window_->handle(); }
    HWND control(std::string_view name) const { return control_of(main_window(), name); }

    // Chooses a menu entry by its name, as a click on it does.
    void choose(std::string_view menu_entry) {
        SendMessageW(main_window(), WM_COMMAND, MAKEWPARAM(menu_entry_id(menu_entry), 0), 0);
        handle_pending_messages();
    }

    std::unique_ptr<MainWindow> window_;
};

} // namespace platewise::win32::testing
