#pragma once

// The program's command line, read before any window or display is touched. It knows two
// options of its own, --help and --version, and lets Qt's options (-platform, -style,
// -display ...) through to QApplication; anything else is a usage error. Without a display
// to open it says so in one line instead of letting Qt abort.

#include <optional>

namespace platewise {

// Answers the command line when it asks for no window: prints the help or the version
// (standard output, exit status 0), the usage after an unknown argument (standard error,
// exit status 2), or that no display can be opened (standard error, exit status 1).
// Returns nothing when the program should go on and open its windows.
std::optional<int> answer_command_line(int argc, const char* const* argv);

} // namespace platewise
