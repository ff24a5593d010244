# Install rules and the Debian package. Included from resources/, whose identity values
# (QUORVEL_NAME, QUORVEL_APP_ID, QUORVEL_VERSION_TEXT, ...) it uses.
include(GNUInstallDirs)

# Debian keeps games in /usr/games, for which GNUInstallDirs has no name.
set(QUORVEL_INSTALL_GAMESDIR games CACHE STRING "Directory of the game's executable, relative to the prefix")
# Directories made by the install step get the usual rwxr-xr-x, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quorvel RUNTIME DESTINATION ${QUORVEL_INSTALL_GAMESDIR})

set(packaging_in ${PROJECT_SOURCE_DIR}/resources)
set(packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(desktop_entry ${packaging_out}/${QUORVEL_APP_ID}.desktop)
set(metainfo ${packaging_out}/${QUORVEL_APP_ID}.metainfo.xml)
configure_file(${packaging_in}/linux/quorvel.desktop.in ${desktop_entry} @ONLY)
configure_file(${packaging_in}/linux/quorvel.metainfo.xml.in ${metainfo} @ONLY)
configure_file(${packaging_in}/linux/quorvel.6.in ${packaging_out}/${QUORVEL_NAME}.6 @ONLY)
configure_file(${packaging_in}/debian/copyright.in ${packaging_out}/copyright @ONLY)
configure_file(${packaging_in}/debian/changelog.in ${packaging_out}/changelog @ONLY)

# Debian wants both compressed at the highest level; -n leaves out the file name and time
# stamp, so that the package comes out the same on every build.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_page ${packaging_out}/${QUORVEL_NAME}.6.gz)
add_custom_command(
  OUTPUT ${man_page} ${packaging_out}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${QUORVEL_NAME}.6 changelog
  WORKING_DIRECTORY ${packaging_out}
  DEPENDS ${packaging_out}/${QUORVEL_NAME}.6 ${packaging_out}/changelog
  VERBATIM)
add_custom_target(quorvel_package_documents ALL DEPENDS ${man_page} ${packaging_out}/changelog.gz)

install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(size IN LISTS QUORVEL_THEME_ICON_SIZES)
  install(FILES ${QUORVEL_ICON_DIR}/${QUORVEL_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUORVEL_APP_ID}.png)
endforeach()

# The Debian package: `make package`, or cpack in the build directory.
execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE deb_architecture OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVEL_NAME})
set(CPACK_PACKAGE_VERSION ${QUORVEL_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${QUORVEL_DEVELOPER})
set(CPACK_PACKAGE_CONTACT "${QUORVEL_DEVELOPER} <${QUORVEL_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${QUORVEL_SUMMARY})
# Lines of at most 80 characters, as Debian's control files want them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvel deals one 75-number bingo card in a window. It calls no numbers"
  "itself: click a number to mark it, or click it again to take the mark off."
  "The heading shows REACH! when a line lacks one mark and BINGO! when a line"
  "is complete, and RESET deals a fresh card.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_architecture})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window wants beyond its libraries. The fonts its faces resolve to: Liberation Sans
# Narrow for the numbers (in fonts-liberation 1.x on Debian 12, and in fonts-liberation-sans-narrow
# beside a fonts-liberation 2.x that has none from Debian 13 on: one group of alternatives that
# every release meets), URW's faces (Bookman for the heading, Nimbus Sans Narrow where Liberation's
# Narrow leaves no room above its capitals), and DejaVu, the desktop font, named so that apt
# cannot let fonts-liberation stand in for it in fontconfig's own font dependency. And the Wayland
# platform plugin, to run natively there. Recommended, not required: the program narrows whatever
# font a system has until each caption fits, and falls back to X11 without the plugin, so it
# works without them; apt installs recommends by default, and a system that leaves them out
# keeps a working card.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation (<< 1:2) | fonts-liberation-sans-narrow, fonts-urw-base35, fonts-dejavu-core, qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME ${QUORVEL_NAME}_${QUORVEL_VERSION_TEXT}_${deb_architecture}.deb)
set(CPACK_SOURCE_GENERATOR TXZ)
# Every file of the package carries one time, the sources' (cmake/PackageTime.cmake, read when
# cpack runs): the last commit's, or the release date where there is no git.
find_package(Git QUIET)
execute_process(COMMAND date -u -d ${QUORVEL_RELEASE_DATE} +%s
                OUTPUT_VARIABLE CPACK_QUORVEL_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_QUORVEL_GIT "${GIT_EXECUTABLE}")
set(CPACK_QUORVEL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
# And every member of the .deb itself has one mode, whatever the umask (cmake/PackageModes.cmake),
# which needs Python: without it, the package is refused when cpack writes it, not here.
find_package(Python3 COMPONENTS Interpreter)
set(CPACK_QUORVEL_PYTHON "${Python3_EXECUTABLE}")
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageModes.cmake)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# Everything the package holds, built: what a package build needs and no more (with
# CMAKE_SKIP_INSTALL_ALL_DEPENDENCY, cpack then builds nothing else).
add_custom_target(quorvel_package_contents)
add_dependencies(quorvel_package_contents quorvel quorvel_icon_images quorvel_package_documents)

# Where the tests find the installed files and the package.
set_target_properties(quorvel_identity PROPERTIES
  QUORVEL_DEB_FILE_NAME ${CPACK_DEBIAN_FILE_NAME}
  QUORVEL_DESKTOP_ENTRY_NAME ${QUORVEL_APP_ID}.desktop
  QUORVEL_METAINFO_NAME ${QUORVEL_APP_ID}.metainfo.xml
)
