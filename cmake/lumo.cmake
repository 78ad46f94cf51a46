# Build conventions shared by every folder.
#
#   lumo_library(name [PORTABLE] [HEADERS_ONLY] [SOURCES ...] [UNITY_SKIP ...] [NO_UNITY] [DEPS ...])
#       PORTABLE: platform-free, built in every build; otherwise built only for Windows.
#       HEADERS_ONLY: an interface library (no sources). A library passes its include folder and
#       its DEPS on to what links it; programs, tests, fuzz targets and benchmarks see headers only
#       through what they link. A library's sources compile in batches (a unity build, see
#       LUMO_UNITY_BUILD); UNITY_SKIP names sources that compile on their own, NO_UNITY keeps the
#       whole library file by file.
#   lumo_test(name [PORTABLE] SOURCES ... [UNITY_SKIP ...] [DEPS ...])
#       a GoogleTest program registered with CTest: natively one CTest entry per test case
#       (native.<program>.<Suite>.<Case>); under wine64 one entry per test suite
#       (win64.<program>.<Suite>), each wine start running that suite's cases. A PORTABLE program
#       runs natively, with the sanitizers; the win64 build builds and runs it only when it is
#       one of the small smoke set LUMO_WINE_SMOKE_TESTS that proves the Windows build of the
#       platform-free code (one entry, win64.<program>, one wine start). The win32 build declares it but leaves it
#       out of the build (win32 builds only the product); the host tools build leaves it out.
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
  if(LUMO_TARGET STREQUAL "native")
    # ccache caches compiles that use a precompiled header (the native test programs') only with
    # this sloppiness, and gcc's only with -fpch-preprocess (lumo_test_pch).
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${LUMO_CCACHE})
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${LUMO_CCACHE})
  endif()
endif()

if(LUMO_TARGET STREQUAL "win64" OR LUMO_TARGET STREQUAL "win32")
  set(LUMO_WINDOWS ON)
else()
  set(LUMO_WINDOWS OFF)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# Every build treats warnings as errors, so CI and a developer's test run configure alike and share
# their build trees. A developer may turn it off for work in progress (LUMO_WERROR=0 for
# tools/build.sh, or -DLUMO_WERROR=OFF).
option(LUMO_WERROR "treat compiler warnings as errors" ON)
if(LUMO_WERROR)
  add_compile_options(-Werror)
endif()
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
  # What users run: optimized, without assertions, with line tables only (-g1) for backtraces.
  # Assertions and sanitizers belong to the native build.
  set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
  add_compile_options(-g1)
  # Everything static: the programs run from any folder without the compiler's runtime DLLs.
  add_link_options(-static -static-libgcc -static-libstdc++)
elseif(LUMO_TARGET STREQUAL "native")
  # Line tables (-g1) are all that the sanitizers' reports and a backtrace need; full debug
  # information would cost the test loop a good part of its compile and link time.
  set(CMAKE_C_FLAGS_DEBUG "-g1")
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  set(LUMO_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${LUMO_SAN_FLAGS})
  add_link_options(${LUMO_SAN_FLAGS})
elseif(LUMO_TARGET STREQUAL "bench")
  add_compile_options(-O2 -g1 -DNDEBUG)
elseif(LUMO_TARGET STREQUAL "fuzz")
  set(CMAKE_C_FLAGS_DEBUG "-g1")
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(LUMO_TARGET STREQUAL "win64")
  # CTest starts every Windows test through wine64 (see tools/wine-run).
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run)
endif()
if(LUMO_TARGET STREQUAL "fuzz")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "")
endif()

