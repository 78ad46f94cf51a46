# Prints the builds of one group of CMakePresets.json's "lumo" vendor entries, one a line.
# Usage: cmake -DNAME=dev -P tools/preset_group.cmake
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count ERROR_VARIABLE missing LENGTH "${presets}" vendor lumo "${NAME}")
if(missing)
  return()
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON build GET "${presets}" vendor lumo "${NAME}" ${i})
  message("${build}")
endforeach()
