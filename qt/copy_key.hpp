#pragma once

// The desktop's copy key (Ctrl+C) on the controls of a window drawn from its description:
// where the focused control has a copy command (copy_command_for), the key runs it as a
// press would. A text box with text selected copies its selection as always.

#include "qt/window_builder.hpp"

#include <QObject>

#include <vector>

namespace platewise {

class CopyKey : public QObject {
    Q_OBJECT

public:
    // Watches those of `widgets` (one for each control of `description`, in its order) whose
    // controls have a copy command. Lives as long as `owner`.
    CopyKey(const WindowDescription& description, const std::vector<QWidget*>& widgets,
            ControlPress press, QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The copy command of the control the widget shows; none when the key is the widget's own.
    ControlCommand command_of(QObject* watched) const;

    std::vector<std::pair<QObject*, ControlCommand>> commands_;
    ControlPress press_;
};

} // namespace platewise
