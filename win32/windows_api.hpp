#pragma once

// <windows.h> as the whole frontend includes it: Unicode (W) functions only, and no min and
// max macros in the way of the standard library.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
