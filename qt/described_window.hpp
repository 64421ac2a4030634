#pragma once

// A top-level window without a menu bar, drawn from its description: the About and data
// plate windows. Its controls are placed on the window itself, or, where the window can be
// made smaller than its laid-out size, on a client area that then scrolls.

#include "qt/described_controls.hpp"
#include "screens/window_description.hpp"

#include <QWidget>

#include <memory>

namespace platewise {

class DescribedWindow : public QWidget {
    Q_OBJECT

public:
    explicit DescribedWindow(const WindowDescription& description, QWidget* parent = nullptr);
    ~DescribedWindow() override;

private:
    std::unique_ptr<DescribedControls> controls_;
};

} // namespace platewise
