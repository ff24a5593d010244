# Flags of the web build (cmake/front_ends/web.cmake), when building with emcmake (Debian's
# emscripten). Every executable is WebAssembly with a JavaScript loader; ctest runs the test
# executables under node.

# Small code: the page's first visit sends the script and WebAssembly over the network.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto -sSUPPORT_LONGJMP=0)

# No C++ exceptions in the page: catching them would cost about a third of the code sent. A
# failing DOM operation reports the error itself, as the card window's error handling does on the
# desktop (the error box, and the card inert), and then stops the handler from the page's side
# (front_ends/web/page_library.js). The node test programs catch exceptions (tests/web).
add_compile_options(-fno-exceptions)
add_link_options(-fno-exceptions)

# No run-time type information: nothing here asks a type its name or casts down by it, and each
# class's type record would be sent with the page's code.
add_compile_options(-fno-rtti)

# Reproducible: no build paths in the objects, as on the desktop (cmake/Reproducible.cmake).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# No eval and no new Function in the generated script: the page's Content Security Policy
# forbids both.
add_link_options(-sDYNAMIC_EXECUTION=0)

# Node 20 would fetch the .wasm with its global fetch, which cannot read a file path; the
# toolchain's default emulator passes a flag node 20 rejects.
find_program(QUORVEL_NODE node PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_NODE} --no-experimental-fetch)

# Debian's Python, with its websocket client, for the page tests and the site's tools.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