# GoogleTest (and GMock, whose matchers some tests use) from the sources Debian installs, built
# with our flags once in each build whose tests run.
if(LUMO_TARGET STREQUAL "native" OR LUMO_TARGET STREQUAL "win64")
  set(LUMO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  if(LUMO_TARGET STREQUAL "win64")
    # GoogleTest and GMock as DLLs: a static libgtest costs every test program's link about three
    # seconds of the linker's time, the import library next to nothing.
    set(BUILD_SHARED_LIBS ON)
  endif()
  add_subdirectory(${LUMO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  unset(BUILD_SHARED_LIBS)
  enable_testing()
  include(GoogleTest)
endif()
set(LUMO_GTEST_LIBS gmock gtest_main)
if(LUMO_TARGET STREQUAL "win64")
  # The DLLs and the test programs share the compiler's runtime DLLs (one C++ runtime on both
  # sides); main() stays in each program, and is our own: it ends the process in one step.
  set_property(TARGET gtest gmock PROPERTY LINK_OPTIONS "")
  add_library(lumo_gtest_main STATIC ${PROJECT_SOURCE_DIR}/testing/windows_test_main.cpp)
  target_link_libraries(lumo_gtest_main PUBLIC gmock gtest)
  target_compile_definitions(lumo_gtest_main PUBLIC GTEST_LINKED_AS_SHARED_LIBRARY=1)
  set(LUMO_GTEST_LIBS lumo_gtest_main)
  set(LUMO_RUNTIME_DLLS $<TARGET_FILE:gtest> $<TARGET_FILE:gmock>)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path ${path} REALPATH)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "the compiler's ${dll} is missing")
    endif()
    list(APPEND LUMO_RUNTIME_DLLS ${path})
  endforeach()
endif()

# Builds with one purpose build only that and what it needs, leaving every other target out of
# "all": win32 (compiled and linked, never run) the product (the engine module, node.dll, the
# program), fuzz the fuzz targets, bench the benchmarks. lumo_fuzz and lumo_benchmark add theirs.
set(LUMO_PRODUCT_TARGETS lumo_engine_module lumo_node LumoAttributeEditor_lumo)
if(LUMO_TARGET STREQUAL "win32")
  set_property(GLOBAL PROPERTY LUMO_KEPT_TARGETS ${LUMO_PRODUCT_TARGETS})
endif()
function(lumo_exclude_all_but_kept dir)
  get_property(kept GLOBAL PROPERTY LUMO_KEPT_TARGETS)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    if(NOT t IN_LIST kept)
      set_property(TARGET ${t} PROPERTY EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    lumo_exclude_all_but_kept(${sub})
  endforeach()
endfunction()
if(LUMO_TARGET MATCHES "^(win32|fuzz|bench)$")
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL lumo_exclude_all_but_kept ${PROJECT_SOURCE_DIR})
endif()

if(LUMO_TARGET STREQUAL "bench")
  find_package(benchmark REQUIRED)
endif()

# Libraries and test programs compile their sources in batches of LUMO_UNITY_BATCH (CMake's unity
# build): each batch reads the standard, Windows, GoogleTest and engine headers once instead of
# once a source. Sources named after UNITY_SKIP compile on their own: their file-local helpers
# share names with a neighbour's.
option(LUMO_UNITY_BUILD "compile each target's sources in batches" ON)
set(LUMO_UNITY_BATCH 8 CACHE STRING "sources per batch of a unity build")
function(lumo_unity name)
  if(NOT LUMO_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LUMO_UNITY_BATCH})
  if(ARGN)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# Every #include is written from the tree's root ("common/json/json_document.h"), so a library's
# include folder is the root.
function(lumo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PORTABLE;HEADERS_ONLY;NO_UNITY" "" "SOURCES;UNITY_SKIP;DEPS")
  if(NOT ARG_PORTABLE AND NOT LUMO_WINDOWS)
    return()
  endif()
  if(ARG_HEADERS_ONLY)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_UNITY_SKIP})
  if(NOT ARG_NO_UNITY)
    lumo_unity(${name} ${ARG_UNITY_SKIP})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The portable test programs that also run under wine64: byte readers, code page 936 texts,
# records, item byte forms and skins, where 64-bit Windows differs from Linux (wchar_t, long,
# the compiler's code page) if anywhere.
set(LUMO_WINE_SMOKE_TESTS byte_reader_test lumo_text_tests records_test itemdata_bytes_test skin_test)

# The native test programs' heavy headers (GoogleTest and GMock, large standard headers) compiled
# once into a precompiled header that every native test program reuses (measured with ccache off:
# a quarter less compile CPU). The Windows test programs compile without: there the precompiled
# header (150 MB with windows.h) is read back by every source and cost more CPU than it saved. A
# program whose options differ from the header's compiles the headers itself.
set(LUMO_TEST_PCH_HEADERS <gmock/gmock.h> <gtest/gtest.h> <algorithm> <cstdint> <cstring> <functional> <map>
    <memory> <optional> <span> <string> <string_view> <vector>)
