# The same commit builds to the same bytes, wherever and whenever it is built, as Debian's
# reproducible-builds practice asks. Build paths stay out of the output: the compiler records
# the source folder as "." and the build folder as "build" (in __FILE__ and debug information),
# as dpkg-buildflags' fixfilepath does. The build folder comes last because it may lie inside
# the source folder, and the last matching map wins. Times: the icon resource carries none
# (resources/CMakeLists.txt), the package takes its sources' (cmake/PackageTime.cmake).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
