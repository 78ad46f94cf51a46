// A small window used by the framework's tests and demo.
#pragma once

#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct SampleWindowIds {
  static constexpr int32_t kWindow = 1375802100;
  static constexpr int32_t kPromptLabel = 369180701;
  static constexpr int32_t kNameEdit = 369180702;
  static constexpr int32_t kSkinButton = 369180703;
  static constexpr int32_t kOkButton = 369180704;
  static constexpr int32_t kCancelButton = 369180705;
};

extern const lumo::framework::WindowLayout kSampleWindowLayout;

}  // namespace lumo::forms
