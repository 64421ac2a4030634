#pragma once

// The two lookups of the main window, and the change hook of the VIN code cells.

#include "screens/main_window_controls.hpp"

#include <cstddef>
#include <string_view>

namespace platewise {

// "Get VIN Info": empties the ten VIN code cells, puts the description lines back to
// their bare captions, then writes the ten pieces of the typed VIN into the cells; each
// write that changes a cell decodes it at once (vin_cell_changed).
void look_up_vin(MainWindowControls& window);

// "Get Model Info": empties the model frame's lines and cells, puts the lines back to
// their bare captions, then writes the findings of the typed model number, from the
// country row at the bottom up to the roof row.
void look_up_model_number(MainWindowControls& window);

// Writes a code cell. When the text differs from what the cell shows (compared exactly,
// letter case included), the cell's change hook runs at once, before this returns; a
// write of the text the cell already shows runs nothing. Only the VIN code cells have
// a hook.
void write_code_cell(MainWindowControls& window, ResultFrame frame, std::size_t row,
                     std::string_view text);

// The change hook of VIN field `field`'s code cell (1 to 10): decodes what the cell shows
// into its description line, or leaves the line as it is when nothing matches.
void vin_cell_changed(MainWindowControls& window, int field);

} // namespace platewise
