/*
 * Tells whether the compositor offers server-side decorations. It opens a Wayland connection of
 * its own, lists the registry's globals once and looks for the decoration manager's interface.
 * Builds without the Wayland client library always answer false. The answer is worked out on the
 * first call and kept for every later one.
 */
#include "qt/compositor_title_bars.hpp"

#include <QtGlobal>

#ifdef PLATEWISE_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#endif

namespace platewise {

namespace {

#ifdef PLATEWISE_HAVE_WAYLAND_CLIENT
// The compositor offers server-side decorations through this global.
constexpr const char* decoration_manager = "zxdg_decoration_manager_v1";

// Registry callback: sets the flag passed as user data when an announced global's interface name
// matches.
void note_global(void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, decoration_manager) == 0)
        *static_cast<bool*>(found) = true;
}

// A global removed later does not matter to a single lookup, so removals are ignored.
void forget_global(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registry_listener{note_global, forget_global};

bool ask_compositor() {
    // A socket handed over by the parent process is Qt's alone.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool found = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &found);
    // The roundtrip waits until the compositor has announced its globals and `note_global` has
    // seen each one. A negative result means the connection failed, and the answer is then false.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && found;
}
#else
bool ask_compositor() {
    return false;
}
#endif

} // namespace

bool compositor_draws_title_bars() {
    // A function-local static: the compositor is asked at most once, and later calls return the
    // stored answer.
    static const bool draws = ask_compositor();
    return draws;
}

} // namespace platewise
