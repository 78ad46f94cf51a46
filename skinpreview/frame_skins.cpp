/*
 * Builds the gallery frame's two window skins at compile time from one packer that differs only in
 * face colour. On first use it also builds the light frame's title-button data, where each of
 * three buttons carries the same empty picture-button skin. The packer writes a signature, the
 * header's offsets and counts, the UTF-16LE texts, the parameters and the element records in that
 * order. A size check inside the constexpr packer stops the build if those parts do not add up to
 * kFrameSkinSize.
 */
#include "skinpreview/frame_skins.h"

#include <string_view>
#include <vector>

#include "engine/abi/control_kinds.h"

namespace lumo::skinpreview {
namespace {

// Packed skin of version 16: 56-byte header, name and author (UTF-16LE with terminator), the
// extra parameters, then 36-byte element records (fields 0 to 8); no picture section.
constexpr std::u16string_view kName = u"lumo默认窗口皮肤";
constexpr std::u16string_view kAuthor = u"1";
constexpr std::array<int32_t, 26> kParams{2, 32, 2, 2, 2, 32, 2, 2, 0, 0, 0, 0, 5, 32, 24, 4, 4, 30,
                                          0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kVersion = 16;
constexpr int32_t kAccent = static_cast<int32_t>(0xFFD44027);
// Field 0 of a drawn element is its negated material kind: one filled shape, three empty ones.
constexpr int32_t kShapeElement = -2;
constexpr int32_t kEmptyElement = -1;

constexpr FrameSkinBytes PackFrameSkin(uint32_t face) {
  FrameSkinBytes out{};
  size_t at = 0;
  // Writes 32 bits low byte first. For example, 16 becomes 10 00 00 00 and -1 becomes FF FF FF FF.
  auto put = [&](int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out[at++] = static_cast<uint8_t>(bits >> shift);
  };
  // Each UTF-16 unit goes low byte first. The terminator's two bytes are skipped, not written,
  // because out starts zero-filled.
  auto put_text = [&](std::u16string_view text) {
    for (char16_t c : text) {
      out[at++] = static_cast<uint8_t>(c & 0xFF);
      out[at++] = static_cast<uint8_t>(c >> 8);
    }
    at += 2;  // terminator
  };
  const auto c = static_cast<int32_t>(face);
  // Only the first element draws: a filled shape with the face colour in several fields and the
  // accent in one. The other three hold kEmptyElement followed by zeros, since missing array
  // members are zero.
  const std::array<std::array<int32_t, 9>, 4> elements{{{kShapeElement, 0, 1, 0, c, c, 0, kAccent, c},
                                                        {kEmptyElement},
                                                        {kEmptyElement},
                                                        {kEmptyElement}}};
  // Worked offsets: the name has 10 units, giving (10+1)*2 = 22, and the author gives 4. So
  // params_at is 56+22+4 = 82, elements_at is 82+26*4 = 186, and pictures_at is 186+4*36 = 330,
  // which equals kFrameSkinSize.
  const auto name_size = static_cast<int32_t>((kName.size() + 1) * 2);
  const auto author_size = static_cast<int32_t>((kAuthor.size() + 1) * 2);
  const int32_t params_at = 56 + name_size + author_size;
  const int32_t elements_at = params_at + static_cast<int32_t>(kParams.size()) * 4;
  const int32_t pictures_at = elements_at + static_cast<int32_t>(elements.size()) * 36;
  // The 12-byte signature and the eleven 4-byte values after it make up the 56-byte header.
  for (char b : std::string_view("\xFF\xD8\xFF\xE1\0Lu_mo++", 12)) out[at++] = static_cast<uint8_t>(b);
  put(kVersion);
  put(pictures_at);  // total length: nothing follows the records
  put(engine::kKindWindow);
  put(0);
  put(pictures_at);
  put(static_cast<int32_t>(elements.size()));
  put(elements_at);
  put(static_cast<int32_t>(kParams.size()));
  put(params_at);
  put(name_size);
  put(author_size);
  put_text(kName);
  put_text(kAuthor);
  for (int32_t p : kParams) put(p);
  for (const auto& fields : elements) {
    for (int32_t f : fields) put(f);
  }
  // If evaluation reaches this throw during constant evaluation, the constexpr initialisers below
  // become ill-formed.
  if (at != out.size()) throw "the frame skin's sections do not fill its bytes";  // fails the build
  return out;
}

// A picture-button skin (kind 1700) of version 16 with empty name and author, no parameters and
// four empty elements: it draws nothing.
std::vector<uint8_t> EmptyButtonSkin() {
  std::vector<uint8_t> out;
  auto put = [&](int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
  };
  constexpr int32_t kElements = 4;
  constexpr int32_t kTextSize = 2;  // a terminator alone
  // Worked offsets: kParamsAt is 56+2+2 = 60 and kEnd is 60+4*36 = 204. With no parameters, the
  // parameters and the element records both start at 60.
  constexpr int32_t kParamsAt = 56 + 2 * kTextSize;
  constexpr int32_t kEnd = kParamsAt + kElements * 36;
  for (char b : std::string_view("\xFF\xD8\xFF\xE1\0Lu_mo++", 12)) out.push_back(static_cast<uint8_t>(b));
  for (int32_t value : {kVersion, kEnd, engine::kKindImageButton, 0, kEnd, kElements, kParamsAt, 0, kParamsAt,
                        kTextSize, kTextSize})
    put(value);
  // Writes the two empty texts, each a zero terminator pair.
  out.insert(out.end(), 2 * kTextSize, 0);
  for (int32_t element = 0; element < kElements; ++element) {
    put(kEmptyElement);
    for (int field = 1; field < 9; ++field) put(0);
  }
  return out;
}

std::vector<uint8_t> PackLightFrameButtons() {
  std::vector<uint8_t> out;
  auto put = [&](int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
  };
  const std::vector<uint8_t> skin = EmptyButtonSkin();
  constexpr std::array<int32_t, 3> kTypes{-1, -2, -3};  // close, maximise, minimise
  // The list starts with a leading 1 and the count. Each button then has its skin length, the
  // 204-byte skin, its type, a number and three flag bytes, which is 219 bytes, so the total is
  // 8+3*219 = 665.
  put(1);
  put(static_cast<int32_t>(kTypes.size()));
  for (int32_t type : kTypes) {
    put(static_cast<int32_t>(skin.size()));
    out.insert(out.end(), skin.begin(), skin.end());
    put(type);
    put(0);            // extra number
    out.push_back(1);  // visible
    out.push_back(0);  // disabled
    out.push_back(0);  // selected
  }
  return out;
}

}  // namespace

// These are constexpr so the size check runs during the build. The const copies below define the
// extern names declared in the header.
constexpr FrameSkinBytes kLightFrameSkinValue = PackFrameSkin(0xFFF5F5F5);
constexpr FrameSkinBytes kDarkFrameSkinValue = PackFrameSkin(0xFF2E2A2A);
const FrameSkinBytes kLightFrameSkin = kLightFrameSkinValue;
const FrameSkinBytes kDarkFrameSkin = kDarkFrameSkinValue;

std::span<const uint8_t> LightFrameButtons() {
  // Built once on the first call. The returned span stays valid because the static vector lives
  // until the program ends.
  static const std::vector<uint8_t> buttons = PackLightFrameButtons();
  return buttons;
}

}  // namespace lumo::skinpreview
