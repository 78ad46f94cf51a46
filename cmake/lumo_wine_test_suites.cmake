# One CTest entry per test suite of a win64 test program, each running `--gtest_filter=<Suite>.*`
# under wine64. The suites are those the program lists itself (cmake/lumo_test_suites.cmake), read
# when CTest starts after the program was linked again, so a new suite needs no configure step.
# A hung entry fails after LUMO_WINE_TEST_TIMEOUT seconds.
#   lumo_wine_test_suites(<target> [WHOLE])
# The launcher is CMAKE_CROSSCOMPILING_EMULATOR; the entries are named <LUMO_TARGET>.<target>....
set(LUMO_WINE_TEST_TIMEOUT 600 CACHE STRING "seconds after which a hung win64 test entry fails")
function(lumo_wine_test_suites name)
  set(whole "")
  if(ARGC GREATER 1 AND ARGV1 STREQUAL "WHOLE")
    set(whole WHOLE)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  # CTest reads the include file without knowing where CMake is: the CMake program's path is
  # written into it, for the entries that report a failed listing.
  file(GENERATE OUTPUT ${include_file} CONTENT
"include([=[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lumo_test_suites.cmake]=])
lumo_add_wine_suites(PREFIX [=[${LUMO_TARGET}.${name}]=] PROGRAM [=[$<TARGET_FILE:${name}>]=]
  LAUNCHER [=[${CMAKE_CROSSCOMPILING_EMULATOR}]=] WORKDIR [=[${CMAKE_CURRENT_BINARY_DIR}]=]
  LIST [=[${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.txt]=] TIMEOUT ${LUMO_WINE_TEST_TIMEOUT}
  CMAKE [=[${CMAKE_COMMAND}]=] ${whole})
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
