/*
 * Tests the editor's preview switch in INI text. PreviewOffIn reads the preview key from the
 * editor settings section, and WithIniValue writes it. Each written text is read back, so the
 * reader and writer must agree.
 */
#include "skineditor/preview_setting.h"

#include <gtest/gtest.h>

namespace lumo::skineditor {
namespace {

TEST(PreviewSetting, OnlyTheValueOffSwitchesThePreviewOff) {
  // The key and value are trimmed and CRLF endings are accepted. The same key in another section
  // is ignored.
  EXPECT_TRUE(PreviewOffIn("[编辑器配置]\r\n皮肤编辑预览=关\r\n"));
  EXPECT_TRUE(PreviewOffIn("[编辑器配置]\n 皮肤编辑预览 = 关 \n"));
  EXPECT_FALSE(PreviewOffIn("[编辑器配置]\n皮肤编辑预览=开\n"));
  EXPECT_FALSE(PreviewOffIn("[编辑器配置]\n服务地址=http://127.0.0.1/\n"));
  EXPECT_FALSE(PreviewOffIn("[其他]\n皮肤编辑预览=关\n"));
  EXPECT_FALSE(PreviewOffIn(""));
}

TEST(PreviewSetting, WritingAValueKeepsEveryOtherLine) {
  struct Case {
    const char* before;
    const char* value;
    const char* after;
  } cases[] = {
      {"", "关", "[编辑器配置]\n皮肤编辑预览=关\n"},
      {"[编辑器配置]\r\n服务地址=http://127.0.0.1:8080/\r\n\r\n[其他]\r\n皮肤编辑预览=开\r\n", "关",
       "[编辑器配置]\r\n服务地址=http://127.0.0.1:8080/\r\n皮肤编辑预览=关\r\n\r\n[其他]\r\n皮肤编辑预览=开\r\n"},
      {"; 注释\n[编辑器配置]\n皮肤编辑预览 = 关\n服务地址=x\n", "开", "; 注释\n[编辑器配置]\n皮肤编辑预览=开\n服务地址=x\n"},
      {"[其他]\na=1", "开", "[其他]\na=1\n[编辑器配置]\n皮肤编辑预览=开\n"},
  };
  for (const Case& c : cases) {
    // A missing section is appended after a newline, and a new key goes after the section's last
    // key, before any blank line. Other lines keep their own endings.
    const std::string written = WithIniValue(c.before, kSettingsSection, kPreviewKey, c.value);
    EXPECT_EQ(written, c.after) << c.before;
    EXPECT_EQ(PreviewOffIn(written), std::string_view(c.value) == kPreviewOff) << c.before;
  }
}

}  // namespace
}  // namespace lumo::skineditor
