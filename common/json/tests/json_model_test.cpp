/*
 * Checks the model below JsonDocument: how paths split into key and index segments, how member
 * tables keep their order and grow, how lists grow, the key hash, and how the find walk and the
 * create walk treat indexes, missing members and scalars in the way.
 */
#include <gtest/gtest.h>

#include "common/json/json_document.h"

namespace lumo {
namespace {

// Each path byte becomes one UTF-16 unit, which holds for the ASCII paths used here.
std::vector<std::u16string> Keys(const JsonValue& value, std::string_view path = "") {
  std::vector<std::u16string> keys;
  value.GetKeysW(std::u16string(path.begin(), path.end()), keys);
  return keys;
}

// An empty "[]" gives index -1, and non-digits give 0. Large indexes saturate at 2147483647. A
// backslash escapes only "." and another backslash, so any other is kept, a trailing one included.
// Empty segments between dots are dropped.
TEST(JsonPath, Segments) {
  struct Case {
    std::u16string path;
    std::vector<std::pair<bool, std::u16string>> segments;  // (is index, key or index digits)
  } cases[] = {
      {u"", {}},
      {u"a.b[2].c", {{false, u"a"}, {false, u"b"}, {true, u"2"}, {false, u"c"}}},
      {u"[0]", {{true, u"0"}}},
      {u"list[]", {{false, u"list"}, {true, u"-1"}}},
      {u"a\\.b", {{false, u"a.b"}}},
      {u"x\\\\", {{false, u"x\\"}}},
      {u"a\\x", {{false, u"a\\x"}}},
      {u"a..b", {{false, u"a"}, {false, u"b"}}},
      {u".a", {{false, u"a"}}},
      {u"a.", {{false, u"a"}}},
      {u"[x]", {{true, u"0"}}},
      {u"[-3]", {{true, u"-3"}}},
      {u"ab]c", {{false, u"c"}}},  // "]" before any "[" drops what came before it
      {u"[99999999999]", {{true, u"2147483647"}}},
      {u"a\\", {{false, u"a\\"}}},
  };
  for (const auto& c : cases) {
    auto segments = ParseJsonPath(c.path);
    ASSERT_EQ(segments.size(), c.segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
      EXPECT_EQ(segments[i].isIndex, c.segments[i].first);
      if (segments[i].isIndex) {
        // An index is compared through its decimal text.
        auto digits = IntegerTextForm(segments[i].index);
        EXPECT_EQ(digits, c.segments[i].second);
      } else {
        EXPECT_EQ(segments[i].key, c.segments[i].second);
      }
    }
  }
}

TEST(JsonModel, MemberReplaceKeepsPosition) {
  JsonDocument doc;
  doc.Load();
  doc.SetInt("a", 1);
  doc.SetInt("b", 2);
  doc.SetInt("a", 3);
  EXPECT_EQ(Keys(doc), (std::vector<std::u16string>{u"a", u"b"}));
  EXPECT_EQ(doc.GetInt("a"), 3);
}

// Eight members fit 11 buckets with a threshold of 8; the ninth grows the table to 23 buckets and
// a threshold of 17. Both thresholds equal bucketCount*3/4 rounded down.
TEST(JsonModel, TableGrowsAfterEighthMember) {
  JsonDocument doc;
  doc.Load();
  const char* names[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"};
  for (int i = 0; i < 8; ++i) doc.SetInt(names[i], i);
  EXPECT_EQ(doc.GetNode()->value.table->bucketCount, 11);
  EXPECT_EQ(doc.GetNode()->value.table->growThreshold, 8);
  doc.SetInt(names[8], 8);
  EXPECT_EQ(doc.GetNode()->value.table->bucketCount, 23);
  EXPECT_EQ(doc.GetNode()->value.table->growThreshold, 17);
  auto keys = Keys(doc);
  ASSERT_EQ(keys.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(keys[i], std::u16string(u"k") + char16_t(u'0' + i));
    EXPECT_EQ(doc.GetInt(names[i]), i);
  }
}

TEST(JsonModel, MembersFoundAtEverySize) {
  // Small tables are searched in member order, larger ones through buckets; lookups, replacing
  // and removing must agree at every size and across the change.
  for (int count = 1; count <= 20; ++count) {
    JsonDocument doc;
    doc.Load();
    for (int i = 0; i < count; ++i) doc.SetInt("k" + std::to_string(i), i);
    // Replacing k0 keeps it as the first key, as checked below.
    doc.SetInt("k0", 100);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(doc.GetInt("k" + std::to_string(i)), i == 0 ? 100 : i) << count;
    }
    EXPECT_EQ(Keys(doc).front(), u"k0");
    EXPECT_FALSE(doc.Exists("k" + std::to_string(count)));
    EXPECT_TRUE(doc.RemoveMember("", "k" + std::to_string(count / 2)));
    EXPECT_FALSE(doc.Exists("k" + std::to_string(count / 2)));
    EXPECT_FALSE(doc.RemoveMember("", "k" + std::to_string(count / 2)));
    EXPECT_EQ(doc.GetCount(), count - 1);
    for (int i = 0; i < count; ++i) {
      if (i == count / 2) continue;
      EXPECT_TRUE(doc.Exists("k" + std::to_string(i))) << count << " " << i;
    }
    doc.SetInt("k" + std::to_string(count / 2), -1);
    // A removed key set again is appended at the end.
    EXPECT_EQ(Keys(doc).back(), u"k" + IntegerTextForm(count / 2));
    EXPECT_EQ(doc.GetInt("k" + std::to_string(count / 2)), -1);
  }
}

TEST(JsonModel, ListGrowth) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("[]"));
  for (int i = 0; i < 18; ++i) doc.AppendNew("", JsonType::Null);
  // Each growth gives 2n+1 slots, and the eighteenth element is past 17.
  EXPECT_EQ(doc.GetNode()->value.list->capacity, 35);  // 8, 17, 35
}

