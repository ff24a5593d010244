# The Windows build, included from the top level when cross-compiling with
# cmake/mingw-w64-x86_64.cmake.

# The host build whose icon the .exe carries: the icon is rendered once, from the Qt window.
set(QUORVEL_HOST_BUILD "" CACHE PATH "Host (Linux) build folder holding resources/icon-images/quorvel.ico")

# Statically linked: the C and C++ runtimes (and winpthreads) go into each executable, which
# then imports only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Hardened as far as PE allows, and reproducible: the host build's modules, which know PE.
include(Hardening)
include(Reproducible)
