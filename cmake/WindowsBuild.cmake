# The Windows build's flags (cmake/front_ends/win32.cmake), when cross-compiling with
# cmake/mingw-w64-x86_64.cmake.

# What it takes from the host (Linux) build, which renders the icon from the Qt window: the file
# that build writes, quorvel-host-exports.cmake in its folder (resources/CMakeLists.txt).
set(QUORVEL_HOST_EXPORTS "" CACHE FILEPATH "The host build's quorvel-host-exports.cmake: what the Windows build takes from it")

# Statically linked: the C and C++ runtimes (and winpthreads) go into each executable, which
# then imports only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Hardened as far as PE allows: the flags every native build shares, then address-space
# randomisation with high-entropy addresses and no executable data. MinGW's stack protector lives
# in libssp, which the flag at link time brings in (statically, as everything here is linked).
include(Hardening)
add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)

# Reproducible as the host build is; besides, a PE header has a link time, and a release keeps
# no symbols (whose paths and layout vary).
include(Reproducible)
add_link_options(LINKER:--no-insert-timestamp $<$<NOT:$<CONFIG:Debug>>:-s>)
