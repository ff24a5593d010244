# The one choice of front end, made here from the toolchain: Win32 under MinGW
# (cmake/mingw-w64-x86_64.cmake, `make windows`), the browser under Emscripten (`make web`), Qt
# everywhere else (`make build`). The front end's file, cmake/front_ends/<name>.cmake, defines
# the hooks every folder calls, each for the same part of the build:
#   quorvel_front_end_flags()       the platform's compile and link flags (top level)
#   quorvel_front_end_sources()     the front end's library and its program's start-up (top level),
#                                   whose folders it lists in QUORVEL_FRONT_END_FOLDERS
#   quorvel_front_end_resources()   the program's identity, icon or site (resources/)
#   quorvel_front_end_package()     what a player downloads or installs (resources/)
#   quorvel_front_end_tests()       the tests this build runs (tests/)
#   quorvel_front_end_benchmarks()  the benchmarks this build runs (bench/)
set(QUORVEL_FRONT_ENDS qt win32 web)
if(WIN32)
  set(toolchain_front_end win32)
elseif(EMSCRIPTEN)
  set(toolchain_front_end web)
else()
  set(toolchain_front_end qt)
endif()
set(QUORVEL_FRONT_END ${toolchain_front_end} CACHE STRING
    "Front end to build: the toolchain's (qt natively, win32 with MinGW, web with Emscripten)")
set_property(CACHE QUORVEL_FRONT_END PROPERTY STRINGS ${QUORVEL_FRONT_ENDS})

# Each front end builds with its own toolchain only: one asked of another fails here, saying how
# to build it, rather than at the first compile.
set(how_to_build_qt "configure without a toolchain file (make build)")
set(how_to_build_win32 "configure with -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake (make windows)")
set(how_to_build_web "configure through emcmake, with Debian's emscripten (make web)")
if(NOT QUORVEL_FRONT_END IN_LIST QUORVEL_FRONT_ENDS)
  list(JOIN QUORVEL_FRONT_ENDS ", " names)
  message(FATAL_ERROR "QUORVEL_FRONT_END is \"${QUORVEL_FRONT_END}\"; it must be one of ${names}")
endif()
if(NOT QUORVEL_FRONT_END STREQUAL toolchain_front_end)
  message(FATAL_ERROR
    "QUORVEL_FRONT_END is \"${QUORVEL_FRONT_END}\", but this toolchain builds the ${toolchain_front_end} "
    "front end. To build ${QUORVEL_FRONT_END}, ${how_to_build_${QUORVEL_FRONT_END}}, in a build folder of "
    "its own; or leave QUORVEL_FRONT_END unset.")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/front_ends/${QUORVEL_FRONT_END}.cmake)
