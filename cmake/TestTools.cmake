# The tools the tests and benchmarks run, found without insisting: a test folder registers the
# tests its tools allow and leaves the others out, so that a plain build needs no more than the
# program does. What was left out is said once, at the end of configure
# (quorvel_report_missing_tools, from the top level), each missing tool with the tests it costs.
# QUORVEL_REQUIRE_ALL_TESTS (`make test` sets it) makes any missing tool a configure error
# instead, so that a machine that lacks one fails loudly rather than running fewer tests.
#
#   quorvel_find_program(VAR NAME [find_program options...])
#       find_program(VAR NAME ...), remembering NAME as the tool VAR stands for.
#   quorvel_find_file(VAR PATH [NAME])
#       VAR is PATH if it exists, else VAR-NOTFOUND; NAME (default PATH) names it in the report.
#   quorvel_find_python_module(VAR MODULE)
#       VAR is TRUE if Debian's python3 (DEBIAN_PYTHON3) imports MODULE.
#   quorvel_tool_name(VAR NAME)
#       names a result that came some other way (find_package's <Package>_FOUND, say).
#   quorvel_tests_need(OUT COST VAR...)
#       OUT is TRUE when every VAR was found; otherwise FALSE, and each missing one is noted
#       as costing COST (the tests left out, as the report should say them).
option(QUORVEL_REQUIRE_ALL_TESTS "Fail the configure when a tool that a test or benchmark needs is missing" OFF)

function(quorvel_find_program var name)
  find_program(${var} NAMES ${name} ${ARGN})
  set_property(GLOBAL PROPERTY QUORVEL_TOOL_NAME_${var} ${name})
endfunction()

function(quorvel_find_file var path)
  set(name ${path})
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  endif()
  if(EXISTS ${path})
    set(${var} ${path} PARENT_SCOPE)
  else()
    set(${var} ${var}-NOTFOUND PARENT_SCOPE)
  endif()
  set_property(GLOBAL PROPERTY QUORVEL_TOOL_NAME_${var} ${name})
endfunction()

function(quorvel_find_python_module var module)
  if(NOT DEFINED CACHE{${var}} OR NOT ${var})
    set(found FALSE)
    if(DEBIAN_PYTHON3)
      execute_process(COMMAND ${DEBIAN_PYTHON3} -c "import ${module}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
      if(NOT failed)
        set(found TRUE)
      endif()
    endif()
    set(${var} ${found} CACHE INTERNAL "Whether Debian's python3 imports ${module}")
  endif()
  set_property(GLOBAL PROPERTY QUORVEL_TOOL_NAME_${var} "python3's ${module}")
endfunction()

function(quorvel_tool_name var name)
  set_property(GLOBAL PROPERTY QUORVEL_TOOL_NAME_${var} ${name})
endfunction()

function(quorvel_tests_need out cost)
  set(found TRUE)
  foreach(var IN LISTS ARGN)
    if(NOT ${var})
      set(found FALSE)
      get_property(name GLOBAL PROPERTY QUORVEL_TOOL_NAME_${var})
      if(NOT name)
        set(name ${var})
      endif()
      # One entry per tool: its name, then each cost, joined by a character no name holds.
      get_property(tools GLOBAL PROPERTY QUORVEL_MISSING_TOOLS)
      if(NOT name IN_LIST tools)
        set_property(GLOBAL APPEND PROPERTY QUORVEL_MISSING_TOOLS ${name})
      endif()
      string(MD5 key "${name}")
      get_property(costs GLOBAL PROPERTY QUORVEL_MISSING_COSTS_${key})
      if(NOT cost IN_LIST costs)
        set_property(GLOBAL APPEND PROPERTY QUORVEL_MISSING_COSTS_${key} ${cost})
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(quorvel_report_missing_tools)
  get_property(tools GLOBAL PROPERTY QUORVEL_MISSING_TOOLS)
  if(NOT tools)
    return()
  endif()
  # One line for the tools that cost the same tests (those of an X session, say).
  set(cost_lists)
  foreach(name IN LISTS tools)
    string(MD5 key "${name}")
    get_property(costs GLOBAL PROPERTY QUORVEL_MISSING_COSTS_${key})
    list(JOIN costs ", " costs)
    string(MD5 cost_key "${costs}")
    if(NOT cost_key IN_LIST cost_lists)
      list(APPEND cost_lists ${cost_key})
      set(costs_${cost_key} "${costs}")
    endif()
    list(APPEND tools_${cost_key} "${name}")
  endforeach()
  set(lines)
  foreach(cost_key IN LISTS cost_lists)
    list(JOIN tools_${cost_key} ", " names)
    list(APPEND lines "  ${names}: ${costs_${cost_key}}")
  endforeach()
  list(JOIN lines "\n" lines)
  list(LENGTH tools count)
  if(QUORVEL_REQUIRE_ALL_TESTS)
    message(FATAL_ERROR
      "every test was asked for (QUORVEL_REQUIRE_ALL_TESTS), but ${count} tool(s) are missing, "
      "each with the tests it would cost (tools/install-deps installs them all):\n${lines}")
  endif()
  message(NOTICE
    "-- Tests left out: ${count} tool(s) missing, each with the tests it costs "
    "(tools/install-deps installs them all; -DQUORVEL_REQUIRE_ALL_TESTS=ON makes this an error):\n${lines}")
endfunction()

# GoogleTest built from its sources (Debian's googletest package), for the trees that build their
# tests for another platform (Windows, the browser), where no built GoogleTest is installed. Its
# own code is not held to the project's warnings.
set(QUORVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
macro(quorvel_googletest_from_source)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUORVEL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main)
    target_compile_options(${library} PRIVATE -w)
  endforeach()
endmacro()
