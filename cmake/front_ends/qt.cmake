# The Qt front end: the Linux desktop, X11 and Wayland; the host build, with no toolchain file
# (cmake/FrontEnd.cmake holds the hooks' contract).

# Hardened for ELF: the shared flags, then position-independent executables and full RELRO;
# the sanitizer build; reproducible paths.
macro(quorvel_front_end_flags)
  include(Hardening)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  include(Sanitize)
  include(Reproducible)
endmacro()

# The widgets (front_ends/qt, library front_end_qt) and the program's start-up (app/qt).
macro(quorvel_front_end_sources)
  set(QUORVEL_FRONT_END_FOLDERS front_ends/qt app/qt)
  foreach(folder IN LISTS QUORVEL_FRONT_END_FOLDERS)
    add_subdirectory(${folder})
  endforeach()
endmacro()

# The icon rendered from the real window, what other builds take from this one, the identity.
macro(quorvel_front_end_resources)
  include(${PROJECT_SOURCE_DIR}/resources/linux/desktop.cmake)
endmacro()

# The install rules and the Debian package.
macro(quorvel_front_end_package)
  include(Packaging)
endmacro()

# Every test that runs on the desktop: the card's and the card window's on the null front end,
# the widgets', and those that run the real program (end to end, accessibility, packages, ...).
# Those that make a Debian root of their own carry the label own_root: inside such a root, where
# the suite's Debian 13 test runs the rest of `make test`, they are left out.
macro(quorvel_front_end_tests)
  find_package(GTest QUIET)
  quorvel_tool_name(GTest_FOUND "GoogleTest (libgtest-dev)")
  quorvel_tests_need(have_gtest "every test" GTest_FOUND)
  if(have_gtest)
    include(GoogleTest)
    find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
    add_subdirectory(support)
    add_subdirectory(support/qt)
    # The card window's layout for the tests that are no C++: tests/support/layout.py runs the
    # tool this names. Each such test adds it to its environment.
    set(QUORVEL_LAYOUT_ENV "QUORVEL_LAYOUT=$<TARGET_FILE:quorvel_layout>")
    foreach(folder card midend qt build e2e packaging install debian13 reproducible soak accessibility dpi
                   fairness hostile fonts wayland analysis)
      add_subdirectory(${folder})
    endforeach()
  endif()
endmacro()

# The card's benchmarks and the window's start-up, click, memory and idle against its floors.
macro(quorvel_front_end_benchmarks)
  add_subdirectory(card)
  add_subdirectory(qt)
endmacro()
