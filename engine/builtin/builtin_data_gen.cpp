// Build-time tool: reads a built-in data description and writes one file per resource plus the
// resource script that compiles them as "SKIN" resources (language 2052): builtin_data.txt for the
// engine module, program_data.txt for the program. Files are named after the description.
// Usage: builtin_data_gen <description> <output folder>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/builtin/builtin_data.h"

namespace {

bool WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::stringstream current;
    current << old.rdbuf();
    if (current.str() == content) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: builtin_data_gen <description> <output folder>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<lumo::builtin::Resource> resources;
  std::string error;
  if (!lumo::builtin::BuildResources(text.str(), resources, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  const std::string folder = argv[2];
  std::string stem = argv[1];
  stem = stem.substr(stem.find_last_of("/\\") + 1);
  stem = stem.substr(0, stem.rfind('.'));
  std::ostringstream rc;
  rc << "// Generated from " << stem << ".txt by builtin_data_gen.\n";
  rc << "LANGUAGE 0x04, 0x02\n";  // LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED: 2052
  for (auto& r : resources) {
    std::string name = stem + "_" + std::to_string(r.id) + ".bin";
    if (!WriteIfChanged(folder + "/" + name, std::string(r.bytes.begin(), r.bytes.end()))) {
      std::cerr << "cannot write " << name << "\n";
      return 1;
    }
    rc << r.id << " SKIN \"" << name << "\"\n";
  }
  // The script is always rewritten: it is the build's sign that the resources are current.
  std::ofstream script(folder + "/" + stem + ".rc", std::ios::binary | std::ios::trunc);
  script << rc.str();
  if (!script) {
    std::cerr << "cannot write " << stem << ".rc\n";
    return 1;
  }
  return 0;
}
