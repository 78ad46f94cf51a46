#pragma once
// What the skin-info records keep between calls, in one place: their handle table, the digests
// of the large pictures packed lately and the memory of large pictures let go lately.
#include "engine/core/handle_table.h"
#include "engine/skininfo/picture_digests.h"
#include "engine/skininfo/spare_pictures.h"

namespace lumo::engine {

struct SkinInfoRecord;  // skin_info_record.cpp

struct SkinInfoState {
  // Made on first use and never destroyed; its records belong to their holders, who release them.
  HandleTable<SkinInfoRecord>* records = nullptr;
  PictureDigests digests;
  SparePictures spare_pictures;
};

// The one state of the skin-info records.
SkinInfoState& SkinInfoArea();

}  // namespace lumo::engine
