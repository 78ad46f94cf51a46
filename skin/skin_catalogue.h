#pragma once
// The skin layout catalogue: for each control kind, what its skin's element slots and extra
// parameters stand for (captions, hints, the element type that picks the slot's editor).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::skin {

// What an element slot holds, and so which editor opens it.
enum SkinElementType : int32_t {
  kElementMaterial = 0,
  kElementNestedSkin = 3,        // parameter: the nested skin's control kind (0 when reserved)
  kElementFont = 4,
  kElementControlButtons = 5,    // parameter 701
  kElementCursorSet = 10,        // parameter 1099, 2599 or 0
};

struct CatalogueElement {
  std::string ElementName;  // "<slot - 1>." + name
  std::string ElementHint;
  int32_t ElementType = 0;
  int32_t ElementParameter = 0;
};

struct CatalogueParam {
  std::string ParamName;  // without number or point
  std::string ParamHint;
};

struct SkinCatalogue {
  int32_t ElementCount = 0;
  std::vector<CatalogueElement> ElementEntries;
  int32_t ParamCount = 0;
  std::vector<CatalogueParam> ParamEntries;
};

// Fills the catalogue with the layout of `kind`. A kind without a layout leaves it empty, so a
// skin of such a kind is never captioned by the layout of another kind.
void BuildSkinCatalogue(int32_t kind, SkinCatalogue& catalogue);

void ResetSkinCatalogue(SkinCatalogue& catalogue, int32_t element_count, int32_t param_count);
// Write entry `counter` (1-based) and move the counter on; a counter outside the reset's count
// writes nothing.
void AddCatalogueElement(SkinCatalogue& catalogue, int32_t& counter, std::string_view name, std::string_view hint,
                         int32_t element_type = 0, int32_t parameter = 0);
void AddCatalogueParam(SkinCatalogue& catalogue, int32_t& counter, std::string_view name, std::string_view hint);

// The kind chooser's caption of a kind ("700.对话框"); empty for codes it does not offer.
std::string_view SkinKindCaption(int32_t kind);
// Every code the kind chooser offers, in its order (39 codes from 700).
const std::vector<int32_t>& ChooserKinds();

}  // namespace lumo::skin
