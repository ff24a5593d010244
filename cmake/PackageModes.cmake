# Run by cpack after it writes the packages (CPACK_POST_BUILD_SCRIPTS): a .deb's own members get
# the modes dpkg-deb gives them, whatever the umask of the build (deb_ar_modes.py).
if(NOT CPACK_QUORVEL_PYTHON)
  message(FATAL_ERROR "python3 is needed to give the .deb's members their modes (cmake/deb_ar_modes.py): "
                      "install it and configure the build again")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND ${CPACK_QUORVEL_PYTHON} ${CPACK_QUORVEL_SOURCE_DIR}/cmake/deb_ar_modes.py ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
