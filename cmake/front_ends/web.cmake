# The web front end: the page's own elements, drawn from WebAssembly built with Debian's
# emscripten (emcmake) and tested under node and headless Chromium (cmake/FrontEnd.cmake holds
# the hooks' contract).

# Small code, no exceptions, no eval; node runs the test programs.
macro(quorvel_front_end_flags)
  include(WebBuild)
endmacro()

# The page's side of the card window (front_ends/web, library front_end_web) and the page's start
# (app/web).
macro(quorvel_front_end_sources)
  set(QUORVEL_FRONT_END_FOLDERS front_ends/web app/web)
  foreach(folder IN LISTS QUORVEL_FRONT_END_FOLDERS)
    add_subdirectory(${folder})
  endforeach()
endmacro()

# The identity values alone (the page carries no icon resource), and the site.
macro(quorvel_front_end_resources)
  add_library(quorvel_identity INTERFACE)
  target_include_directories(quorvel_identity INTERFACE ${PROJECT_SOURCE_DIR} ${generated})
  add_subdirectory(web)
endmacro()

# The site as one archive.
macro(quorvel_front_end_package)
  include(${PROJECT_SOURCE_DIR}/resources/web/package.cmake)
endmacro()

# The card's and the card window's tests under node; the page in headless Chromium; Orca.
macro(quorvel_front_end_tests)
  add_subdirectory(web)
endmacro()

# The page's start against a static page is measured by bench/web/run from the built site: no
# benchmark executable of its own.
macro(quorvel_front_end_benchmarks)
endmacro()
