# Build conventions shared by every folder.
#
#   lumo_library(name [PORTABLE] SOURCES ... [DEPS ...])
#       PORTABLE: platform-free, built in every build; otherwise built only for Windows.
#   lumo_test(name [PORTABLE] SOURCES ... [DEPS ...])
#       a GoogleTest program registered with CTest (run natively, or under wine64 for win64;
#       compiled but not registered for win32; not built by the host tools).
#   lumo_fuzz(name [KEEPS_MEMORY] SOURCES ... [DEPS ...])
#       a libFuzzer target (LLVMFuzzerTestOneInput). In the fuzz build it links libFuzzer; in the
#       native build it is linked with a small driver and run by CTest over its seed folder
#       <folder>/corpus/<name>/ when that exists. KEEPS_MEMORY: the code under test keeps blocks on
#       purpose between inputs (the engine's rings), so the fuzz run does not check for leaks.
#   lumo_benchmark(name SOURCES ... [DEPS ...])
#       a Google Benchmark program, built only in the bench build (native g++ -O2, no sanitizers).

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

find_program(LUMO_CCACHE ccache)
if(LUMO_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${LUMO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LUMO_CCACHE})
endif()

if(LUMO_TARGET STREQUAL "win64" OR LUMO_TARGET STREQUAL "win32")
  set(LUMO_WINDOWS ON)
else()
  set(LUMO_WINDOWS OFF)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Narrow literals are the program's own code page 936 texts. GB18030 gives the same bytes for
  # every character of code page 936 and also encodes the few characters outside it that the
  # standard headers use (libstdc++'s <chrono> has a micro sign), where CP936 would fail to build.
  # Clang knows only UTF-8 here, so the fuzz build keeps UTF-8 literals; its targets check memory
  # safety, not texts.
  add_compile_options(-fexec-charset=GB18030 -finput-charset=UTF-8)
endif()

if(LUMO_WINDOWS)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  add_compile_options(-g1)
  # Everything static: the programs run from any folder without the compiler's runtime DLLs.
  add_link_options(-static -static-libgcc -static-libstdc++)
elseif(LUMO_TARGET STREQUAL "native")
  set(LUMO_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${LUMO_SAN_FLAGS} -g)
  add_link_options(${LUMO_SAN_FLAGS})
elseif(LUMO_TARGET STREQUAL "bench")
  add_compile_options(-O2 -g -DNDEBUG)
elseif(LUMO_TARGET STREQUAL "fuzz")
  add_compile_options(-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

include_directories(${PROJECT_SOURCE_DIR})

if(LUMO_TARGET STREQUAL "win64")
  # CTest starts every Windows test through wine64 (see tools/wine-run).
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run)
endif()
if(LUMO_TARGET STREQUAL "fuzz")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "")
endif()

# GoogleTest from the sources Debian installs, built with our flags in every build.
if(NOT LUMO_TARGET MATCHES "^(fuzz|bench|host)$")
  set(LUMO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${LUMO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  enable_testing()
endif()

if(LUMO_TARGET STREQUAL "bench")
  find_package(benchmark REQUIRED)
endif()

function(lumo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PORTABLE" "" "SOURCES;DEPS")
  if(NOT ARG_PORTABLE AND NOT LUMO_WINDOWS)
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

function(lumo_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PORTABLE" "" "SOURCES;DEPS")
  if(LUMO_TARGET MATCHES "^(fuzz|bench|host)$" OR (NOT ARG_PORTABLE AND NOT LUMO_WINDOWS))
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} gmock gtest_main)
  if(LUMO_TARGET STREQUAL "win32")
    return()
  endif()
  add_test(NAME ${LUMO_TARGET}.${name} COMMAND ${name})
  set_tests_properties(${LUMO_TARGET}.${name} PROPERTIES TIMEOUT 300)
endfunction()

function(lumo_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "KEEPS_MEMORY" "" "SOURCES;DEPS")
  if(LUMO_TARGET STREQUAL "fuzz")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set(leaks 1)
    if(ARG_KEEPS_MEMORY)
      set(leaks 0)
    endif()
    file(APPEND ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${name} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${corpus} ${leaks}\n")
  elseif(LUMO_TARGET STREQUAL "native")
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/testing/fuzz_driver.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    if(EXISTS ${corpus})
      add_test(NAME native.${name}.corpus COMMAND ${name} ${corpus})
    endif()
  endif()
endfunction()

function(lumo_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPS")
  if(NOT LUMO_TARGET STREQUAL "bench")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
