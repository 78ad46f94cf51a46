#pragma once
// The skin editor's live-preview setting: key "皮肤编辑预览" of section "编辑器配置" in
// "LumoAttrEdit.ini". "关" switches the preview off; any other value, or none, leaves it on.
#include <string>
#include <string_view>

namespace lumo::skineditor {

inline constexpr char kSettingsSection[] = "编辑器配置";
inline constexpr char kPreviewKey[] = "皮肤编辑预览";
inline constexpr char kPreviewOff[] = "关";
inline constexpr char kPreviewOn[] = "开";

bool PreviewOffIn(std::string_view settings_text);

// The settings text with `key` of `section` set to `value`; every other line stays as it was.
// A missing key is added at the end of its section, a missing section at the end of the text.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace lumo::skineditor
