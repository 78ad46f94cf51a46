/*
 * Runs texts through JsonDocument::Load and LoadW and checks the error code, the stop position and
 * the root's compact text afterwards, for the bytes and for their UTF-16 form alike. It also
 * covers number text forms, string escapes, the nesting cap and texts of no bytes.
 */
#include <gtest/gtest.h>

#include "common/json/json_document.h"
#include "common/json/json_parser.h"
#include "common/text/text_convert.h"

namespace lumo {
namespace {

struct ParseCase {
  std::string text;
  int32_t options;
  int32_t error;
  int32_t stop;
  std::string written;  // compact text of the root afterwards
};

TEST(JsonParser, ErrorCodesStopPositionsAndResults) {
  const ParseCase cases[] = {
      {"{\"a\":1,\"b\":[true,null,\"x\"]}", 1, 0, 0, "{\"a\":1,\"b\":[true,null,\"x\"]}"},
      {"{'a':'x'}", 1, 0, 0, "{\"a\":\"x\"}"},
      {"{a:\"x\"}", 1, 0, 0, "{\"a\":\"x\"}"},
      {"{\"a\":1,}", 1, 0, 0, "{\"a\":1}"},
      {"[1,]", 1, 0, 0, "[1]"},
      {"[,1]", 1, 0, 0, "[1]"},
      {"[1,,2]", 1, 0, 0, "[1,2]"},
      {"{\"a\":1,,\"b\":2}", 1, -6, 0, "{}"},
      {"{\"a\":{}\"b\":1}", 1, 0, 0, "{\"a\":{},\"b\":1}"},
      {"[{}1]", 1, 0, 0, "[{},1]"},
      {"{\"a\":1", 1, -5, 7, "{}"},
      {"{\"a\":\"x", 1, -7, 2, "{}"},
      {"{{}}", 1, -4, 1, "{}"},
      {"{\"a\"}", 1, -6, 0, "{}"},
      {"{\"a\":}", 1, -6, 5, "{}"},
      {"{\"\":1}", 1, -4, 2, "{}"},
      {"{\"a\"b:1}", 1, -4, 2, "{}"},
      {"{:1}", 1, -4, 1, "{}"},
      {"[1", 1, -5, 3, "[]"},
      {"[\"ab\"\xD6\xD0]", 1, -6, 1, "[]"},  // a quoted value followed by 中
      {"[\"a]", 1, -7, 1, "[]"},
      {"[1{}]", 1, -6, 1, "[]"},
      {"[1 2]", 1, 0, 0, "[1 ]"},  // the token keeps its length without the blank
      {"{\"k\":1,\"k\":2}", 1, 0, 0, "{\"k\":2}"},
      {"12", 1, 0, 0, "12"},
      {" 12 ", 1, 0, 0, " 12 "},
      {"12", 3, 0, 0, "{}"},
      {"{} 5", 1, -6, 0, "{}"},
      {"{} 5", 3, 0, 0, "{}"},
      {"\"a{}b\"", 1, 0, 0, "\"a{}b\""},
      {"true", 1, 0, 0, "true"},
      {"True", 1, -6, 0, "{}"},
      {"", 1, 0, 0, "{}"},
      {"   ", 1, 0, 0, "{}"},
      {"[1.50,007,+5,1e3,1e,.,-,1-2,--1]", 1, 0, 0, "[1.50,007,+5,1e3,1e,.,-,1-2,--1]"},
      {"[1..2]", 1, -6, 1, "[]"},
      {"[e1]", 1, -6, 1, "[]"},
      {"[1ee]", 1, -6, 1, "[]"},
      {"{\"a\":[1,{\"b\":[]}],\"c\":{\"d\":{}}}", 1, 0, 0, "{\"a\":[1,{\"b\":[]}],\"c\":{\"d\":{}}}"},
      // Text ending in a backslash or a short \u escape: nothing is read past the end.
      {"[\"a\\", 1, -7, 1, "[]"},
      {"[\"\\u", 1, -7, 1, "[]"},
      {"[\\u", 1, -6, 1, "[]"},
      {"\"\\u1\"", 1, 0, 0, "\"\\\\u1\""},
      {"{\"\\", 1, -6, 0, "{}"},
      {std::string("[1]\0{", 5), 1, 0, 0, "[1]"},  // read up to the first zero
      {std::string("\0[1]", 4), 1, 0, 0, "{}"},
  };
  for (const auto& c : cases) {
    JsonDocument doc;
    // 99 is written over on every path, so a result left unset would show.
    int32_t error = 99, stop = 99;
    // Load succeeds exactly when the error is 0.
    EXPECT_EQ(doc.Load(c.text, c.options, &error, &stop), c.error == 0) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(stop, c.stop) << c.text;
    EXPECT_EQ(doc.ToJsonText(), c.written) << c.text;
    // ASCII text is read without a UTF-16 copy; the UTF-16 form must give the same.
    JsonDocument wide;
    error = stop = 99;
    EXPECT_EQ(wide.LoadW(TextToUtf16(c.text), c.options, &error, &stop), c.error == 0) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(stop, c.stop) << c.text;
    EXPECT_EQ(wide.ToJsonText(), c.written) << c.text;
  }
}

// A number containing a decimal point is a Real and a plain integer is an Integer. Each keeps its
// written text, and "1e3" still reads as 1000.0.
TEST(JsonParser, NumbersKeepTheirText) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"r\":1.50,\"i\":007,\"p\":+5,\"e\":1e3,\"big\":99999999999999999999,"
                       "\"neg\":-99999999999999999999,\"inf\":1e999}"));
  EXPECT_EQ(doc.GetType("r"), JsonType::Real);
  EXPECT_EQ(doc.GetReal("r"), 1.5);
  EXPECT_EQ(doc.GetText("r"), "1.50");
  EXPECT_EQ(doc.GetType("i"), JsonType::Integer);
  EXPECT_EQ(doc.GetInt64("i"), 7);
  EXPECT_EQ(doc.GetText("i"), "007");
  EXPECT_EQ(doc.GetInt64("p"), 5);
  EXPECT_EQ(doc.GetReal("e"), 1000.0);
  // Overflowing integers saturate; the text stays as written.
  EXPECT_EQ(doc.GetInt64("big"), INT64_MAX);
  EXPECT_EQ(doc.GetText("big"), "99999999999999999999");
  EXPECT_EQ(doc.GetInt64("neg"), INT64_MIN);
  // 1e999 read as an integer saturates like the overflowing digits above.
  EXPECT_EQ(doc.GetInt64("inf"), INT64_MAX);
}

