# Writes the CTest entries of one win64 test program, one per test suite found in its sources.
# Run by lumo_wine_test_suites (cmake/lumo.cmake) after the program is linked:
#   cmake -DPREFIX= -DPROGRAM= -DLAUNCHER= -DWORKDIR= -DSOURCES=a.cpp|b.cpp -DOUT= -P lumo_test_suites.cmake
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(suites "")
foreach(src ${SOURCES})
  file(STRINGS ${src} lines REGEX "^[ \t]*TEST(_F)?\\([ \t]*[A-Za-z0-9_]+[ \t]*,")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*TEST(_F)?\\([ \t]*([A-Za-z0-9_]+).*" "\\2" suite "${line}")
    list(APPEND suites ${suite})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES suites)
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM}: no TEST or TEST_F found in its sources")
endif()
set(text "")
foreach(suite ${suites})
  set(test "${PREFIX}.${suite}")
  string(APPEND text
    "add_test([=[${test}]=] [=[${LAUNCHER}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
    "set_tests_properties([=[${test}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] TIMEOUT 1500"
    " RESOURCE_GROUPS wine:1)\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
