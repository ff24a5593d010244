# The Win32 front end: Windows, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and
# tested under Wine (cmake/FrontEnd.cmake holds the hooks' contract).

# Static runtimes, PE hardening, reproducible PE files; resource scripts compiled with windres.
macro(quorvel_front_end_flags)
  enable_language(RC)
  include(WindowsBuild)
endmacro()

# The window (front_ends/win32, library front_end_win32) and wWinMain (app/win32).
macro(quorvel_front_end_sources)
  set(QUORVEL_FRONT_END_FOLDERS front_ends/win32 app/win32)
  foreach(folder IN LISTS QUORVEL_FRONT_END_FOLDERS)
    add_subdirectory(${folder})
  endforeach()
endmacro()

# The .exe's version record, the host build's icon and the manifest.
macro(quorvel_front_end_resources)
  add_subdirectory(windows)
endmacro()

# The archive for Windows players.
macro(quorvel_front_end_package)
  include(${PROJECT_SOURCE_DIR}/resources/windows/package.cmake)
endmacro()

# The card's and the card window's tests built for Windows, and the window itself, under Wine.
macro(quorvel_front_end_tests)
  add_subdirectory(win32)
endmacro()

# The least Win32 window, the floor of the Wine benchmarks.
macro(quorvel_front_end_benchmarks)
  add_subdirectory(win32)
endmacro()
