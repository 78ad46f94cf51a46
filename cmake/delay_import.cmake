# lumo_delay_import(<dll> <function> ...)
# lumo_delay_import(<dll> ALL)
#   Defines the link target lumo_delay_<dll>: on win64 an import library through which a program
#   or module loads the system library <dll> only at the first call of one of the listed functions
#   (the linker's delay-load, made by dlltool from a .def of those names), so start-up does not
#   pay for a library that the first window never uses. A function missing from the list fails
#   the link; ALL lists every function of the toolchain's import library of <dll>.
#   On win32 (stdcall names would need their decorations) it is the plain import library.
#   Every target of a program or module that links <dll> must link lumo_delay_<dll> instead: the
#   linker takes each function from the first import library that has it.
include_guard(GLOBAL)

function(lumo_delay_import dll)
  set(target lumo_delay_${dll})
  if(TARGET ${target})
    return()
  endif()
  add_library(${target} INTERFACE)
  if(NOT LUMO_TARGET STREQUAL "win64")
    target_link_libraries(${target} INTERFACE ${dll})
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/delay_import)
  set(def ${folder}/${dll}.def)
  set(lib ${folder}/lib${dll}_delay.a)
  if(ARGN STREQUAL "ALL")
    find_library(lumo_import_library_${dll} NAMES lib${dll}.a REQUIRED)
    execute_process(COMMAND ${CMAKE_NM} --defined-only ${lumo_import_library_${dll}}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    # An import library defines each function as a text symbol beside its __imp_ pointer.
    string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_]*" functions "${symbols}")
    list(TRANSFORM functions REPLACE "^[0-9a-fA-F]+ T " "")
    list(REMOVE_DUPLICATES functions)
    list(SORT functions)
  else()
    set(functions ${ARGN})
  endif()
  list(JOIN functions "\n" exports)
  file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${lib} --dllname ${dll}.dll
    DEPENDS ${def}
    COMMENT "Delay-load import library of ${dll}.dll")
  add_custom_target(${target}_library DEPENDS ${lib})
  add_dependencies(${target} ${target}_library)
  target_link_libraries(${target} INTERFACE ${lib})
endfunction()
