# The web build's package (cmake/front_ends/web.cmake), read in resources/: the site folder as it
# is, under quorvel-VERSION-web/, with the fixed times and order of the Windows archive, so that
# two builds of one commit give the same bytes (`make package`).
set(zip_name ${QUORVEL_NAME}-${QUORVEL_VERSION_TEXT}-web)
add_custom_target(web_zip
  COMMAND ${DEBIAN_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/zip_site.py ${PROJECT_BINARY_DIR}/site ${zip_name}
          ${DEBIAN_PYTHON3} ${PROJECT_SOURCE_DIR}/resources/windows/make_zip.py ${PROJECT_BINARY_DIR}/${zip_name}.zip
          --source-dir ${PROJECT_SOURCE_DIR} --release-date ${QUORVEL_RELEASE_DATE}
  DEPENDS web_site
  COMMENT "Writing ${zip_name}.zip"
  VERBATIM)
