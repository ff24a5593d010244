# QUORVEL_SANITIZE=ON builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, and makes the first report of either end the process.
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUORVEL_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_compile_options(${sanitize_flags})
  # The instrumentation keeps paths that the optimiser would drop, and GCC 12 warns about
  # out-of-bounds reads on them (an empty QByteArray's one-byte buffer, for one). The plain
  # build, which checks the same code with these warnings as errors, stays the judge.
  add_compile_options(-Wno-array-bounds)
  add_link_options(${sanitize_flags})

  # The sanitizers' settings for every test, set in ctest's own environment before any test
  # runs. The tests' lists are read at test time too, when these settings are in force.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
  set(lsan_suppressions ${PROJECT_SOURCE_DIR}/tests/suppressions/lsan.supp)
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer_environment.cmake
    "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1\")\n"
    "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1\")\n"
    "set(ENV{LSAN_OPTIONS} \"suppressions=${lsan_suppressions}:print_suppressions=0\")\n")
  set_property(DIRECTORY APPEND PROPERTY
    TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/sanitizer_environment.cmake)
endif()
