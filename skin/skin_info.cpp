/*
 * Keeps one skin's header, extra parameters and elements in memory, with pictures_ holding one
 * shared picture block per element in step with elements_. Loading hands non-trivial bytes to
 * ReadSkinThroughEngine, then turns each element's packed field 0 into its in-memory meaning and
 * links picture indexes to the engine's picture table. Packing reverses that mapping on a copy,
 * folds byte-equal pictures into one table entry and hands the copy to PackSkinThroughEngine. The
 * other methods are 1-based list work, and every element removal or insert touches elements_ and
 * pictures_ together so their sizes stay equal.
 */
#include "skin/skin_info.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "common/text/text_convert.h"
#include "skin/skin_engine_calls.h"

namespace lumo::skin {
namespace {

// Builds a whole record with the material kind in field 0 and the given fields from field 1 on, so
// picture inserts and sets always carry the picture kind.
ElementRecord WithMaterial(int32_t kind, const MaterialFields& fields) {
  ElementRecord record{};
  record[0] = kind;
  std::copy(fields.begin(), fields.end(), record.begin() + 1);
  return record;
}

}  // namespace

// The null picture keeps pictures_ the same size as the one zero element.
SkinInfo::SkinInfo() : params_(1, 0), elements_(1, ElementRecord{}), pictures_(1) {}

// Both kSkin and kNoSkin answer true; only a damaged skin answers false.
bool SkinInfo::LoadSkinInfo(std::span<const uint8_t> bytes) { return LoadSkinBytes(bytes) != SkinBytesForm::kDamagedSkin; }

SkinBytesForm SkinInfo::LoadSkinBytes(std::span<const uint8_t> bytes) {
  // Exactly four bytes are read as the kind code alone and never reach the engine.
  if (bytes.size() == 4) {
    // The kind code alone: a kind without a built-in skin. Version and texts stay.
    ByteReader reader(bytes);
    kind_ = reader.ReadInt32();
    params_.clear();
    elements_.clear();
    pictures_.clear();
    return SkinBytesForm::kSkin;
  }
  SkinBytesForm form = SkinBytesForm::kSkin;
  std::vector<SharedPicture> table;
  // Empty bytes reset every field without an engine call; pictures_ is sized to zero below.
  if (bytes.empty()) {
    version_ = 0;
    kind_ = 0;
    name_.clear();
    author_.clear();
    params_.clear();
    elements_.clear();
  } else {
    EngineSkinCopy read = ReadSkinThroughEngine(bytes);
    version_ = read.version;
    kind_ = read.kind;
    name_ = std::move(read.name);
    author_ = std::move(read.author);
    params_ = std::move(read.params);
    elements_ = std::move(read.elements);
    // The engine takes bytes that are no skin as one picture holding them all; a skin's own
    // pictures lie inside it, so none is as long as the whole.
    const bool one_picture = read.pictures.size() == 1 && PictureBytes(read.pictures[0]).size() == bytes.size();
    table = std::move(read.pictures);
    // A damaged read reports kDamagedSkin even when the bytes also look like one picture.
    if (!read.whole) form = SkinBytesForm::kDamagedSkin;
    else if (one_picture) form = SkinBytesForm::kNoSkin;
  }
  // Elements that name one table entry share its block.
  pictures_.assign(elements_.size(), nullptr);
  // Packed field 0 has two meanings: a negative value is a material kind stored negated, and 0 or
  // more indexes the picture table. Example: -5 loads as 5; 1 with a two-entry table shares
  // table[1] and becomes kMaterialPicture.
  for (size_t i = 0; i < elements_.size(); ++i) {
    int32_t& field0 = elements_[i][0];
    if (field0 < 0) {
      // INT32_MIN has no positive int32_t counterpart, so it is read as empty.
      field0 = field0 == INT32_MIN ? kMaterialEmpty : -field0;
    } else if (static_cast<size_t>(field0) < table.size()) {
      // The element shares the table's block; no picture bytes are copied.
      pictures_[i] = table[static_cast<size_t>(field0)];
      field0 = kMaterialPicture;
    } else {
      // An index past the table names no picture: the element is empty.
      field0 = kMaterialEmpty;
    }
  }
  // After a damaged read the fields that were read stay in the record; only the returned form
  // tells of the damage.
  return form;
}

ByteBlock SkinInfo::PackSkinInfo() const {
  // The bytes are copied out of the engine's ring so they stay valid after other engine calls.
  const std::span<const uint8_t> packed = PackSkinInfoInPlace();
  return {packed.begin(), packed.end()};
}

std::span<const uint8_t> SkinInfo::PackSkinInfoInPlace() const {
  // Works on a copy so the stored field 0 meanings stay unchanged after packing.
  EngineSkinCopy copy;
  copy.version = version_;
  copy.kind = kind_;
  copy.name = name_;
  copy.author = author_;
  copy.params = params_;
  copy.elements = elements_;
  std::vector<bool> uses_picture(elements_.size(), false);
  for (size_t i = 0; i < copy.elements.size(); ++i) {
    int32_t& field0 = copy.elements[i][0];
    // The inverse of the load mapping: kind 5 packs as -5 and loads back as 5.
    if (field0 > 0) {
      field0 = -field0;
    } else if (field0 < 0) {
      // No MaterialKind is negative; stored as is it would name a picture. Store it as empty.
      field0 = -kMaterialEmpty;
    } else if (!PictureBytes(pictures_[i]).empty()) {
      // Field 0 of 0 with non-empty picture bytes is the only case that writes a picture; its
      // table index is filled in below.
      uses_picture[i] = true;
    } else {
      // Without picture bytes, field 0 of 0 packs as empty, so no empty table entry is written.
      field0 = -kMaterialEmpty;
    }
  }
  // One pass of de-duplication by byte equality; element indexes are renumbered into the table.
  for (size_t i = 0; i < uses_picture.size(); ++i) {
    if (!uses_picture[i]) continue;
    // Linear search for an earlier byte-equal entry; pictures A, B, A give the table [A, B] and
    // indexes 0, 1, 0.
    size_t j = 0;
    while (j < copy.pictures.size() && !SamePictureBytes(copy.pictures[j], pictures_[i])) ++j;
    // A new entry is appended, so j is then its index.
    if (j == copy.pictures.size()) copy.pictures.push_back(pictures_[i]);
    copy.elements[i][0] = static_cast<int32_t>(j);
  }
  return PackSkinThroughEngine(copy);
}

std::string SkinInfo::GetSkinName() const { return Utf16ToAnsi(name_); }
void SkinInfo::SetSkinName(std::string_view text) { name_ = AnsiToUtf16(text); }
std::string SkinInfo::GetSkinAuthor() const { return Utf16ToAnsi(author_); }
void SkinInfo::SetSkinAuthor(std::string_view text) { author_ = AnsiToUtf16(text); }

int32_t SkinInfo::RemoveParams(int32_t index, int32_t count) {
  // An out-of-range index or a count below 1 removes nothing and returns 0.
  if (!InRange(index, params_.size()) || count < 1) return 0;
  size_t first = static_cast<size_t>(index - 1);
  // The count is clamped to the parameters from index to the end: with 5 parameters, index 4 and
  // count 10 remove 2 and return 2.
  size_t removed = std::min(static_cast<size_t>(count), params_.size() - first);
  params_.erase(params_.begin() + first, params_.begin() + first + removed);
  return static_cast<int32_t>(removed);
}

void SkinInfo::InsertParam(int32_t index, int32_t value) {
  // Index i puts the value at position i and shifts the rest; count + 1, 0 or a negative index
  // appends.
  size_t at = InRange(index, params_.size()) ? static_cast<size_t>(index - 1) : params_.size();
  params_.insert(params_.begin() + at, value);
}

void SkinInfo::SetParam(int32_t index, int32_t value) {
  if (InRange(index, params_.size())) params_[static_cast<size_t>(index - 1)] = value;
}

int32_t SkinInfo::GetParam(int32_t index) const {
  // Out of range gives 0, which cannot be told apart from a stored 0.
  return InRange(index, params_.size()) ? params_[static_cast<size_t>(index - 1)] : 0;
}

int32_t SkinInfo::RemoveElements(int32_t index, int32_t count) {
  if (!InRange(index, elements_.size()) || count < 1) return 0;
  size_t first = static_cast<size_t>(index - 1);
  size_t removed = std::min(static_cast<size_t>(count), elements_.size() - first);
  elements_.erase(elements_.begin() + first, elements_.begin() + first + removed);
  // The same range is erased from pictures_ so it stays in step with elements_.
  pictures_.erase(pictures_.begin() + first, pictures_.begin() + first + removed);
  return static_cast<int32_t>(removed);
}

size_t SkinInfo::InsertPosition(int32_t index) const {
  return InRange(index, elements_.size()) ? static_cast<size_t>(index - 1) : elements_.size();
}

void SkinInfo::InsertAt(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture) {
  size_t at = InsertPosition(index);
  elements_.insert(elements_.begin() + at, record);
  pictures_.insert(pictures_.begin() + at, MakeSharedPicture(picture));
}

// The record goes in as given, with an empty picture span; field 0 is not forced to any kind.
void SkinInfo::InsertElementValues(int32_t index, const ElementRecord& fields) { InsertAt(index, fields, {}); }

void SkinInfo::InsertPictureElement(int32_t index, std::span<const uint8_t> picture, const MaterialFields& fields) {
  // Field 0 is set to kMaterialPicture whatever the caller's fields are.
  InsertAt(index, WithMaterial(kMaterialPicture, fields), picture);
}

void SkinInfo::InsertElement(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture) {
  InsertAt(index, record, picture);
}

void SkinInfo::SetElementValues(int32_t index, const ElementRecord& fields) {
  if (!InRange(index, elements_.size())) return;
  elements_[static_cast<size_t>(index - 1)] = fields;
  // Setting values alone drops the element's picture, so a later pack writes no picture for it.
  pictures_[static_cast<size_t>(index - 1)] = nullptr;
}

void SkinInfo::SetPictureElement(int32_t index, std::span<const uint8_t> picture, const MaterialFields& fields) {
  if (!InRange(index, elements_.size())) return;
  elements_[static_cast<size_t>(index - 1)] = WithMaterial(kMaterialPicture, fields);
  SharedPicture& held = pictures_[static_cast<size_t>(index - 1)];
  // The held block and the new bytes go to KeepOrMakeSharedPicture, whose result becomes the
  // element's block.
  held = KeepOrMakeSharedPicture(held, picture);
}

void SkinInfo::SetElement(int32_t index, const ElementRecord& record, std::span<const uint8_t> picture,
                          bool skip_record, bool skip_picture) {
  // Out of range changes nothing; the skip flags let a caller change only the record or only the
  // picture.
  if (!InRange(index, elements_.size())) return;
  if (!skip_record) elements_[static_cast<size_t>(index - 1)] = record;
  if (!skip_picture) {
    SharedPicture& held = pictures_[static_cast<size_t>(index - 1)];
    held = KeepOrMakeSharedPicture(held, picture);
  }
}

ElementRecord SkinInfo::GetElementValues(int32_t index) const {
  return InRange(index, elements_.size()) ? elements_[static_cast<size_t>(index - 1)] : ElementRecord{};
}

void SkinInfo::GetPictureElement(int32_t index, ByteBlock& picture, MaterialFields& fields) const {
  ElementRecord record = GetElementValues(index);
  // Only fields 1 onward are returned, not the kind; out of range gives zero fields and an empty
  // picture.
  std::copy(record.begin() + 1, record.end(), fields.begin());
  CopyPictureOut(index, picture);
}

void SkinInfo::GetElement(int32_t index, ElementRecord& record, ByteBlock& picture, bool skip_record,
                          bool skip_picture) const {
  bool in_range = InRange(index, elements_.size());
  // A skipped output keeps whatever the caller passed in.
  if (!skip_record) record = in_range ? elements_[static_cast<size_t>(index - 1)] : ElementRecord{};
  if (!skip_picture) CopyPictureOut(index, picture);
}

void SkinInfo::CopyPictureOut(int32_t index, ByteBlock& picture) const {
  const std::span<const uint8_t> bytes = ElementPicture(index);
  picture.assign(bytes.begin(), bytes.end());
}

std::span<const uint8_t> SkinInfo::ElementPicture(int32_t index) const {
  return InRange(index, elements_.size()) ? PictureBytes(pictures_[static_cast<size_t>(index - 1)])
                                          : std::span<const uint8_t>();
}

// Field 0 in its in-memory meaning, or 0 out of range.
int32_t SkinInfo::GetElementKind(int32_t index) const { return GetElementValues(index)[0]; }

}  // namespace lumo::skin
