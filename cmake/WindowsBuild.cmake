# Flags of the Windows build, included from the top level when cross-compiling with
# cmake/mingw-w64-x86_64.cmake.

# The host build whose icon the .exe carries: the icon is rendered once, from the Qt window.
set(QUORVEL_HOST_BUILD "" CACHE PATH "Host (Linux) build folder holding resources/icon-images/quorvel.ico")

# Statically linked: the C and C++ runtimes (and winpthreads) go into each executable, which
# then imports only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Hardened as far as PE allows: stack protector and FORTIFY (libssp, linked statically),
# address-space randomisation with high-entropy addresses, no executable data.
add_compile_options(-fstack-protector-strong)
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)

# Reproducible: no link time in the PE header, no build paths in the objects (the source
# folder recorded as ".", the build folder as "build", the latter last because it may lie
# inside the former and the last matching map wins), no symbols in a release.
add_link_options(LINKER:--no-insert-timestamp $<$<NOT:$<CONFIG:Debug>>:-s>)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
