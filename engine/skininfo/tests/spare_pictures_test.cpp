/*
 * Checks SparePictures, which keeps large buffers handed to Give and reuses their memory in Take.
 * Take reuses a kept buffer only when the size asked fits it without too much waste, and returns
 * it zero-filled at that size. Otherwise Take returns new memory and keeps the buffer. The store
 * holds at most kMostBuffers buffers and kMostBytes bytes, and the newest come out first.
 */
#include "engine/skininfo/spare_pictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumo::engine {
namespace {

// Being above kSmallest, a buffer of this size is kept by Give.
constexpr size_t kLarge = SparePictures::kSmallest + 1000;

TEST(SparePictures, ALargePictureLetGoGivesItsMemoryToTheNextOfAboutItsSize) {
  SparePictures spare;
  std::vector<uint8_t> picture(kLarge, 0x5A);
  const uint8_t* memory = picture.data();
  spare.Give(std::move(picture));
  std::vector<uint8_t> next = spare.Take(kLarge - 100);
  EXPECT_EQ(next.data(), memory) << "the same memory";
  EXPECT_EQ(next, std::vector<uint8_t>(kLarge - 100, 0)) << "zero-filled, of the size asked";
  EXPECT_EQ(spare.kept(), 0u);
}

TEST(SparePictures, MemoryThatDoesNotFitIsLeftKept) {
  SparePictures spare;
  spare.Give(std::vector<uint8_t>(kLarge));
  const struct {
    const char* what;
    size_t size;
  } cases[] = {{"larger than the memory", kLarge + 1},
               {"a quarter of it would lie waste", kLarge / 2},
               {"a small picture", 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(spare.Take(c.size).size(), c.size) << c.what;
    EXPECT_EQ(spare.kept(), 1u) << c.what;
  }
  spare.Give(std::vector<uint8_t>(1000));
  EXPECT_EQ(spare.kept(), 1u) << "small pictures are not kept";
}

TEST(SparePictures, TheLatestAreKeptWithinTheLimits) {
  SparePictures spare;
  std::vector<const uint8_t*> given;
  for (size_t i = 0; i < SparePictures::kMostBuffers + 2; ++i) {
    std::vector<uint8_t> picture(kLarge + i);
    given.push_back(picture.data());
    spare.Give(std::move(picture));
  }
  EXPECT_EQ(spare.kept(), SparePictures::kMostBuffers);
  EXPECT_EQ(spare.Take(kLarge).data(), given.back()) << "the latest that fits comes first";
  SparePictures by_bytes;
  // Three buffers of half kMostBytes each are given; the third would pass the byte limit, so two
  // are kept.
  for (int i = 0; i < 3; ++i) by_bytes.Give(std::vector<uint8_t>(SparePictures::kMostBytes / 2));
  EXPECT_EQ(by_bytes.kept(), 2u);
}

}  // namespace
}  // namespace lumo::engine
