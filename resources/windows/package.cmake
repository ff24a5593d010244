# The Windows build's package (cmake/front_ends/win32.cmake), read in resources/.
# The archive for Windows players (`make package`): the .exe, a read-me and the licence, with
# fixed times and order so that two builds of one commit give the same bytes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(zip_name ${QUORVEL_NAME}-${QUORVEL_VERSION_TEXT}-windows-x64.zip)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${generated}/README.txt @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${generated}/copyright @ONLY)
add_custom_target(windows_zip
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${PROJECT_BINARY_DIR}/${zip_name}
          --source-dir ${PROJECT_SOURCE_DIR} --release-date ${QUORVEL_RELEASE_DATE}
          --text README.txt=${generated}/README.txt --licence LICENSE.txt=${generated}/copyright
          --file ${QUORVEL_NAME}.exe=$<TARGET_FILE:quorvel>
  DEPENDS quorvel ${generated}/README.txt ${generated}/copyright
  COMMENT "Writing ${zip_name}"
  VERBATIM)
set_target_properties(quorvel_identity PROPERTIES QUORVEL_ZIP_FILE ${PROJECT_BINARY_DIR}/${zip_name})
