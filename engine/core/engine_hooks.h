#pragma once
// What the portable core needs from the rest of the engine module: the built-in "SKIN" resources
// and images (the Win32 shell) and the packed-skin decoder (the skin-info library). The shell
// fills the table at DLL load; until then each hook is empty and the input that needs it fails.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lumo::engine {

// A decoded packed skin, as the record loader copies it.
struct SkinRecordSource {
  int32_t version = 0;
  int32_t control_kind = 0;
  std::vector<uint8_t> name;    // UTF-16LE with its 2-byte terminator
  std::vector<uint8_t> author;  // UTF-16LE with its 2-byte terminator
  std::vector<int32_t> extra_params;
  std::vector<std::array<int32_t, 15>> elements;  // fields f0..f14
  std::vector<std::vector<uint8_t>> pictures;
};

struct EngineCoreHooks {
  // The bytes of the built-in resource of type "SKIN" with this id; false when there is none.
  // The bytes must stay valid while the module is loaded (resource memory).
  bool (*find_builtin_data)(int32_t id, std::span<const uint8_t>* bytes) = nullptr;
  // Decodes packed skin bytes (they begin FF D8 FF E1); false when they do not decode.
  bool (*decode_packed_skin)(std::span<const uint8_t> bytes, SkinRecordSource* skin) = nullptr;
  // When `image` is an image handle that the shell issued and still holds, copies the image's
  // bytes as GetImageData gives them and answers true; otherwise false.
  bool (*image_bytes)(int32_t image, std::vector<uint8_t>* bytes) = nullptr;
  // For a value of the image handles' form: true when it is taken as an image (a live one, or one
  // lying where the shell reserved the range, so no caller's bytes can be there); false when it
  // may be the address of a caller's bytes. Empty: every such value is taken as an image.
  bool (*taken_as_image)(int64_t value) = nullptr;
};

void SetEngineCoreHooks(const EngineCoreHooks& hooks);
const EngineCoreHooks& GetEngineCoreHooks();

}  // namespace lumo::engine
