/*
 * Tests how JsonDocument writes itself as text: compact and pretty output, escaping, writing a
 * subtree chosen by a path, cleared values, sorted members, and the narrow form made through code
 * page 936. Each test builds or loads a document, then compares ToJsonText or ToJsonTextW with
 * literal expected text. Several tests load the written text again to check that it parses. Where
 * members are set one by one, Load() with no argument is called first, and the setters then add to
 * the document it starts.
 */
#include <gtest/gtest.h>

#include "common/json/json_document.h"
#include "common/text/text_convert.h"

namespace lumo {
namespace {

TEST(JsonWriter, CompactAndEscapes) {
  JsonDocument doc;
  doc.Load();
  doc.SetText("t", "x");
  doc.SetText("g", "y");
  doc.SetText("d", "z");
  // Members come out in the order they were set, with no spaces between tokens.
  EXPECT_EQ(doc.ToJsonText(), "{\"t\":\"x\",\"g\":\"y\",\"d\":\"z\"}");

  JsonDocument esc;
  esc.Load();
  esc.SetTextW(u"a/b", u"c/d");
  esc.SetTextW(u"q", u"\"\\\b\t\n\f\r\x01");
  esc.SetTextW(u"e", u"");
  // By default a slash in a key is escaped as \/ while the slash in the value is not; the quote,
  // backslash, \b, \t, \n, \f and \r get short escapes, \x01 is written as it is, and an empty
  // value is written as "".
  EXPECT_EQ(esc.ToJsonTextW(),
            u"{\"a\\/b\":\"c/d\",\"q\":\"\\\"\\\\\\b\\t\\n\\f\\r\x01\",\"e\":\"\"}");
  // With the escape flag false no escaping is done at all: the key's slash, the quote, the
  // backslash and the control characters are all written raw.
  EXPECT_EQ(esc.ToJsonTextW(u"", false, false), u"{\"a/b\":\"c/d\",\"q\":\"\"\\\b\t\n\f\r\x01\",\"e\":\"\"}");
}

TEST(JsonWriter, PrettyForms) {
  struct Case {
    std::string text;
    std::string pretty;
  } cases[] = {
      {"{\"a\":1,\"b\":{\"c\":[1,{\"d\":2}]}}",
       "{\r\n\t\"a\":1,\r\n\t\"b\":{\r\n\t\t\"c\":[1,{\r\n\t\t\t\t\"d\":2\r\n\t\t\t}]\r\n\t}\r\n}"},
      {"{}", "{\r\n}"},
      {"[]", "[]"},
      {"[{\"m\":1},{\"m\":1}]", "[{\r\n\t\t\"m\":1\r\n\t},{\r\n\t\t\"m\":1\r\n\t}]"},
      {"{\"e\":{}}", "{\r\n\t\"e\":{\r\n\t}\r\n}"},
  };
  for (const auto& c : cases) {
    JsonDocument doc;
    ASSERT_TRUE(doc.Load(c.text));
    // Pretty output uses CRLF and one tab per level, and an array counts as a level too: "d" sits
    // at four tabs inside "c". Array elements stay on the bracket's line, "[]" stays as it is, and
    // "{}" becomes "{\r\n}".
    EXPECT_EQ(doc.ToJsonText("", true), c.pretty);
    JsonDocument back;  // the pretty form reads back to the same compact text
    ASSERT_TRUE(back.Load(c.pretty));
    EXPECT_EQ(back.ToJsonText(), c.text);
  }
}

TEST(JsonWriter, MissingPathsAndSubtrees) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"k\":[1,2]}"));
  // A path that resolves to nothing gives the empty string in both encodings.
  EXPECT_EQ(doc.ToJsonText("nope"), "");
  EXPECT_EQ(doc.ToJsonTextW(u"nope"), u"");
  // A path can name a member or an array element by index, and only that subtree is written.
  EXPECT_EQ(doc.ToJsonText("k"), "[1,2]");
  EXPECT_EQ(doc.ToJsonText("k[1]"), "2");
}

TEST(JsonWriter, ClearedNumbersAreWrittenAsZero) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"r\":1.5,\"i\":7,\"b\":true,\"s\":\"x\",\"o\":{\"x\":1},\"a\":[1]}"));
  // ClearValue keeps each member and its type but empties it.
  for (const char* path : {"r", "i", "b", "s", "o", "a"}) doc.ClearValue(path);
  std::string text = doc.ToJsonText();
  // The real 1.5 clears to a plain 0, and the object and array clear to {} and [].
  EXPECT_EQ(text, "{\"r\":0,\"i\":0,\"b\":false,\"s\":\"\",\"o\":{},\"a\":[]}");
  JsonDocument back;
  EXPECT_TRUE(back.Load(text));
}

TEST(JsonWriter, SortedOrderIsWritten) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"k\":\"x\",\"b\":1,\"a\":2}"));
  // After sorting, the keys come out in byte order: a, b, k.
  doc.SortMembers();
  EXPECT_EQ(doc.ToJsonText(), "{\"a\":2,\"b\":1,\"k\":\"x\"}");
}

TEST(JsonWriter, AnsiFormUsesCodePage936) {
  JsonDocument doc;
  doc.Load();
  doc.SetTextW(u"\u540D", u"\u4E2D\u0E01");  // 名: 中 and a Thai letter that 936 lacks
  // The narrow form is encoded in code page 936, and a character the code page lacks becomes '?'.
  EXPECT_EQ(doc.ToJsonText(), "{\"\xC3\xFB\":\"\xD6\xD0?\"}");
  // GetText takes its path in the same narrow encoding.
  EXPECT_EQ(doc.GetText("\xC3\xFB"), "\xD6\xD0?");
}

TEST(JsonWriter, AnsiFormIsTheConversionOfTheUtf16Form) {
  JsonDocument doc;
  doc.Load();
  doc.SetTextW(u"a/\u540D", u"\u4E2D\"x\u0E01/\t");
  doc.SetTextW(u"\u00E9", u"\U0001F600 \xD800!\xDC00");  // a pair, then lone surrogates
  doc.SetTextW(u"arr[0]", u"\u6587");
  doc.SetRealW(u"arr[1]", 1.5);
  doc.SetBoolW(u"arr[2]", true);
  doc.SetNullW(u"arr[3]");
  doc.SetObjectW(u"o");
  // Indexed paths such as "arr[0]" build the array element by element, and SetObjectW leaves an
  // empty object.
  EXPECT_EQ(doc.ToJsonText(""),
            "{\"a\\/\xC3\xFB\":\"\xD6\xD0\\\"x?/\\t\",\"\xA8\xA6\":\"?? ?!?\","
            "\"arr\":[\"\xCE\xC4\",1.5,true,null],\"o\":{}}");
  // The narrow output equals Utf16ToText of the wide output for all four flag combinations.
  for (bool pretty : {false, true}) {
    for (bool escape : {false, true}) {
      EXPECT_EQ(doc.ToJsonText("", pretty, escape),
                Utf16ToText(doc.ToJsonTextW(u"", pretty, escape)))
          << pretty << escape;
    }
  }
}

}  // namespace
}  // namespace lumo
