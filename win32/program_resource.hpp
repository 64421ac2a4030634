#pragma once

// Where the Windows program keeps its icons and photographs: resources of the program file
// (win32/platewise.rc.in), loaded from the running program's own module.

#include "screens/program_resources.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

// The resource number of an icon or photograph.
int resource_id(ProgramResource resource);

// The image of an icon resource nearest to `size` pixels square. The system keeps it for
// the whole run: the same icon at the same size is the same handle every time.
HICON load_icon(ProgramResource resource, int size);

// A photograph, decoded anew on every call by the Windows Imaging Component (with COM on
// the calling thread for the while): a 32-bit top-down DIB section at the photograph's own
// pixel size. The caller owns the bitmap.
HBITMAP load_photo(ProgramResource resource);

} // namespace platewise::win32
