# clang-tidy, with the checks of .clang-tidy, over every source file of card/, midend/, front_ends/ and app/,
# as part of the build: a finding fails the build, and a file is checked again only when its
# object file was compiled again (its source or a header it includes changed), when the checks
# change or when clang-tidy does. Each file's check waits for its own target only, and nothing
# waits for the checks, so they run beside the rest of the build instead of ahead of it.
# `make test` turns it on; a plain configure leaves it off, so that `make run` stays quick and a
# newer clang-tidy's findings never keep a newcomer from the program.
option(QUORVEL_CLANG_TIDY "Check card/, midend/, front_ends/ and app/ with clang-tidy in the build" OFF)

# Asked for and missing, it is one of the tools the configure's closing report names
# (cmake/TestTools.cmake), and the build goes on without it.
if(QUORVEL_CLANG_TIDY)
  quorvel_find_program(CLANG_TIDY_PROGRAM clang-tidy)
  quorvel_tests_need(have_clang_tidy "the build's clang-tidy check" CLANG_TIDY_PROGRAM)
endif()

# quorvel_lint(FOLDER...): one check per C++ source of every target of these folders and
# their subfolders. Silent when clean; on a finding it prints clang-tidy's whole output.
function(quorvel_lint)
  if(NOT QUORVEL_CLANG_TIDY OR NOT CLANG_TIDY_PROGRAM)
    return()
  endif()
  # g++'s own warning options mean nothing to clang.
  set(tidy ${CLANG_TIDY_PROGRAM} --quiet --extra-arg=-Wno-unknown-warning-option -p ${PROJECT_BINARY_DIR})
  set(folders ${ARGN})
  while(folders)
    list(POP_FRONT folders folder)
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      get_target_property(binary_dir ${target} BINARY_DIR)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      set(stamps)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE relative)
        # Where the Makefile and Ninja generators put the file's object.
        set(object ${binary_dir}/CMakeFiles/${target}.dir/${relative}${CMAKE_CXX_OUTPUT_EXTENSION})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shown)
        set(stamp ${PROJECT_BINARY_DIR}/clang-tidy/${shown}.checked)
        # A source that two programs compile (quorvel and quorvel_fixed_deal) is checked once.
        if(stamp IN_LIST checked)
          continue()
        endif()
        list(APPEND checked ${stamp})
        cmake_path(GET stamp PARENT_PATH stamp_dir)
        file(MAKE_DIRECTORY ${stamp_dir})
        add_custom_command(OUTPUT ${stamp}
          COMMAND sh -c "out=$(\"$@\" 2>&1) || { printf '%s\\n' \"$out\"; exit 1; }" clang-tidy ${tidy} ${source}
          COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
          DEPENDS ${object} ${PROJECT_SOURCE_DIR}/.clang-tidy ${CLANG_TIDY_PROGRAM}
          COMMENT "clang-tidy ${shown}" VERBATIM)
        list(APPEND stamps ${stamp})
      endforeach()
      if(stamps)
        add_custom_target(${target}_clang_tidy ALL DEPENDS ${stamps})
        add_dependencies(${target}_clang_tidy ${target})
      endif()
    endforeach()
  endwhile()
endfunction()
