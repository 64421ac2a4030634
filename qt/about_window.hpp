#pragma once

#include "qt/described_window.hpp"

namespace platewise {

// The About window (screens/about_window_description.hpp): the program's name, version,
// author and web address, which a click opens in the user's browser.
class AboutWindow : public DescribedWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace platewise
