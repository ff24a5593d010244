# The Linux build's resources (cmake/front_ends/qt.cmake), read in resources/: the icon
# rendered from the real window, what other builds take from this one, and the identity the
# program links.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)

# The icon, rendered from the real window by a build tool (icon/render_icon.cpp) offscreen at
# a device pixel ratio of 1, whatever the desktop of the build says.
add_subdirectory(icon)
set(QUORVEL_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icon-images)
set(QUORVEL_THEME_ICON_SIZES 32 48 64 128)
set(QUORVEL_ICO_FILE ${QUORVEL_ICON_DIR}/quorvel.ico)
set(QUORVEL_WINDOW_PICTURE ${QUORVEL_ICON_DIR}/window.png)
set(QUORVEL_ICON_PIXELS ${QUORVEL_ICON_DIR}/application_icon_pixels.cpp)
set(icon_images ${QUORVEL_ICON_DIR}/${QUORVEL_ICON_FILE_NAME} ${QUORVEL_ICO_FILE} ${QUORVEL_WINDOW_PICTURE}
                ${QUORVEL_ICON_DIR}/window-faces.txt ${QUORVEL_ICON_PIXELS})
foreach(size IN LISTS QUORVEL_THEME_ICON_SIZES)
  list(APPEND icon_images ${QUORVEL_ICON_DIR}/${QUORVEL_APP_ID}-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_images}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEL_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env --unset=QT_SCALE_FACTOR --unset=QT_SCREEN_SCALE_FACTORS
          --unset=QT_FONT_DPI QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:render_icon> ${QUORVEL_ICON_DIR} ${QUORVEL_APP_ID} ${QUORVEL_THEME_ICON_SIZES}
  DEPENDS render_icon
  COMMENT "Rendering the icon from the card window"
  VERBATIM)
add_custom_target(quorvel_icon_images ALL DEPENDS ${icon_images})

# What other builds of the program take from this one, in one file that names it all: the
# Windows build (-DQUORVEL_HOST_EXPORTS=this file, as `make windows` gives it) carries the icon
# rendered here, so that both programs show one picture.
#   QUORVEL_HOST_ICON         the rendered .ico (built by quorvel_icon_images, part of `all`)
#   QUORVEL_HOST_RENDER_ICON  the icon renderer, which draws the real window at any size
#   QUORVEL_HOST_LAYOUT       the window's layout at 96 dpi as JSON (tools/layout), for the tests
#   QUORVEL_HOST_WINDOW       the window's client area at 96 dpi after the icon's fixed deal,
#                             which the web build's tests compare the page with (and beside it,
#                             window-faces.txt, the face each label is drawn in)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/quorvel-host-exports.cmake CONTENT
"# Written by the host build of ${PROJECT_NAME} ${PROJECT_VERSION}: what other builds take from it.
set(QUORVEL_HOST_ICON \"${QUORVEL_ICO_FILE}\")
set(QUORVEL_HOST_RENDER_ICON \"$<TARGET_FILE:render_icon>\")
set(QUORVEL_HOST_LAYOUT \"${QUORVEL_LAYOUT_JSON}\")
set(QUORVEL_HOST_WINDOW \"${QUORVEL_WINDOW_PICTURE}\")
")

# What the app links for its identity: the values above as a header, the icon's pixels
# compiled in (as render_icon wrote them), and on Windows the version record and the .ico.
add_library(quorvel_identity STATIC icon/application_icon.cpp icon/application_icon.h ${QUORVEL_ICON_PIXELS})
target_include_directories(quorvel_identity PUBLIC ${PROJECT_SOURCE_DIR} ${generated})
target_link_libraries(quorvel_identity PUBLIC Qt6::Gui)
# The icon's rule would otherwise run in this target and in quorvel_icon_images at once in a
# parallel build, and one could compile the pixels that the other run had just begun to write.
add_dependencies(quorvel_identity quorvel_icon_images)
configure_file(version/quorvel_icon.rc.in ${generated}/quorvel_icon.rc @ONLY)
set_target_properties(quorvel_identity PROPERTIES
  QUORVEL_VERSION_RC ${generated}/quorvel.rc
  QUORVEL_ICON_RC ${generated}/quorvel_icon.rc
  QUORVEL_ICON_DIR ${QUORVEL_ICON_DIR}
)
