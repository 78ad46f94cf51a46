# The CTest entries of one win64 test program, one per test suite the program itself lists
# (`--gtest_list_tests`), so every kind of test (TEST, TEST_F, TEST_P, typed tests) runs. Included
# by CTest from the include file that lumo_wine_test_suites (cmake/lumo_wine_test_suites.cmake)
# writes; the program is listed under wine64 only when it is newer than its saved list, so a build
# that changed nothing lists nothing.
#   lumo_add_wine_suites(PREFIX <win64.program> PROGRAM <exe> LAUNCHER <wine-run> WORKDIR <dir>
#                        LIST <saved list> TIMEOUT <seconds> CMAKE <cmake program> [WHOLE])
# WHOLE: one entry for the whole program (the portable smoke programs), nothing listed.
# A program that is missing, cannot be listed or lists no tests gets one entry that fails and says
# why in the test log.

# An entry that fails and prints `report`. The report is saved beside the program's list and read
# back by a script that `cmake` runs: CTest has no CMake path of its own while it reads this file.
function(lumo_failing_suite_entry test cmake saved report)
  file(WRITE "${saved}.txt" "${report}\n")
  file(WRITE "${saved}.cmake" "file(READ [==[${saved}.txt]==] report)\nmessage(\"\${report}\")
message(FATAL_ERROR \"the program's tests did not run\")\n")
  add_test("${test}" "${cmake}" -P "${saved}.cmake")
endfunction()

function(lumo_add_wine_suites)
  cmake_parse_arguments(ARG "WHOLE" "PREFIX;PROGRAM;LAUNCHER;WORKDIR;LIST;TIMEOUT;CMAKE" "" ${ARGN})
  if(NOT EXISTS "${ARG_PROGRAM}")
    lumo_failing_suite_entry("${ARG_PREFIX}_NOT_BUILT" "${ARG_CMAKE}" "${ARG_LIST}.not-built"
                             "the test program ${ARG_PROGRAM} was not built")
    return()
  endif()
  if(ARG_WHOLE)
    add_test("${ARG_PREFIX}" "${ARG_LAUNCHER}" "${ARG_PROGRAM}")
    set_tests_properties("${ARG_PREFIX}" PROPERTIES WORKING_DIRECTORY "${ARG_WORKDIR}" TIMEOUT ${ARG_TIMEOUT}
                         RESOURCE_GROUPS wine:1)
    return()
  endif()
  if(NOT EXISTS "${ARG_LIST}" OR "${ARG_PROGRAM}" IS_NEWER_THAN "${ARG_LIST}")
    execute_process(COMMAND "${ARG_LAUNCHER}" "${ARG_PROGRAM}" --gtest_list_tests
                    WORKING_DIRECTORY "${ARG_WORKDIR}" TIMEOUT ${ARG_TIMEOUT}
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      # An entry that fails and says why, instead of a program whose tests silently do not run.
      lumo_failing_suite_entry("${ARG_PREFIX}_NOT_LISTED" "${ARG_CMAKE}" "${ARG_LIST}.not-listed"
        "listing the tests failed (${result}): ${ARG_LAUNCHER} ${ARG_PROGRAM} --gtest_list_tests
in ${ARG_WORKDIR}
--- its error output:
${errors}
--- its output:
${listing}")
      return()
    endif()
    file(WRITE "${ARG_LIST}.tmp" "${listing}")
    file(RENAME "${ARG_LIST}.tmp" "${ARG_LIST}")
  endif()
  # The listing: a suite line "Suite." (parameterized: "Prefix/Suite.", typed: "Suite/0.  # TypeParam
  # = ..."), then its cases indented by two spaces.
  # A parameterized or typed suite ("/" in its name) gets an entry per case: each of its cases is
  # a whole run of its own, and apart each is timed and limited on its own.
  file(STRINGS "${ARG_LIST}" lines)
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "/")
        list(APPEND suites "${suite}")
      endif()
    elseif(suite MATCHES "/" AND line MATCHES "^  ([^ #]+)")
      list(APPEND suites "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  if(NOT suites)
    lumo_failing_suite_entry("${ARG_PREFIX}_NO_TESTS" "${ARG_CMAKE}" "${ARG_LIST}.no-tests"
                             "${ARG_PROGRAM} lists no tests in ${ARG_LIST}")
    return()
  endif()
  foreach(suite IN LISTS suites)
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    set(test "${ARG_PREFIX}.${suite}")
    if(suite MATCHES "/.*\\.")
      set(filter "${suite}")  # one case of a parameterized suite
    else()
      set(filter "${suite}.*")
    endif()
    add_test("${test}" "${ARG_LAUNCHER}" "${ARG_PROGRAM}" "--gtest_filter=${filter}")
    # Each entry asks for one "wine" slot: tools/wine-ctest.sh gives every slot its own Wine prefix
    # and display, so entries running at once share neither.
    set_tests_properties("${test}" PROPERTIES WORKING_DIRECTORY "${ARG_WORKDIR}" TIMEOUT ${ARG_TIMEOUT}
                         RESOURCE_GROUPS wine:1)
  endforeach()
endfunction()