function(lumo_test_pch name)
  if(TARGET ${name})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/test_pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of the test programs.\n")
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${name} PRIVATE ${LUMO_GTEST_LIBS})
  target_precompile_headers(${name} PRIVATE ${LUMO_TEST_PCH_HEADERS})
  target_compile_options(${name} PRIVATE -fpch-preprocess)
endfunction()

# GoogleTest's and the compiler's runtime DLLs beside a win64 program of this folder: one copy step
# per folder, which every program there waits for. Each program copying them after its own link
# made two links in one folder write the same DLL at once, and one of them failed.
function(lumo_runtime_dlls_beside target)
  file(RELATIVE_PATH folder ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  string(MAKE_C_IDENTIFIER "runtime_dlls_${folder}" copier)
  if(NOT TARGET ${copier})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/runtime_dlls.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LUMO_RUNTIME_DLLS} ${CMAKE_CURRENT_BINARY_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS gtest gmock ${LUMO_RUNTIME_DLLS}
      VERBATIM)
    add_custom_target(${copier} DEPENDS ${stamp})
  endif()
  add_dependencies(${target} ${copier})
endfunction()

function(lumo_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PORTABLE" "" "SOURCES;UNITY_SKIP;DEPS")
  list(APPEND ARG_SOURCES ${ARG_UNITY_SKIP})
  set(wine_smoke OFF)
  if(ARG_PORTABLE AND name IN_LIST LUMO_WINE_SMOKE_TESTS)
    set(wine_smoke ON)
  endif()
  if(LUMO_TARGET MATCHES "^(fuzz|bench|host)$" OR (NOT ARG_PORTABLE AND NOT LUMO_WINDOWS))
    return()
  endif()
  if(LUMO_TARGET STREQUAL "win32" OR (LUMO_TARGET STREQUAL "win64" AND ARG_PORTABLE AND NOT wine_smoke))
    # Declared so that folders may refer to it, never built and never run.
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${LUMO_GTEST_LIBS})
  lumo_unity(${name} ${ARG_UNITY_SKIP})
  if(LUMO_TARGET STREQUAL "win64")
    # Test programs take GoogleTest's and the compiler's runtime DLLs, copied beside them. The
    # product stays static.
    set_property(TARGET ${name} PROPERTY LINK_OPTIONS "")
    # The tests' own sources unoptimized: GoogleTest's templates cost several times the compile
    # time at -O2, and the code under test is in the optimized libraries they link.
    target_compile_options(${name} PRIVATE -O0)
    lumo_runtime_dlls_beside(${name})
  endif()
  if(LUMO_TARGET STREQUAL "native")
    target_compile_options(${name} PRIVATE -fpch-preprocess)
    lumo_test_pch(lumo_test_pch)
    target_precompile_headers(${name} REUSE_FROM lumo_test_pch)
  endif()
  if(LUMO_TARGET STREQUAL "native")
    gtest_discover_tests(${name} TEST_PREFIX native.${name}. DISCOVERY_TIMEOUT 120
                         PROPERTIES TIMEOUT 300)
  elseif(wine_smoke)
    lumo_wine_test_suites(${name} WHOLE)
  else()
    lumo_wine_test_suites(${name})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/lumo_wine_test_suites.cmake)

function(lumo_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "KEEPS_MEMORY" "" "SOURCES;DEPS")
  if(LUMO_TARGET STREQUAL "fuzz")
    add_executable(${name} ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY LUMO_KEPT_TARGETS ${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set(leaks 1)
    if(ARG_KEEPS_MEMORY)
      set(leaks 0)
    endif()
    file(APPEND ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${name} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${corpus} ${leaks}\n")
  elseif(LUMO_TARGET STREQUAL "native")
    # The driver is compiled once and linked into every target's program.
    if(NOT TARGET lumo_fuzz_driver)
      add_library(lumo_fuzz_driver OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/testing/fuzz_driver.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} lumo_fuzz_driver)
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
  set_property(GLOBAL APPEND PROPERTY LUMO_KEPT_TARGETS ${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
