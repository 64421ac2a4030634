#include "qt/command_line.hpp"

#include "screens/program_version.hpp"
#include "screens/website.hpp"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platewise {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the X11 platform take them,
// with one dash or two.
struct QtOption {
    std::string_view name;
    bool takes_value; // in the next argument, or after "=" where Qt allows it
    bool value_after_equals;
};

constexpr std::array<QtOption, 17> qt_options{{
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
}};

constexpr const char* usage = "Usage: platewise [QT-OPTION]...\n"
                              "       platewise --help | --version\n";

void print_help() {
    std::printf("%s\n"
                "Decodes the VIN and model number of a 1990-1996 Nissan 300ZX (Z32). Everything\n"
                "happens in the program's windows; the command line only starts it.\n"
                "\n"
                "  --help        show this help and exit\n"
                "  --version     show the version and exit\n"
                "\n"
                "Qt's options work as in every Qt program, for example -platform NAME,\n"
                "-display NAME and -style NAME. The program needs a display: DISPLAY (X11)\n"
                "or WAYLAND_DISPLAY (Wayland) tells it which.\n"
                "\n"
                "Report problems at %s\n",
                usage, website);
}

// What the arguments ask for, before any display is needed.
struct Request {
    bool help = false;
    bool version = false;
    const char* unknown = nullptr; // the first argument that is neither ours nor Qt's
    std::string_view platform;     // the last -platform value, if any
    bool display_given = false;    // -display
};

Request read_arguments(int argc, const char* const* argv) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            request.help = true;
            continue;
        }
        if (argument == "--version") {
            request.version = true;
            continue;
        }
        std::string_view name = argument;
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        } else if (name.starts_with("-")) {
            name.remove_prefix(1);
        } else {
            name = {};
        }
        const std::string_view before_equals = name.substr(0, name.find('='));
        const auto option =
            std::find_if(qt_options.begin(), qt_options.end(),
                         [&](const QtOption& o) { return o.name == before_equals; });
        if (name.empty() || option == qt_options.end()) {
            if (request.unknown == nullptr) {
                request.unknown = argv[i];
            }
            continue;
        }
        const bool has_equals = before_equals.size() != name.size();
        if (has_equals && !option->value_after_equals) {
            if (request.unknown == nullptr) {
                request.unknown = argv[i];
            }
            continue;
        }
        if (option->takes_value && !has_equals && i + 1 < argc) {
            ++i;
            if (option->name == "platform") {
                request.platform = argv[i];
            }
        }
        request.display_given = request.display_given || option->name == "display";
    }
    return request;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
bool is_set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether the platform Qt will pick can find a display. X11 needs DISPLAY (or -display),
// and Qt picks X11 or Wayland on its own only when one of their variables is set. Other
// platforms (offscreen, vnc, eglfs ...), or Wayland asked for by name, are Qt's to judge.
bool display_reachable(const Request& request) {
    const bool x11 = request.display_given || is_set("DISPLAY");
    std::string_view platforms = request.platform;
    if (platforms.empty()) {
        const char* variable = std::getenv("QT_QPA_PLATFORM");
        platforms = variable != nullptr ? variable : "";
    }
    if (platforms.empty()) {
        return x11 || is_set("WAYLAND_DISPLAY");
    }
    // QT_QPA_PLATFORM may list fallbacks: "wayland;xcb".
    while (!platforms.empty()) {
        const std::string_view entry = platforms.substr(0, platforms.find(';'));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name != "xcb" || x11) {
            return true;
        }
        platforms.remove_prefix(std::min(platforms.size(), entry.size() + 1));
    }
    return false;
}
#else
bool display_reachable(const Request&) {
    return true;
}
#endif

} // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv) {
    const Request request = read_arguments(argc, argv);
    if (request.unknown != nullptr) {
        std::fprintf(stderr, "platewise: unknown argument '%s'\n%s", request.unknown, usage);
        return 2;
    }
    if (request.help) {
        print_help();
        return 0;
    }
    if (request.version) {
        std::printf("Platewise %s\n", release_version);
        return 0;
    }
    if (!display_reachable(request)) {
        std::fprintf(stderr, "platewise: cannot open a display: set DISPLAY (X11) or "
                             "WAYLAND_DISPLAY (Wayland) to the display to use\n");
        return 1;
    }
    return std::nullopt;
}

} // namespace platewise
