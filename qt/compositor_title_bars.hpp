#pragma once

// Whether the Wayland compositor draws the windows' title bars itself (server-side
// decorations, offered by sway and KDE, for example); where it does not, as under weston and
// GNOME, Qt draws them.

namespace platewise {

// Asked once, over a connection of its own to the compositor that Qt uses (WAYLAND_DISPLAY).
// False where that cannot be told: Qt then draws the title bars.
bool compositor_draws_title_bars();

} // namespace platewise
