// Build-time tool: expands the engine module's export list (module_exports.h) into
//   LumoCore_X32.def          the DLL's undecorated export names
//   engine_export_table.cpp   the address of every export, so the linker keeps each one
//   engine_export_names.inc   X(Name) per export, for the loaders
// A file whose content is unchanged is left alone, so nothing rebuilds without need.
// Usage: export_list_gen <output folder>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/abi/module_exports.h"

namespace {

const std::vector<std::string>& ExportNames() {
#define LUMO_EXPORT_NAME(name) #name,
  static const std::vector<std::string> names = {LUMO_ENGINE_MODULE_EXPORTS(LUMO_EXPORT_NAME)};
#undef LUMO_EXPORT_NAME
  return names;
}

bool WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::stringstream current;
    current << old.rdbuf();
    if (current.str() == content) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: export_list_gen <output folder>\n";
    return 2;
  }
  // A name in two lists would be two .def entries of one symbol: the link would fail far from here.
  std::set<std::string> seen;
  for (const std::string& name : ExportNames()) {
    if (!seen.insert(name).second) {
      std::cerr << "export listed twice: " << name << "\n";
      return 1;
    }
  }

  std::string def = "LIBRARY \"LumoCore_X32.dll\"\nEXPORTS\n";
  std::string names = "// Generated: the engine module's export names, one X(Name) per export.\n";
  std::string table =
      "// Generated: takes the address of every export, so the linker keeps each one in the module.\n"
      "#include \"engine/abi/module_exports.h\"\n\n"
      "extern \"C\" const void* const lumo_engine_export_table[] = {\n";
  for (const std::string& name : ExportNames()) {
    def += "  " + name + "\n";
    names += "X(" + name + ")\n";
    table += "    reinterpret_cast<const void*>(&" + name + "),\n";
  }
  table += "    nullptr};\n";

  const std::string folder = argv[1];
  for (const auto& [file, content] : {std::pair{"LumoCore_X32.def", &def}, std::pair{"engine_export_names.inc", &names},
                                      std::pair{"engine_export_table.cpp", &table}}) {
    if (!WriteIfChanged(folder + "/" + file, *content)) {
      std::cerr << "cannot write " << folder << "/" << file << "\n";
      return 1;
    }
  }
  return 0;
}
