#pragma once
// SkinInfo: one skin of one control kind in memory: version, kind, name, author, extra
// parameters, elements and one byte block per element. Elements with the same picture share one
// immutable block (shared_picture.h), so loading, copying and packing a skin copy no picture bytes;
// callers still give and get copies. Loading and packing go through the
// engine's skin-info operations; the rest is list work. Indexes are 1-based; an index below 1 or
// above the count is out of range: inserts then append, sets are ignored, gets give zeros.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/element_record.h"
#include "skin/shared_picture.h"

namespace lumo::skin {

using MaterialFields = std::array<int32_t, kElementFields - 1>;  // fields 1 to 14

// How bytes were read as a skin.
enum class SkinBytesForm {
  kSkin,         // a skin (a packed skin, the record form, a kind code alone, or nothing)
  kDamagedSkin,  // a packed skin whose header, a count, a length or an offset does not fit
  kNoSkin,       // bytes of no skin form: read as one picture element holding them all
};

class SkinInfo {
 public:
  // A new record: version 0, kind 0, no texts, one extra parameter 0 and one zero element.
  SkinInfo();
  SkinInfo(const SkinInfo&) = default;
  SkinInfo& operator=(const SkinInfo&) = default;

  // False when the bytes are a damaged skin: the record then holds what lay inside them (header,
  // texts, parameters, elements; pictures that did not fit are empty), which is not the skin the
  // bytes were meant to hold. Empty bytes load as an empty skin and answer true.
  bool LoadSkinInfo(std::span<const uint8_t> bytes);
  // The same load, telling also bytes that are no skin.
  SkinBytesForm LoadSkinBytes(std::span<const uint8_t> bytes);
  [[nodiscard]] ByteBlock PackSkinInfo() const;
  // The same bytes where the engine hands them out, without a copy: valid until the engine has
  // handed out many more results, so a caller copies what it keeps before other engine calls.
  [[nodiscard]] std::span<const uint8_t> PackSkinInfoInPlace() const;

  int32_t GetVersion() const { return version_; }
  void SetVersion(int32_t version) { version_ = version; }
  int32_t GetSkinKind() const { return kind_; }
  void SetSkinKind(int32_t kind) { kind_ = kind; }
  std::string GetSkinName() const;
  void SetSkinName(std::string_view text);
  std::string GetSkinAuthor() const;
  void SetSkinAuthor(std::string_view text);

  int32_t GetParamCount() const { return static_cast<int32_t>(params_.size()); }
  int32_t RemoveParams(int32_t index, int32_t count);
  void InsertParam(int32_t index, int32_t value);
  void SetParam(int32_t index, int32_t value);
  int32_t GetParam(int32_t index) const;

  int32_t GetElementCount() const { return static_cast<int32_t>(elements_.size()); }
  int32_t RemoveElements(int32_t index, int32_t count);
  void InsertElementValues(int32_t index, const ElementRecord& fields);
  void InsertPictureElement(int32_t index, std::span<const uint8_t> picture, const MaterialFields& fields);
  void InsertElement(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture);
  void SetElementValues(int32_t index, const ElementRecord& fields);
  void SetPictureElement(int32_t index, std::span<const uint8_t> picture, const MaterialFields& fields);
  void SetElement(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture, bool skip_record,
                  bool skip_picture);
  ElementRecord GetElementValues(int32_t index) const;
  void GetPictureElement(int32_t index, ByteBlock& picture, MaterialFields& fields) const;
  void GetElement(int32_t index, ElementRecord& record, ByteBlock& picture, bool skip_record, bool skip_picture) const;
  int32_t GetElementKind(int32_t index) const;
  // The element's picture bytes where the record holds them, without a copy (empty out of range):
  // valid until the element's picture changes or the record goes.
  std::span<const uint8_t> ElementPicture(int32_t index) const;

  // The stored UTF-16LE forms (with terminator; empty = none).
  const ByteBlock& name_bytes() const { return name_; }
  const ByteBlock& author_bytes() const { return author_; }

 private:
  bool InRange(int32_t index, size_t count) const { return index >= 1 && static_cast<size_t>(index) <= count; }
  size_t InsertPosition(int32_t index) const;
  void InsertAt(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture);
  // The element's picture bytes into `picture` (empty out of range).
  void CopyPictureOut(int32_t index, ByteBlock& picture) const;

  int32_t version_ = 0;
  int32_t kind_ = 0;
  ByteBlock name_;
  ByteBlock author_;
  std::vector<int32_t> params_;
  std::vector<ElementRecord> elements_;
  std::vector<SharedPicture> pictures_;  // always as many as elements_
};

}  // namespace lumo::skin
