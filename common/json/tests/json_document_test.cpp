/*
 * Exercises JsonDocument through dotted paths. It sets values along the create walk and reads them
 * back as text and numbers. It inserts and removes members and elements, copies from other values
 * including ones inside the target, and clones, sorts, merges parsed text and loads. Results are
 * mostly checked through the compact text the document writes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/json/json_document.h"

namespace lumo {
namespace {

// Each key is followed by a comma, so two keys give "a,b," and no keys give an empty string.
std::string KeysOf(const JsonValue& value, std::string_view path = "") {
  std::vector<std::string> keys;
  value.GetKeys(path, keys);
  std::string joined;
  for (const auto& key : keys) joined += key + ",";
  return joined;
}

TEST(JsonDocument, SettersAndCreateWalk) {
  JsonDocument doc;
  // Load with no text gives an empty object root, which the setters below fill.
  doc.Load();
  EXPECT_TRUE(doc.SetText("a.b", "x"));
  EXPECT_EQ(doc.ToJsonText(), "{\"a\":{\"b\":\"x\"}}");
  doc.SetInt("z", 1);
  EXPECT_TRUE(doc.SetText("a", "y"));  // replaces the object, same position
  EXPECT_EQ(doc.ToJsonText(), "{\"a\":\"y\",\"z\":1}");
  // The member r is not found, so the removal fails, but the path p.q has still been created and q
  // is left as null.
  EXPECT_FALSE(doc.RemoveMember("p.q", "r"));
  EXPECT_EQ(doc.ToJsonText("p"), "{\"q\":null}");
  EXPECT_TRUE(doc.SetNull("n"));
  EXPECT_TRUE(doc.Exists("n"));
  // The empty path names the root, yet it does not count as existing.
  EXPECT_FALSE(doc.Exists(""));
  doc.SetReal("r", 1.5);
  doc.SetReal("big", 1e20);
  doc.SetReal("small", -2.5e-8);
  doc.SetReal("zero", 0.0);
  doc.SetInt64("i", -9007199254740993);
  doc.SetBool("t", true);
  EXPECT_EQ(doc.GetText("r"), "1.5");
  // Reals written from a double use a three-digit exponent and drop trailing zeros, while 0.0
  // gives plain "0".
  EXPECT_EQ(doc.GetText("big"), "1e+020");
  EXPECT_EQ(doc.GetText("small"), "-2.5e-008");
  EXPECT_EQ(doc.GetText("zero"), "0");
  // -9007199254740993 is one past what a double holds exactly, so the exact digits show the value
  // stayed an integer.
  EXPECT_EQ(doc.GetText("i"), "-9007199254740993");
  EXPECT_EQ(doc.GetText("t"), "true");
  EXPECT_EQ(doc.GetValueText("a"), "");
  EXPECT_EQ(doc.GetText("n"), "");
  // Index 1 of the missing w creates an array padded with null at index 0, and the stored text
  // ends at the embedded zero unit.
  EXPECT_TRUE(doc.SetTextW(u"w[1]", std::u16string(u"ab\0cd", 5)));
  EXPECT_EQ(doc.ToJsonText("w"), "[null,\"ab\"]");
}

TEST(JsonDocument, Getters) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"neg\":-2.7,\"pos\":2.9,\"wide\":4294967296,\"tiny\":0.00000001,\"s\":\"12.5x\","
                       "\"si\":\"-42z\",\"b\":true,\"huge\":1e300,\"nan\":\"abc\",\"w\":3000000000.0}"));
  // The integer getters truncate toward zero and the 32-bit one keeps the low half of the 64-bit
  // value. For example, 3000000000 gives -1294967296, 4294967296 gives 0, and 1e300 saturates to
  // INT64_MAX, whose low half is -1. Strings read their leading number ("12.5x" gives 12 and
  // 12.5), yet they are false as booleans.
  struct Case {
    const char* path;
    int32_t asInt;
    int64_t asInt64;
    bool asBool;
    double asReal;
  } cases[] = {
      {"neg", -2, -2, true, -2.7},
      {"pos", 2, 2, true, 2.9},
      {"wide", 0, 4294967296, false, 4294967296.0},
      {"tiny", 0, 0, false, 1e-8},
      {"s", 12, 12, false, 12.5},
      {"si", -42, -42, false, -42},
      {"b", 1, 1, true, 1},
      {"huge", -1, INT64_MAX, true, 1e300},
      {"missing", 0, 0, false, 0},
      {"w", -1294967296, 3000000000, true, 3e9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doc.GetInt(c.path), c.asInt) << c.path;
    EXPECT_EQ(doc.GetInt64(c.path), c.asInt64) << c.path;
    EXPECT_EQ(doc.GetBool(c.path), c.asBool) << c.path;
    EXPECT_DOUBLE_EQ(doc.GetReal(c.path), c.asReal) << c.path;
  }
  // Ten members in the root object.
  EXPECT_EQ(doc.GetCount(), 10);
  EXPECT_EQ(doc.GetType("missing"), JsonType::None);
  EXPECT_FALSE(doc.GetParent("missing").IsValid());
  // A root member's parent is the root node itself, while the root has no parent.
  EXPECT_EQ(doc.GetParent("b").GetNode(), doc.GetNode());
  EXPECT_FALSE(doc.GetParent().IsValid());
  EXPECT_EQ(doc.GetKey("b"), "b");
  EXPECT_EQ(doc.GetKey(""), "");
}

TEST(JsonDocument, MembersAndElements) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"x\":1,\"y\":2}"));
  EXPECT_TRUE(doc.InsertMember("", 0, "new", JsonType::String).IsValid());
  EXPECT_EQ(KeysOf(doc), "new,x,y,");
  // The root has three members, so index 4 is refused, while index 3 appends.
  EXPECT_FALSE(doc.InsertMember("", 4, "late", JsonType::Null).IsValid());
  EXPECT_TRUE(doc.InsertMember("", 3, "end", JsonType::Null).IsValid());
  // An existing key keeps its place whatever the index and takes the new type.
  EXPECT_TRUE(doc.InsertMember("", 0, "y", JsonType::Boolean).IsValid());  // replaced in place
  EXPECT_EQ(KeysOf(doc), "new,x,y,end,");
  // Type values outside the enum create nothing.
  EXPECT_FALSE(doc.AddMember("", "bad", static_cast<JsonType>(7)).IsValid());
  EXPECT_EQ(JsonValue::NewNode(static_cast<JsonType>(-1)), nullptr);

  // The missing l becomes an array holding one Integer; having no text form, that integer is
  // written as 0.
  JsonValue list = doc.AppendNew("l", JsonType::Integer);
  ASSERT_TRUE(list.IsValid());
  EXPECT_TRUE(doc.InsertNew("l", 0, JsonType::String).IsValid());
  EXPECT_TRUE(doc.InsertNewW(u"l", 2, JsonType::Null).IsValid());
  // Index 4 is one past the count of 3, so nothing is inserted.
  EXPECT_FALSE(doc.InsertNew("l", 4, JsonType::Null).IsValid());
  EXPECT_EQ(doc.ToJsonText("l"), "[\"\",0,null]");
  EXPECT_TRUE(doc.RemoveElement("l", 1));
  EXPECT_FALSE(doc.RemoveElement("l", 2));
  EXPECT_EQ(doc.ToJsonText("l"), "[\"\",null]");
  EXPECT_EQ(doc.GetChild("l", 1).GetType(), JsonType::Null);
  // On an object an index counts members in order: new, x, y, end.
  EXPECT_EQ(doc.GetChild("", 1).GetKey(), "x");
  EXPECT_TRUE(doc.RemoveMember("", "x"));
  EXPECT_FALSE(doc.RemoveMember("", "x"));

  std::vector<JsonValue> children;
  // The remaining members are new, y, end and l.
  EXPECT_EQ(doc.GetChildren("", children), 4);
  EXPECT_EQ(children[0].GetKey(), "new");
  children.clear();
  // A scalar has no children.
  EXPECT_EQ(doc.GetChildren("y", children), 0);

  JsonDocument empty;
  ASSERT_TRUE(empty.Load("[]"));
  JsonDocument src;
  ASSERT_TRUE(src.Load("{\"v\":1}"));
  // Index 2 on an empty array pads indexes 0 and 1 with null.
  EXPECT_TRUE(empty.SetElementFrom("", 2, src));
  EXPECT_EQ(empty.ToJsonText(), "[null,null,{\"v\":1}]");
  EXPECT_FALSE(empty.SetElementFrom("", -1, src));
  EXPECT_FALSE(empty.SetElementFrom("", 0, JsonValue()));
}

TEST(JsonDocument, FromOperationsCopyFirst) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"n\":1.50,\"a\":{\"b\":{\"c\":[1,2]}}}"));
  EXPECT_TRUE(doc.SetFrom("m", doc.GetMember("", "n")));
  // The copy gets a fresh text form from its value, so "1.50" comes back as "1.5".
  EXPECT_EQ(doc.GetText("m"), "1.5");
  // The source lies inside the target: it is read whole before the target changes.
  EXPECT_TRUE(doc.SetFrom("a", doc.GetMember("a", "b")));
  EXPECT_EQ(doc.ToJsonText("a"), "{\"c\":[1,2]}");
  // Copying the root onto itself also rewrites n's text form.
  EXPECT_TRUE(doc.SetFrom("", doc));
  EXPECT_EQ(doc.ToJsonText(), "{\"n\":1.5,\"a\":{\"c\":[1,2]},\"m\":1.5}");  // fresh text forms
  // The create walk turns the container of the source into an array.
  EXPECT_TRUE(doc.AppendFrom("a", doc.GetMember("a", "c")));
  EXPECT_EQ(doc.ToJsonText("a"), "[[1,2]]");
  // Every element of a is appended to a itself, read before the first append, so [[1,2]] gains one
  // copy of [1,2] and stops there.
  EXPECT_TRUE(doc.AppendElementsFrom("a", doc.GetMember("", "a")));
  EXPECT_EQ(doc.ToJsonText("a"), "[[1,2],[1,2]]");
  EXPECT_TRUE(doc.AddMemberFrom("o", "self", doc));
  EXPECT_EQ(doc.ToJsonText("o.self.a"), "[[1,2],[1,2]]");
  // Copying o's members into o replaces each key in place, leaving the single key self.
  EXPECT_TRUE(doc.CopyMembersFrom("o", doc.GetMember("", "o")));
  EXPECT_EQ(KeysOf(doc, "o"), "self,");
  // A number has no members to copy.
  EXPECT_FALSE(doc.CopyMembersFrom("o", doc.GetMember("", "n")));
  EXPECT_FALSE(doc.AppendFrom("x", JsonValue()));
}

TEST(JsonDocument, CloneAndNewNodeAreDetached) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"a\":{\"b\":7}}"));
  JsonValue copy = doc.Clone("a");
  // The clone is not part of the tree, so clearing the document leaves it usable.
  doc.Clear();
  ASSERT_TRUE(copy.IsValid());  // lives on beyond the document
  EXPECT_EQ(copy.GetInt("b"), 7);
  EXPECT_FALSE(copy.GetParent().IsValid());
  EXPECT_EQ(copy.GetKey(), "");
  JsonValue fresh(JsonValue::NewNode(JsonType::Boolean));
  // A new Boolean node starts false.
  EXPECT_EQ(fresh.GetText(), "false");
}

TEST(JsonDocument, Sorting) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"b\":1,\"a\":2,\"C\":3,\"c\":4}"));
  EXPECT_TRUE(doc.SortMembers());
  // Ascending order sets c and C together after b.
  EXPECT_EQ(KeysOf(doc), "a,b,c,C,");
  EXPECT_TRUE(doc.SortMembers("", true));
  EXPECT_EQ(KeysOf(doc), "C,c,b,a,");
  EXPECT_TRUE(doc.SortMembers("", false, true));
  EXPECT_EQ(KeysOf(doc).substr(0, 4), "a,b,");
  // b is a number, not an object.
  EXPECT_FALSE(doc.SortMembers("b"));

  JsonDocument list;
  ASSERT_TRUE(list.Load("[5,3,9,1,7,3,0,8,2,6,4]"));
  // The user value -1 flips each comparison, giving descending order.
  list.Sort("", [](JsonValue a, JsonValue b, intptr_t user) -> int32_t {
    return static_cast<int32_t>((a.GetInt64() - b.GetInt64()) * user);
  }, -1);
  EXPECT_EQ(list.ToJsonText(), "[9,8,7,6,5,4,3,3,2,1,0]");
  // Already sorted input of many entries does not recurse deeply.
  JsonDocument many;
  ASSERT_TRUE(many.Load("[]"));
  // The values are i/2, so equal pairs arrive already in order; the last index gives 99999/2 =
  // 49999.
  for (int i = 0; i < 100000; ++i) many.AppendNew("", JsonType::Integer).SetInt64("", i / 2);
  many.Sort("", [](JsonValue a, JsonValue b, intptr_t) -> int32_t {
    return static_cast<int32_t>(a.GetInt64() - b.GetInt64());
  }, 0);
  EXPECT_EQ(many.GetInt("[0]"), 0);
  EXPECT_EQ(many.GetInt("[99999]"), 49999);
}

TEST(JsonDocument, MergeText) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"a\":{\"y\":0}}"));
  EXPECT_FALSE(doc.MergeText("", "{\"a\":{\"x\":1},\"b\":2}"));
  // A refused merge leaves the tree as it was.
  EXPECT_EQ(doc.ToJsonText(), "{\"a\":{\"y\":0}}");
  EXPECT_TRUE(doc.MergeText("", "{\"a\":{\"x\":1},\"b\":2}", 1, true));
  // With these arguments the members of a are merged, so x is added after y.
  EXPECT_EQ(doc.ToJsonText(), "{\"a\":{\"y\":0,\"x\":1},\"b\":2}");
  EXPECT_FALSE(doc.MergeText("a", "{}"));
  EXPECT_TRUE(doc.MergeText("fresh", "{}"));
  EXPECT_EQ(doc.ToJsonText("fresh"), "{}");
  EXPECT_TRUE(doc.MergeText("", "{\"b\":[1,2]}"));  // arrays are replaced whole
  EXPECT_EQ(doc.ToJsonText("b"), "[1,2]");
  EXPECT_FALSE(doc.MergeText("", "{\"b\":"));
  // Text that fails to parse leaves b as it was.
  EXPECT_EQ(doc.ToJsonText("b"), "[1,2]");
}

TEST(JsonDocument, LoadParseAndParseInto) {
  JsonDocument doc;
  EXPECT_TRUE(doc.Load("{\"a\":1}"));
  // Parse replaces the whole tree.
  EXPECT_TRUE(doc.Parse("{\"b\":2}"));
  EXPECT_EQ(doc.ToJsonText(), "{\"b\":2}");
  EXPECT_TRUE(doc.ParseInto("c", "[1,{\"d\":true}]"));
  EXPECT_FALSE(doc.ParseIntoW(u"e", u"{\"x\":"));
  // After its failed parse, e is left as an empty object.
  EXPECT_EQ(doc.ToJsonText(), "{\"b\":2,\"c\":[1,{\"d\":true}],\"e\":{}}");
  // A text taken from the tree itself reads back into the same tree.
  doc.SetTextW(u"src", u"{\"z\":9}");
  JsonValue src = doc.GetMember("", "src");
  // The view points into the string node that the parse replaces.
  EXPECT_TRUE(doc.ParseIntoW(u"src", std::u16string_view(src.GetNode()->value.text,
                                                          src.GetNode()->textLength)));
  EXPECT_EQ(doc.ToJsonText("src"), "{\"z\":9}");
  doc.Clear();
  // Parse also works after Clear, when there is no tree.
  EXPECT_TRUE(doc.Parse("[1]"));
  EXPECT_EQ(doc.ToJsonText(), "[1]");
  EXPECT_TRUE(doc.LoadW(u"{\"\u4E2D\":\"\u6587\"}"));
  EXPECT_EQ(doc.GetTextW(u"\u4E2D"), u"\u6587");
  EXPECT_EQ(doc.GetText("\xD6\xD0"), "\xCE\xC4");
}

TEST(JsonDocument, SetNodeOnDocumentNeverFreesForeignTrees) {
  JsonDocument owner;
  ASSERT_TRUE(owner.Load("{\"k\":[1,2,3]}"));
  {
    JsonDocument borrower;
    ASSERT_TRUE(borrower.Load("{}"));
    // The borrower only points at owner's array; leaving the scope must not free it.
    borrower.SetNode(owner.GetMember("", "k").GetNode());
    EXPECT_EQ(borrower.GetCount(), 3);
  }
  EXPECT_EQ(owner.ToJsonText(), "{\"k\":[1,2,3]}");
}

}  // namespace
}  // namespace lumo
