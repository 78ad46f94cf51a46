# lumo_debug_info_apart(<target>)
#   After every link of <target> (a program or DLL that users get), moves its debug information
#   into <file>.debug beside it and leaves a debug link to that file in its place. Wine reads an
#   image's whole file when it maps it, so the line tables (about three quarters of the program's
#   bytes) would cost every start; a debugger still finds them through the link.
include_guard(GLOBAL)

function(lumo_debug_info_apart target)
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "lumo_debug_info_apart: no objcopy for this toolchain")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
            $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Debug information of ${target} kept apart"
    VERBATIM)
endfunction()
