# Hardening that every native build shares, the host's (ELF) and the Windows build's (PE): stack
# protector and FORTIFY. What each format allows besides is its front end's
# (cmake/front_ends/qt.cmake, cmake/WindowsBuild.cmake).
add_compile_options(-fstack-protector-strong)
# FORTIFY needs optimisation; debug builds would only warn about it.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