TEST(JsonModel, KeyHashOverUtf16BytesFromTheEnd) {
  EXPECT_EQ(JsonKeyHash(u""), 0);
  EXPECT_EQ(JsonKeyHash(u"a"), 0x61);  // bytes 61 00, taken from the last: 0*31+0x61
  EXPECT_EQ(JsonKeyHash(u"ab"), 0x62 * 31 * 31 + 0x61);  // bytes 00 62 00 61 in that order
}

TEST(JsonModel, FindWalk) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Load("{\"x\":1,\"y\":2,\"z\":3,\"a\":{\"b\":[10,20]}}"));
  // On an object an index selects a member by position, so [1] is y.
  EXPECT_EQ(doc.GetInt("[1]"), 2);
  EXPECT_FALSE(doc.Exists("[4]"));
  EXPECT_EQ(doc.GetInt("a.b[1]"), 20);
  EXPECT_FALSE(doc.Exists("a.b[2]"));
  // The find walk accepts no negative index, and "x.y" cannot descend into a number.
  EXPECT_FALSE(doc.Exists("a.b[-1]"));
  EXPECT_FALSE(doc.Exists("x.y"));
  EXPECT_FALSE(doc.Exists(""));
}

TEST(JsonModel, CreateWalk) {
  struct Case {
    std::string start, path, after;
  } cases[] = {
      {"{}", "a[2]", "{\"a\":[null,null,null]}"},
      {"{\"a\":[1]}", "a[]", "{\"a\":[1,null]}"},
      {"{\"o\":{\"x\":1,\"y\":2,\"z\":3}}", "o[]", "{\"o\":[null,null,null,null]}"},
      {"{}", "a.b.c", "{\"a\":{\"b\":{\"c\":null}}}"},
      {"{}", "list[]", "{\"list\":[null]}"},
      {"{\"x\":1}", "[1]", "[null,null]"},
      {"{\"a\":5}", "a.b", "{\"a\":{\"b\":null}}"},
      {"{}", "a\\.b", "{\"a.b\":null}"},
  };
  for (const auto& c : cases) {
    JsonDocument doc;
    ASSERT_TRUE(doc.Load(c.start));
    JsonValue made = doc.Locate(c.path);
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(made.GetType(), JsonType::Null);
    EXPECT_EQ(doc.ToJsonText(), c.after) << c.path;
  }
}

TEST(JsonModel, HandlesAndEmptyDocument) {
  JsonValue empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.GetType(), JsonType::None);
  // An invalid handle refuses every setter.
  EXPECT_FALSE(empty.SetText("a", "x"));
  JsonDocument doc;  // no tree before Load
  // Before Load there is no tree, so the setter fails and the text is empty.
  EXPECT_FALSE(doc.SetInt("a", 1));
  EXPECT_EQ(doc.ToJsonText(), "");
  EXPECT_EQ(doc.GetCount(), 0);
  ASSERT_TRUE(doc.Load("{\"a\":1}"));
  doc.Clear();
  EXPECT_FALSE(doc.IsValid());
  EXPECT_FALSE(doc.Exists("a"));
}

}  // namespace
}  // namespace lumo
