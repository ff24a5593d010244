# Builds the Debian package of the build tree BUILD_DIR into a fresh OUTPUT_DIR.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
  COMMAND_ERROR_IS_FATAL ANY)
