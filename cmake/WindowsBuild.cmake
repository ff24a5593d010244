# The Windows build, included from the top level when cross-compiling with
# cmake/mingw-w64-x86_64.cmake.

# What it takes from the host (Linux) build, which renders the icon from the Qt window: the file
# that build writes, quorvel-host-exports.cmake in its folder (resources/CMakeLists.txt).
set(QUORVEL_HOST_EXPORTS "" CACHE FILEPATH "The host build's quorvel-host-exports.cmake: what the Windows build takes from it")

# Statically linked: the C and C++ runtimes (and winpthreads) go into each executable, which
# then imports only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Hardened as far as PE allows, and reproducible: the host build's modules, which know PE.
include(Hardening)
include(Reproducible)
