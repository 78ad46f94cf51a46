#pragma once
// A value of the right type that could not be read whole stays what the editor was given until
// the user changes something. The editor shows what it could read; as long as the value it would
// hand back is the one it built right after showing that, it hands back the original bytes
// instead, so "确定" without a change (and every other answer of the value) loses nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumo {

class KeptOriginal {
 public:
  // `original` could not be read whole; `shown` is the value the editor builds from what it shows.
  void Keep(std::span<const uint8_t> original, std::vector<uint8_t> shown);
  // The value was replaced as a whole (a paste, a chosen file): nothing is kept any more.
  void Forget();
  bool keeping() const { return original_.has_value(); }
  // What the editor hands back for the value it built now.
  [[nodiscard]] std::vector<uint8_t> Answer(std::vector<uint8_t> built) const;

 private:
  std::optional<std::vector<uint8_t>> original_;
  std::vector<uint8_t> shown_;
};

// Said once when an editor opens a value it could not read whole.
inline constexpr char kDamagedValueText[] =
    "数据已损坏或不是本类型的数据，无法完整读取，编辑器中只显示能读出的部分。\n"
    "不做修改直接确定，原数据原样保留；修改后确定，原数据将被替换。";
// Said when a paste or a chosen file holds data of the type that cannot be read whole.
inline constexpr char kDamagedPasteText[] = "数据已损坏，无法完整读取，当前内容没有改变。";

}  // namespace lumo
