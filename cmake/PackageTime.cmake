# Read by cpack (CPACK_PROJECT_CONFIG_FILE) before it writes the package: every file in it, and
# the archive members themselves, get the time SOURCE_DATE_EPOCH names. A builder's own value is
# kept; otherwise it is the last commit's time, so that two builds of one commit agree, taken
# now rather than at configure time so that it follows new commits; without git, the release
# date.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "")
  if(CPACK_QUORVEL_GIT)
    execute_process(COMMAND ${CPACK_QUORVEL_GIT} -C ${CPACK_QUORVEL_SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    # Only the project's own repository: an unpacked source archive may sit inside another.
    file(REAL_PATH "${CPACK_QUORVEL_SOURCE_DIR}" source_dir)
    if(NOT failed AND top STREQUAL source_dir)
      execute_process(COMMAND ${CPACK_QUORVEL_GIT} -C ${CPACK_QUORVEL_SOURCE_DIR} log -1 --format=%ct
                      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_QUORVEL_RELEASE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
