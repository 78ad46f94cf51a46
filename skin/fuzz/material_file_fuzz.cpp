// Material files ("*.skinrc") are outside input, read as the material editor reads them: one
// element at most, then the property rows of its kind. An older file's picture path is read only
// inside the allowed folders: a path the check lets through lies below the folder, without "..".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "binding/engine_entries.h"
#include "skin/element_list.h"
#include "skin/material_fields.h"
#include "testing/linked_engine/linked_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::skin;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  if (size > (1u << 20)) return 0;
  // No folder is allowed: the fuzzer must never make the reader open files.
  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
  UnpackElementList({data, size}, pictures, records, 1, PictureFolders{});
  if (records.size() > 1 || pictures.size() != records.size()) std::abort();
  for (const ElementRecord& record : records) {
    for (const MaterialRow& row : BuildMaterialRows(record))
      if (!row.shape) std::abort();
  }
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  if (PathInsideFolder(path, "C:\\temp")) {
    // Drive letters match in either case, as Windows compares them.
    if (path.size() < 2 || (path[0] != 'C' && path[0] != 'c') || path[1] != ':') std::abort();
    // Paths are code page 936: a lead byte takes the next byte with it, even a backslash.
    std::string part;
    for (size_t i = 0; i <= path.size(); ++i) {
      const unsigned char byte = i < path.size() ? static_cast<unsigned char>(path[i]) : '\\';
      if (byte == '\\' || byte == '/') {
        if (part == "..") std::abort();
        part.clear();
      } else if (byte >= 0x81 && byte <= 0xFE && i + 1 < path.size()) {
        part += path.substr(i, 2);
        ++i;
      } else {
        part += static_cast<char>(byte);
      }
    }
  }
  return 0;
}
