# The Windows builds' build-time tools, built with the host compiler: this source tree configured
# as the "host" build (only common/bytes, common/text and the engine's platform-free cores) in
# <build>/host-tools, and built on every build of the Windows tree (a no-op when nothing changed).
#   LUMO_BUILTIN_DATA_GEN  writes the engine's built-in data (engine/builtin)
#   LUMO_EXPORT_LIST_GEN   writes the module's .def, export table and export names (engine/shell)
# Both use the engine's own codecs and export lists, so nothing is written twice.
include(ExternalProject)
find_program(LUMO_HOST_CXX NAMES g++ REQUIRED)
find_program(LUMO_HOST_CC NAMES gcc REQUIRED)
set(lumo_host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(LUMO_BUILTIN_DATA_GEN ${lumo_host_tools_dir}/engine/builtin/builtin_data_gen)
set(LUMO_EXPORT_LIST_GEN ${lumo_host_tools_dir}/engine/shell/export_list_gen)
ExternalProject_Add(lumo_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${lumo_host_tools_dir}
  CMAKE_ARGS -DLUMO_TARGET=host -DCMAKE_BUILD_TYPE=Debug -DLUMO_WERROR=${LUMO_WERROR}
             -DCMAKE_CXX_COMPILER=${LUMO_HOST_CXX} -DCMAKE_C_COMPILER=${LUMO_HOST_CC}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target builtin_data_gen export_list_gen
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${LUMO_BUILTIN_DATA_GEN} ${LUMO_EXPORT_LIST_GEN}
  INSTALL_COMMAND "")
