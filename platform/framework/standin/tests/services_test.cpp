/*
 * Tests the framework's services against the real system: clipboard text, files and temporary
 * names, starting programs, the screen size and message boxes. The clipboard tests write text with
 * SetClipboardText and read it back through GetClipboardText and through peer helpers that see the
 * raw clipboard formats. Together they show that text goes out both as UTF-16 and as code page 936
 * bytes, and is read back from the UTF-16 form. Message boxes go to a hook installed with
 * SetMessageBoxAnswerer, which sees each request and chooses the answer.
 */
#include "platform/framework/services.h"

#include <gtest/gtest.h>

#include "platform/framework/standin/tests/test_paths.h"
#include "testing/clipboard_formats.h"
#include "testing/golden_bytes.h"

namespace lumo::framework {
namespace {

TEST(Clipboard, TextRoundTripsInCodePage936) {
  ASSERT_TRUE(SetClipboardText("{\"LumoDataType\":\"SkinEx\",\"值\":\"确定\"}"));
  EXPECT_EQ(GetClipboardText(), std::string("{\"LumoDataType\":\"SkinEx\",\"值\":\"确定\"}"));
  ASSERT_TRUE(EmptyClipboardText());
  // Emptying reads back as an empty string, the same as setting an empty text.
  EXPECT_EQ(GetClipboardText(), std::string());
  ASSERT_TRUE(SetClipboardText(""));
  EXPECT_EQ(GetClipboardText(), std::string());
}

// A peer reading either format gets the same characters, whatever the machine's ANSI code page
// (the tests run on a locale whose code page is not 936).
TEST(Clipboard, TextIsOfferedAsUtf16AndAsCodePage936Bytes) {
  ASSERT_TRUE(SetClipboardText("ok:皮肤"));
  const auto ansi = peer::ClipboardAnsiText();
  ASSERT_TRUE(ansi);
  // The expected bytes are compared as hex, so the check does not depend on the machine's code
  // page.
  EXPECT_EQ(golden::ToHex(std::span(reinterpret_cast<const uint8_t*>(ansi->data()), ansi->size())),
            "6F 6B 3A C6 A4 B7 F4");
  EXPECT_EQ(peer::ClipboardUnicodeText(), std::u16string(u"ok:皮肤"));
  ASSERT_TRUE(SetClipboardText(""));
  // An empty text still leaves both formats present, each holding an empty string.
  EXPECT_EQ(peer::ClipboardAnsiText(), std::string());
  EXPECT_EQ(peer::ClipboardUnicodeText(), std::u16string());
}

TEST(Clipboard, ReadingPrefersTheUtf16Text) {
  const std::u16string unicode = u"甲";
  // The UTF-16 payload is 4 bytes: one unit plus its terminating zero.
  ASSERT_TRUE(peer::PlaceClipboardFormats(
      {{CF_TEXT, std::string_view("乙", 3)},
       {CF_UNICODETEXT, std::string_view(reinterpret_cast<const char*>(unicode.c_str()), 4)}}));
  // With the two formats holding different characters, GetClipboardText returns the UTF-16 one.
  EXPECT_EQ(GetClipboardText(), std::string("甲"));
}

TEST(Files, WriteReadDeleteAndTemporaryNames) {
  const std::string first = NewTemporaryFileName();
  // Each call gives a fresh name, with or without the text argument.
  const std::string second = NewTemporaryFileName("皮肤");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(FileExists(first));  // made empty, so the name stays taken
  // A new temporary file reads as an empty vector, not as nullopt.
  EXPECT_EQ(ReadFileBytes(first), std::vector<uint8_t>{});

  const std::vector<uint8_t> bytes{0, 1, 2, 0xFF, 0xD8, 0x00};
  ASSERT_TRUE(WriteFileBytes(second, bytes));
  EXPECT_EQ(ReadFileBytes(second), bytes);
  // Writing an empty span replaces the contents, leaving an empty file.
  ASSERT_TRUE(WriteFileBytes(second, std::span<const uint8_t>{}));
  EXPECT_EQ(ReadFileBytes(second), std::vector<uint8_t>{});

  EXPECT_TRUE(DeleteFileAt(first));
  EXPECT_TRUE(DeleteFileAt(second));
  EXPECT_FALSE(FileExists(first));
  // A missing file reads as nullopt, distinct from the empty vector of an empty file.
  EXPECT_EQ(ReadFileBytes(first), std::nullopt);
  // Deleting a file that is already gone reports false.
  EXPECT_FALSE(DeleteFileAt(first));
  // A folder is not a file, and a file in a missing folder cannot be written.
  EXPECT_FALSE(FileExists(testing::ProgramFolder()));
  EXPECT_FALSE(WriteFileBytes(testing::ProgramFolder() + "没有此目录\\a.bin", bytes));
}

TEST(RunProgram, StartsAnExistingProgramOnly) {
  // The automation tool exits at once when given too few arguments.
  const std::string tool = testing::ProgramFolder() + "automation_tool.exe";
  const std::string arguments[] = {"only one"};
  // True means the program started; the tool quitting at once does not make it false.
  EXPECT_TRUE(RunProgram(tool, arguments));
  EXPECT_FALSE(RunProgram(testing::ProgramFolder() + "no such program.exe", arguments));
}

TEST(Screen, HasASize) {
  const ScreenSize size = GetScreenSize();
  EXPECT_GT(size.width, 0);
  EXPECT_GT(size.height, 0);
}

TEST(MessageBoxes, GoThroughTheAnswerer) {
  std::vector<MessageBoxRequest> asked;
  // The answerer records each request and answers IDNO, which ShowMessageBox returns as its own
  // result.
  SetMessageBoxAnswerer([&](const MessageBoxRequest& request) {
    asked.push_back(request);
    return IDNO;
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "是否保存皮肤?", "提示", MB_YESNO), IDNO);
  // Installing an empty answerer returns the one it replaces, here the recording lambda.
  auto previous = SetMessageBoxAnswerer({});
  EXPECT_TRUE(previous);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "是否保存皮肤?");
  EXPECT_EQ(asked[0].title, "提示");
  // Flags arrive as the unsigned value of MB_YESNO.
  EXPECT_EQ(asked[0].flags, static_cast<uint32_t>(MB_YESNO));
}

}  // namespace
}  // namespace lumo::framework