TEST(JsonParser, StringEscapes) {
  struct Case {
    std::string text;
    int32_t options;
    std::u16string value;
  } cases[] = {
      {"[\"\\u0041\\u0000B\"]", 1, u"AB"},
      {"[\"\\u0041\\u0000B\"]", 0, u"\\u0041\\u0000B"},
      {"[\"a\\nb\"]", 1, u"a\r\nb"},
      {"[\"a\\r\\nb\"]", 1, u"a\r\nb"},
      {"[\"\\n\"]", 1, u"\r\n"},  // the opening quote stands before it
      {"[\"\\\\n\"]", 1, u"\\n"},
      {"[\"\\\"\\/\\b\\t\\f\"]", 1, u"\"/\b\t\f"},
      {"[\"\\'x\"]", 1, u"\\'x"},
      {"['it''s']", 1, u"it''s"},
      {"[\"\\u4e2d\"]", 1, u"\u4E2D"},
      {"[\"\"]", 1, u""},
  };
  for (const auto& c : cases) {
    JsonDocument doc;
    ASSERT_TRUE(doc.Load(c.text, c.options)) << c.text;
    EXPECT_EQ(doc.GetTextW(u"[0]"), c.value) << c.text;
  }
  JsonDocument keys;
  ASSERT_TRUE(keys.Load("{\"a\\nb\":1,\"\\n\":2}"));
  EXPECT_EQ(keys.GetKeyW(u"[0]"), u"a\r\nb");
  EXPECT_EQ(keys.GetKeyW(u"[1]"), u"\n");  // a key has no quote before it
}

TEST(JsonParser, DeepNesting) {
  std::string deep(3000, '[');
  deep += std::string(3000, ']');
  JsonDocument doc;
  EXPECT_TRUE(doc.Load(deep));
  // 3000 levels are within the cap and are written back unchanged.
  EXPECT_EQ(doc.ToJsonText(), deep);
  // Past the nesting cap the text is refused, without exhausting the stack.
  std::string tooDeep(kJsonMaxDepth + 1, '[');
  int32_t error = 0, stop = 0;
  EXPECT_FALSE(doc.Load(tooDeep, 1, &error, &stop));
  EXPECT_EQ(error, -3);
  // The refusal is reported as -3, stopping at the cap itself.
  EXPECT_EQ(stop, kJsonMaxDepth);
  std::string wideOpen(200000, '[');
  EXPECT_FALSE(doc.Load(wideOpen));
}

TEST(JsonParser, LargeScalarIsLinear) {
  // One string of 4 MB with brackets inside: classified once, not once per character.
  std::string text = "\"" + std::string(1 << 22, 'x') + "{}x\"";
  JsonDocument doc;
  ASSERT_TRUE(doc.Load(text));
  EXPECT_EQ(doc.GetType(), JsonType::String);
  // 2^22 x's plus "{}x", without the quotes.
  EXPECT_EQ(doc.GetText().size(), (1u << 22) + 3);
}

TEST(JsonParser, NoTextAtAll) {
  JsonDocument doc;
  int32_t error = 0;
  // A view with no data is no text at all, while an empty UTF-16 string parses.
  EXPECT_FALSE(doc.LoadW(std::u16string_view(), 1, &error));
  EXPECT_EQ(error, -2);
  EXPECT_TRUE(doc.LoadW(u""));
  // A null node is refused before the text is read.
  EXPECT_EQ(ParseJsonText(nullptr, u"{}", 2, 1).error, -2);
}

}  // namespace
}  // namespace lumo
