# lumo_delay_import(<dll> <function> ...)
#   Defines the link target lumo_delay_<dll>: on win64 an import library through which a program
#   loads the system library <dll> only at the first call of one of the listed functions (the
#   linker's delay-load, made by dlltool from a .def of those names), so start-up does not pay for
#   a library that the first window never uses. A function missing from the list fails the link.
#   On win32 (stdcall names would need their decorations) it is the plain import library.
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
  list(JOIN ARGN "\n" exports)
  file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${lib} --dllname ${dll}.dll
    DEPENDS ${def}
    COMMENT "Delay-load import library of ${dll}.dll")
  add_custom_target(${target}_library DEPENDS ${lib})
  add_dependencies(${target} ${target}_library)
  target_link_libraries(${target} INTERFACE ${lib})
endfunction()
