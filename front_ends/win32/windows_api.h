#pragma once

// The Windows headers, for the Win32 front end's own files only: their macros (min, max,
// ERROR, ...) must not reach the handlers, which never include this.
#include <windows.h>
