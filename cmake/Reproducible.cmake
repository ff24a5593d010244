# The same commit builds to the same bytes, wherever and whenever it is built, as Debian's
# reproducible-builds practice asks; for the host build and the Windows build
# (cmake/WindowsBuild.cmake) alike, whose PE headers need more of their own there. Build paths stay out of the output: the compiler records
# the source folder as "." and the build folder as "build" (in __FILE__ and debug information),
# as dpkg-buildflags' fixfilepath does. The build folder comes last because it may lie inside
# the source folder, and the last matching map wins. A Debug build keeps the real paths, for
# the debugger to find the sources. Times: the icon resource carries none
# (resources/CMakeLists.txt), the package takes its sources' (cmake/PackageTime.cmake), and a
# .deb's own members get one mode whatever the umask (cmake/PackageModes.cmake).
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
                    $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

