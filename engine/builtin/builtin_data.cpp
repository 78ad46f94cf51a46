#include "engine/builtin/builtin_data.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>

#include "common/bytes/byte_writer.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::builtin {

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    uint8_t c = static_cast<uint8_t>(text[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; extra = 1; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; extra = 2; }
    else { cp = c & 0x07; extra = 3; }
    ++i;
    for (int e = 0; e < extra && i < text.size(); ++e, ++i) cp = (cp << 6) | (text[i] & 0x3F);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t c = argb[static_cast<size_t>(y) * width + x];
      row[x * 4 + 0] = (c >> 16) & 0xFF;
      row[x * 4 + 1] = (c >> 8) & 0xFF;
      row[x * 4 + 2] = c & 0xFF;
      row[x * 4 + 3] = c >> 24;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool PadPng(std::vector<uint8_t>& png, size_t size) {
  if (png.size() == size) return true;
  // A chunk costs 12 bytes (length, type, CRC) around its data; it goes right before IEND.
  if (png.size() > size || size - png.size() < 12 || png.size() < 12) return false;
  size_t data_length = size - png.size() - 12;
  std::vector<uint8_t> chunk;
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<uint8_t>(data_length >> (8 * i)));
  const char type[4] = {'l', 'p', 'A', 'd'};  // ancillary, private, safe to copy
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data_length, 0);
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 4; i < chunk.size(); ++i) {
    c ^= chunk[i];
    for (int b = 0; b < 8; ++b) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  c ^= 0xFFFFFFFFu;
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<uint8_t>(c >> (8 * i)));
  png.insert(png.end() - 12, chunk.begin(), chunk.end());
  return true;
}

std::vector<uint8_t> EncodeCursorFile(int width, int height, const std::vector<uint32_t>& argb, int hot_x,
                                      int hot_y) {
  if (width < 1 || height < 1 || width > 256 || height > 256 || argb.size() != static_cast<size_t>(width) * height)
    return {};
  // The image: a 32-bit DIB of twice the height (colour rows, then the AND mask), bottom row first.
  const size_t mask_row = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t image_size = 40 + static_cast<size_t>(width) * height * 4 + mask_row * height;
  ByteWriter w(22 + image_size);
  w.WriteUint16(0);  // reserved
  w.WriteUint16(2);  // a cursor
  w.WriteUint16(1);  // one image
  w.WriteUint8(static_cast<uint8_t>(width & 0xFF));  // 256 is written 0
  w.WriteUint8(static_cast<uint8_t>(height & 0xFF));
  w.WriteUint8(0);
  w.WriteUint8(0);
  w.WriteUint16(static_cast<uint16_t>(hot_x));
  w.WriteUint16(static_cast<uint16_t>(hot_y));
  w.WriteUint32(static_cast<uint32_t>(image_size));
  w.WriteUint32(22);
  w.WriteUint32(40);
  w.WriteInt32(width);
  w.WriteInt32(2 * height);
  w.WriteUint16(1);   // planes
  w.WriteUint16(32);  // bits per pixel
  w.WriteUint32(0);   // no compression
  w.WriteUint32(static_cast<uint32_t>(image_size - 40));
  w.WriteZeros(16);   // resolution and palette counts
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) w.WriteUint32(argb[static_cast<size_t>(y) * width + x]);  // B G R A in memory
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(mask_row, 0);
    for (int x = 0; x < width; ++x)
      if ((argb[static_cast<size_t>(y) * width + x] >> 24) == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    w.WriteBytes(row);
  }
  return w.Take();
}

namespace {

// ---- pictures ----
struct Canvas {
  int w, h;
  std::vector<float> r, g, b, a;  // straight colour, coverage-weighted while drawing
  Canvas(int width, int height)
      : w(width), h(height), r(width * height), g(width * height), b(width * height), a(width * height) {}
  // Source-over with straight alpha.
  void Blend(int x, int y, uint32_t argb, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0) return;
    size_t i = static_cast<size_t>(y) * w + x;
    float sa = ((argb >> 24) / 255.0f) * std::min(coverage, 1.0f);
    float sr = ((argb >> 16) & 0xFF) / 255.0f, sg = ((argb >> 8) & 0xFF) / 255.0f, sb = (argb & 0xFF) / 255.0f;
    float da = a[i];
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    r[i] = (sr * sa + r[i] * da * (1 - sa)) / oa;
    g[i] = (sg * sa + g[i] * da * (1 - sa)) / oa;
    b[i] = (sb * sa + b[i] * da * (1 - sa)) / oa;
    a[i] = oa;
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.size(); ++i) {
      auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      out[i] = (q(a[i]) << 24) | (q(r[i]) << 16) | (q(g[i]) << 8) | q(b[i]);
    }
    return out;
  }
};

// Signed distance from (px, py) to a rounded rectangle [0,w]x[0,h] with corner radius rad.
float RoundedDistance(float px, float py, float w, float h, float rad) {
  float cx = w / 2, cy = h / 2;
  float qx = std::fabs(px - cx) - (cx - rad), qy = std::fabs(py - cy) - (cy - rad);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
}

uint32_t Mix(uint32_t c1, uint32_t c2, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    float v1 = (c1 >> shift) & 0xFF, v2 = (c2 >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(v1 + (v2 - v1) * t)) << shift;
  }
  return out;
}

// Distance from a point to a segment, for glyph strokes.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy + 1e-6f), 0.0f, 1.0f);
  float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

struct Box {
  int w = 16, h = 16, radius = 3;
  uint32_t top = 0, bottom = 0, border = 0;
  std::string glyph = "none";
  uint32_t glyph_colour = 0xFF404040;
};

std::vector<uint8_t> DrawBox(const Box& box) {
  Canvas canvas(box.w, box.h);
  const int ss = 4;  // supersampling per axis
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) {
      float fill = 0, edge = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          float d = RoundedDistance(px, py, box.w, box.h, static_cast<float>(box.radius));
          if (d <= 0) {
            if (d > -1 && (box.border >> 24)) edge += 1; else fill += 1;
          }
        }
      float t = box.h > 1 ? static_cast<float>(y) / (box.h - 1) : 0;
      canvas.Blend(x, y, Mix(box.top, box.bottom, t), fill / (ss * ss));
      canvas.Blend(x, y, box.border, edge / (ss * ss));
    }
  }
  // Glyphs are strokes of about 1.5 pixels, scaled to the box's shorter side.
  float s = static_cast<float>(std::min(box.w, box.h));
  float cx = box.w / 2.0f, cy = box.h / 2.0f, u = s * 0.18f;
  std::vector<std::array<float, 4>> strokes;
  if (box.glyph == "up") strokes = {{cx - u, cy + u / 2, cx, cy - u / 2}, {cx, cy - u / 2, cx + u, cy + u / 2}};
  else if (box.glyph == "down") strokes = {{cx - u, cy - u / 2, cx, cy + u / 2}, {cx, cy + u / 2, cx + u, cy - u / 2}};
  else if (box.glyph == "left") strokes = {{cx + u / 2, cy - u, cx - u / 2, cy}, {cx - u / 2, cy, cx + u / 2, cy + u}};
  else if (box.glyph == "right") strokes = {{cx - u / 2, cy - u, cx + u / 2, cy}, {cx + u / 2, cy, cx - u / 2, cy + u}};
  else if (box.glyph == "check") strokes = {{cx - u * 1.2f, cy, cx - u * 0.3f, cy + u}, {cx - u * 0.3f, cy + u, cx + u * 1.3f, cy - u}};
  else if (box.glyph == "cross") strokes = {{cx - u, cy - u, cx + u, cy + u}, {cx - u, cy + u, cx + u, cy - u}};
  else if (box.glyph == "min") strokes = {{cx - u, cy + u / 2, cx + u, cy + u / 2}};
  else if (box.glyph == "max") strokes = {{cx - u, cy - u, cx + u, cy - u}, {cx + u, cy - u, cx + u, cy + u},
                                          {cx + u, cy + u, cx - u, cy + u}, {cx - u, cy + u, cx - u, cy - u}};
  float width = std::max(1.0f, s / 14.0f);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      float cover = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          bool in = false;
          for (auto& st : strokes) in = in || SegmentDistance(px, py, st[0], st[1], st[2], st[3]) <= width / 2 + 0.25f;
          if (box.glyph == "dot") in = std::hypot(px - cx, py - cy) <= u;
          // A slide button's knob: a disc filling the height, at the left (off) or right (on) end.
          if (box.glyph == "knobleft" || box.glyph == "knobright") {
            const float r = box.h / 2.0f - 2, kx = box.glyph == "knobleft" ? box.h / 2.0f : box.w - box.h / 2.0f;
            in = std::hypot(px - kx, py - cy) <= r;
          }
          if (in) cover += 1;
        }
      canvas.Blend(x, y, box.glyph_colour, cover / (ss * ss));
    }
  return EncodePng(box.w, box.h, canvas.Pixels());
}

// The logo: a blue rounded square with a white "L" and a small accent dot.
std::vector<uint8_t> DrawLogo() {
  Box box{20, 20, 5, 0xFF3D8BFD, 0xFF1F5FD1, 0xFF1A4FB0, "none", 0};
  std::vector<uint8_t> base = DrawBox(box);
  Canvas canvas(20, 20);
  const int ss = 4;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      float fill = 0, edge = 0, mark = 0, dot = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          float d = RoundedDistance(px, py, 20, 20, 5);
          if (d <= 0) (d > -1 ? edge : fill) += 1;
          if (SegmentDistance(px, py, 7, 5, 7, 14.5f) <= 1.3f || SegmentDistance(px, py, 7, 14.5f, 14, 14.5f) <= 1.3f)
            mark += 1;
          if (std::hypot(px - 14, py - 6.5f) <= 1.8f) dot += 1;
        }
      canvas.Blend(x, y, Mix(0xFF3D8BFD, 0xFF1F5FD1, y / 19.0f), fill / 16);
      canvas.Blend(x, y, 0xFF1A4FB0, edge / 16);
      canvas.Blend(x, y, 0xFFFFFFFF, mark / 16);
      canvas.Blend(x, y, 0xFFFFC83D, dot / 16);
    }
  return EncodePng(20, 20, canvas.Pixels());
}

// ---- description parsing ----
struct Skin {
  int kind = 0, version = 18, size = 0;
  std::u16string name, author;
  std::vector<int32_t> params;
  std::vector<engine::ElementFields> elements;
  std::vector<std::vector<uint8_t>> pictures;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool ParseInt(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    if (text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos &&
        text.find_first_of("abcdefABCDEF") != std::string::npos) {
      value = static_cast<int64_t>(std::stoull(text, &used, 16));
    } else if (text.rfind("0x", 0) == 0 || text.rfind("#", 0) == 0) {
      std::string digits = text.substr(text[0] == '#' ? 1 : 2);
      value = static_cast<int64_t>(std::stoull(digits, &used, 16));
      used += text.size() - digits.size();
    } else {
      value = std::stoll(text, &used, 0);
    }
    return used == text.size();
  } catch (...) {
    return false;
  }
}

int32_t ToInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Colours are written as 8 hex digits (AARRGGBB): always hex, even when all digits are numerals.
bool ParseColour(const std::string& text, int32_t& value) {
  if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    int64_t v;
    if (!ParseInt(text, v)) return false;
    value = ToInt32(v);
    return true;
  }
  value = ToInt32(static_cast<int64_t>(std::stoull(text, nullptr, 16)));
  return true;
}

std::string RestOfLine(const std::string& line, const std::string& keyword) {
  size_t at = line.find(keyword);
  std::string rest = line.substr(at + keyword.size());
  size_t begin = rest.find_first_not_of(" \t");
  size_t end = rest.find_last_not_of(" \t\r");
  return begin == std::string::npos ? std::string() : rest.substr(begin, end - begin + 1);
}

// An engine text: UTF-16LE with its terminator.
std::vector<uint8_t> EngineText(const std::u16string& text) {
  ByteWriter w(text.size() * 2 + 2);
  for (char16_t c : text) w.WriteUint16(c);
  w.WriteUint16(0);
  return w.Take();
}

// Packs with the engine's own skin writer, in the skin's version; empty when it cannot.
std::vector<uint8_t> PackSkin(const Skin& skin) {
  engine::SkinContent content;
  content.kind = skin.kind;
  content.name = EngineText(skin.name);
  content.author = EngineText(skin.author);
  content.params = skin.params;
  content.elements = skin.elements;
  content.pictures = skin.pictures;
  std::vector<uint8_t> bytes;
  engine::EncodePackedSkin(content, bytes, skin.version);
  return bytes;
}

// A member of a packed record (PackedStruct): an int32, an empty member, or a nested record,
// with an optional name (engine text: UTF-16LE with its terminator).
struct PackedNode {
  int32_t kind = engine::kEmptyMember;  // or kIntMember, kStructMember
  int32_t value = 0;
  std::vector<PackedNode> members;
  std::u16string name;
  static PackedNode Empty() { return PackedNode{}; }
  static PackedNode Int(int32_t v) { return PackedNode{engine::kIntMember, v, {}, {}}; }
  static PackedNode Record(std::vector<PackedNode> m, std::u16string name = {}) {
    return PackedNode{engine::kStructMember, 0, std::move(m), std::move(name)};
  }
};

std::vector<PackedNode> IntMembers(const std::vector<int32_t>& values) {
  std::vector<PackedNode> out;
  for (int32_t v : values) out.push_back(PackedNode::Int(v));
  return out;
}

// Gives `record` the members, as engine record nodes.
bool AddMembers(engine::RecordNode& record, const std::vector<PackedNode>& members) {
  for (const PackedNode& m : members) {
    engine::RecordNode* member = engine::AppendMember(record);
    if (!member) return false;
    member->kind = m.kind;
    if (!m.name.empty()) {
      std::vector<uint8_t> name = EngineText(m.name);
      member->name = engine::NewCountedBlock(name.data(), name.size());
    }
    if (m.kind == engine::kStructMember) {
      if (!AddMembers(*member, m.members)) return false;
    } else {
      member->bits = static_cast<uint32_t>(m.value);
    }
  }
  return true;
}

// Packs a record of these members with the engine's own record writer; empty when it cannot.
std::vector<uint8_t> PackRecord(const std::vector<PackedNode>& members) {
  engine::RecordNodePtr root = engine::NewRecordNode();
  engine::MakeEmptyRecord(*root);
  std::vector<uint8_t> out;
  if (AddMembers(*root, members)) {
    uint8_t* block = engine::PackRecordNode(*root);
    auto data = engine::BlockData(block);
    out.assign(data.begin(), data.end());
    engine::ReleaseBlock(block);
  }
  engine::ClearRecordNode(*root);
  return out;
}

class Parser {
 public:
  explicit Parser(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      size_t hash = line.find('#');
      if (hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t'))
        line.erase(hash);
      lines_.push_back(line);
    }
  }

  bool Run(std::vector<Resource>& out, std::string& error) {
    for (; at_ < lines_.size(); ++at_) {
      auto words = Split(lines_[at_]);
      if (words.empty()) continue;
      Resource res;
      bool ok = false;
      if (words[0] == "cursor") ok = Cursor(words, res);
      else if (words[0] == "hex") ok = Hex(words, res);
      else if (words[0] == "logo") ok = Logo(words, res);
      else if (words[0] == "png") ok = NamedPicture(words, res);
      else if (words[0] == "skin") ok = SkinResource(words, res);
      else if (words[0] == "ctrlbtn") ok = ControlButtons(words, res);
      else if (words[0] == "chart") ok = Chart(words, res);
      else if (words[0] == "pointer") ok = Pointer(words, res);
      else if (words[0] == "picture") { if (!Picture(words)) { error = "line " + std::to_string((error_line_ != kNoLine ? error_line_ : at_) + 1) + ": " + error_; return false; } continue; }
      else if (words[0] == "define") { if (!Define(words)) { error = "line " + std::to_string(at_ + 1) + ": " + error_; return false; } continue; }
      else error_ = "unknown statement";
      if (!ok) {
        error = "line " + std::to_string((error_line_ != kNoLine ? error_line_ : at_) + 1) + ": " + error_;
        return false;
      }
      for (auto& r : out)
        if (r.id == res.id) {
          error = "line " + std::to_string(at_ + 1) + ": id given twice";
          return false;
        }
      out.push_back(std::move(res));
    }
    return true;
  }

 private:
  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }

  bool Id(const std::vector<std::string>& words, Resource& res) {
    int64_t id;
    if (words.size() < 2 || !ParseInt(words[1], id) || id < 1 || id > 65535) return Fail("bad id");
    res.id = static_cast<int>(id);
    return true;
  }

  bool Option(const std::vector<std::string>& words, const std::string& key, int64_t& value) {
    for (auto& w : words)
      if (w.rfind(key + "=", 0) == 0) return ParseInt(w.substr(key.size() + 1), value);
    return false;
  }

  bool Cursor(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res) || words.size() < 3) return Fail("cursor <id> <version> ...");
    int64_t version, kind = 0;
    if (!ParseInt(words[2], version) || (version != 1 && version != 2)) return Fail("cursor version is 1 or 2");
    bool has_kind = Option(words, "kind", kind);
    if ((version == 2) != has_kind) return Fail("version 2 and only it carries kind=");
    std::vector<std::vector<uint8_t>> entries;
    for (size_t i = 3; i < words.size(); ++i) {
      if (words[i].rfind("kind=", 0) == 0) continue;
      std::string w = words[i];
      int64_t id, width = 4;
      size_t colon = w.find(':');
      if (colon != std::string::npos && !ParseInt(w.substr(colon + 1), width)) return Fail("bad entry width");
      if (!ParseInt(w.substr(0, colon), id) || width < 4) return Fail("bad cursor entry");
      ByteWriter e;
      e.WriteInt32(ToInt32(id));
      e.WriteZeros(static_cast<size_t>(width - 4));
      entries.push_back(e.Take());
    }
    const size_t n = entries.size();
    ByteWriter w;
    w.WriteInt32(static_cast<int32_t>(version));
    w.WriteInt32(static_cast<int32_t>(n));
    if (version == 2) w.WriteInt32(ToInt32(kind));
    size_t at = (version == 2 ? 12 : 8) + 8 * n;
    for (auto& e : entries) {
      w.WriteInt32(static_cast<int32_t>(at));
      at += e.size();
    }
    for (auto& e : entries) w.WriteInt32(static_cast<int32_t>(e.size()));
    for (auto& e : entries) w.WriteBytes(e);
    res.bytes = w.Take();
    return true;
  }

  bool Hex(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res)) return false;
    for (size_t i = 2; i < words.size(); ++i) {
      if (words[i].size() != 2 || words[i].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return Fail("hex bytes are two digits each");
      res.bytes.push_back(static_cast<uint8_t>(std::stoul(words[i], nullptr, 16)));
    }
    return true;
  }

  bool Logo(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res)) return false;
    res.bytes = DrawLogo();
    int64_t size;
    if (Option(words, "size", size) && !PadPng(res.bytes, static_cast<size_t>(size)))
      return Fail("logo does not fit size= (" + std::to_string(res.bytes.size()) + " bytes)");
    return true;
  }

  // png <id> <picture name>: a named picture as a resource of its own
  bool NamedPicture(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res) || words.size() != 3) return Fail("png <id> <picture name>");
    auto pic = pictures_.find(words[2]);
    if (pic == pictures_.end()) return Fail("unknown picture '" + words[2] + "'");
    res.bytes = pic->second;
    return true;
  }

  // picture <name> box <w> <h> <radius> <top> <bottom> <border> [glyph [colour]]
  // picture <name> pixels <w> <h> <key>=<colour> ...
  bool Picture(const std::vector<std::string>& words) {
    if (words.size() >= 3 && words[2] == "pixels") return PixelPicture(words);
    if (words.size() < 9 || words[2] != "box") return Fail("picture <name> box <w> <h> <radius> <top> <bottom> <border> ...");
    std::vector<int32_t> v;
    for (size_t i = 3; i < 9; ++i) {
      int32_t x;
      if (!ParseColour(words[i], x)) return Fail("bad number '" + words[i] + "'");
      v.push_back(x);
    }
    Box box{v[0], v[1], v[2], static_cast<uint32_t>(v[3]), static_cast<uint32_t>(v[4]), static_cast<uint32_t>(v[5])};
    if (box.w < 1 || box.h < 1 || box.w > 512 || box.h > 512) return Fail("picture size out of range");
    if (words.size() > 9) box.glyph = words[9];
    int32_t gc;
    if (words.size() > 10) {
      if (!ParseColour(words[10], gc)) return Fail("bad glyph colour");
      box.glyph_colour = static_cast<uint32_t>(gc);
    }
    pictures_[words[1]] = DrawBox(box);
    return true;
  }

  // picture <name> pixels <w> <h> <key>=<colour> ...: <h> lines of <w> keys follow, then "end";
  // the key "." is transparent.
  bool PixelPicture(const std::vector<std::string>& words) {
    int64_t w, h;
    if (words.size() < 5 || !ParseInt(words[3], w) || !ParseInt(words[4], h))
      return Fail("picture <name> pixels <w> <h> <key>=<colour> ...");
    if (w < 1 || h < 1 || w > 256 || h > 256) return Fail("picture size out of range");
    std::map<char, uint32_t> palette{{'.', 0}};
    for (size_t i = 5; i < words.size(); ++i) {
      int32_t colour;
      if (words[i].size() < 3 || words[i][1] != '=' || !ParseColour(words[i].substr(2), colour))
        return Fail("bad palette entry '" + words[i] + "'");
      palette[words[i][0]] = static_cast<uint32_t>(colour);
    }
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    const size_t start = at_;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto row = Split(lines_[at_]);
      if (row.empty()) continue;
      if (row[0] == "end") {
        if (pixels.size() != static_cast<size_t>(w * h)) break;
        pixel_pictures_[words[1]] = {static_cast<int>(w), static_cast<int>(h), pixels};
        pictures_[words[1]] = EncodePng(static_cast<int>(w), static_cast<int>(h), pixels);
        return true;
      }
      if (row.size() != 1 || row[0].size() != static_cast<size_t>(w) || pixels.size() == static_cast<size_t>(w * h))
        return Fail("a row of " + std::to_string(w) + " keys expected");
      for (char key : row[0]) {
        auto colour = palette.find(key);
        if (colour == palette.end()) return Fail(std::string("key '") + key + "' not in the palette");
        pixels.push_back(colour->second);
      }
    }
    error_line_ = start;
    return Fail("picture without its " + std::to_string(h) + " rows and end");
  }

  // pointer <id> <pixels picture> <hot x> <hot y>: a control's mouse pointer, a cursor set of
  // version 1 whose one entry is a cursor file of the picture.
  bool Pointer(const std::vector<std::string>& words, Resource& res) {
    int64_t hot_x, hot_y;
    if (!Id(words, res) || words.size() != 5 || !ParseInt(words[3], hot_x) || !ParseInt(words[4], hot_y))
      return Fail("pointer <id> <pixels picture> <hot x> <hot y>");
    auto pic = pixel_pictures_.find(words[2]);
    if (pic == pixel_pictures_.end()) return Fail("unknown pixels picture '" + words[2] + "'");
    const PixelPictureData& p = pic->second;
    if (hot_x < 0 || hot_y < 0 || hot_x >= p.w || hot_y >= p.h) return Fail("hot spot outside the picture");
    const std::vector<uint8_t> file =
        EncodeCursorFile(p.w, p.h, p.argb, static_cast<int>(hot_x), static_cast<int>(hot_y));
    ByteWriter set(16 + file.size());
    set.WriteInt32(1);   // version
    set.WriteInt32(1);   // entries
    set.WriteInt32(16);  // the entry's offset
    set.WriteInt32(static_cast<int32_t>(file.size()));
    set.WriteBytes(file);
    res.bytes = set.Take();
    return true;
  }

  // define <name> ... enddef: element lines that a skin takes in with "use <name>".
  bool Define(const std::vector<std::string>& words) {
    if (words.size() != 2) return Fail("define <name>");
    std::vector<std::string> body;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto w = Split(lines_[at_]);
      if (!w.empty() && w[0] == "enddef") {
        defines_[words[1]] = body;
        return true;
      }
      body.push_back(lines_[at_]);
    }
    return Fail("define without enddef");
  }

  // Reads a skin block starting at the current line (the "skin" line) up to its "end".
  bool ReadSkin(const std::vector<std::string>& head, Skin& skin) {
    int64_t id, version = 18, size = 0;
    if (head.size() < 2 || !ParseInt(head[1], id)) return Fail("skin <kind> version=<v> [size=<bytes>]");
    Option(head, "version", version);
    Option(head, "size", size);
    if (version < 16 || version > 18) return Fail("skin version is 16, 17 or 18");
    skin_picture_names_.erase(&skin);
    skin.kind = static_cast<int>(id);
    skin.version = static_cast<int>(version);
    skin.size = static_cast<int>(size);
    const size_t start = at_;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto w = Split(lines_[at_]);
      if (w.empty()) continue;
      if (w[0] == "end") return true;
      if (!SkinLine(lines_[at_], skin, 0)) return false;
    }
    error_line_ = start;
    return Fail("skin without end");
  }

  // One element, picture, text or parameter line of a skin block; "use" takes in a define.
  bool SkinLine(const std::string& line, Skin& skin, int depth) {
    auto w = Split(line);
    if (w.empty()) return true;
    if (w[0] == "use") {
      auto found = w.size() == 2 ? defines_.find(w[1]) : defines_.end();
      if (found == defines_.end()) return Fail("use of an unknown define");
      if (depth > 8) return Fail("defines nested too deep");
      for (const std::string& inner : found->second)
        if (!SkinLine(inner, skin, depth + 1)) return false;
      return true;
    }
    int repeat = 1;
    if (w.size() > 1 && w.back().size() > 1 && w.back()[0] == '*') {
      int64_t n;
      if (!ParseInt(w.back().substr(1), n) || n < 1 || n > 200) return Fail("bad repeat");
      repeat = static_cast<int>(n);
      w.pop_back();
    }
    if (w[0] == "img") {
      if (w.size() < 2 || w.size() > 16) return Fail("img <picture name> [fields 1 to 14]");
      auto pic = pictures_.find(w[1]);
      if (pic == pictures_.end()) return Fail("unknown picture '" + w[1] + "'");
      auto& names = skin_picture_names_[&skin];
      auto known = std::find(names.begin(), names.end(), w[1]);
      int32_t index = static_cast<int32_t>(known - names.begin());
      if (known == names.end()) {
        names.push_back(w[1]);
        skin.pictures.push_back(pic->second);
      }
      engine::ElementFields el{};
      el[0] = index;
      for (size_t i = 2; i < w.size(); ++i)
        if (!ParseColour(w[i], el[i - 1])) return Fail("bad number '" + w[i] + "'");
      for (int r = 0; r < repeat; ++r) skin.elements.push_back(el);
      return true;
    }
    if (w[0] == "name") {
      skin.name = Utf8ToUtf16(RestOfLine(line, "name"));
      return true;
    }
    if (w[0] == "author") {
      skin.author = Utf8ToUtf16(RestOfLine(line, "author"));
      return true;
    }
    std::vector<int32_t> v;
    for (size_t i = 1; i < w.size(); ++i) {
      int32_t x;
      if (w[0] == "box" && i == 7) break;  // glyph words
      if (!ParseColour(w[i], x)) return Fail("bad number '" + w[i] + "'");
      v.push_back(x);
    }
    engine::ElementFields el{};
    if (w[0] == "params") {
      skin.params.insert(skin.params.end(), v.begin(), v.end());
      return true;
    } else if (w[0] == "empty") {
      el[0] = -1;
    } else if (w[0] == "rect" || w[0] == "round") {
      size_t first = w[0] == "round" ? 1 : 0;
      if (v.size() != 7 + first) return Fail(w[0] + " takes " + std::to_string(7 + first) + " values");
      el[0] = w[0] == "round" ? -3 : -2;
      if (first) el[1] = v[0];
      el[2] = v[first + 0];
      el[3] = v[first + 1];
      el[4] = v[first + 2];
      el[5] = v[first + 3];
      el[6] = static_cast<int32_t>((static_cast<uint32_t>(v[first + 5]) << 16) | (v[first + 4] & 0xFFFF));
      el[7] = v[first + 6];
    } else if (w[0] == "el") {
      if (v.empty() || v.size() > 15) return Fail("el <field 0> [fields 1 to 14]");
      for (size_t f = 0; f < v.size(); ++f) el[f] = v[f];
    } else if (w[0] == "pic") {
      if (v.empty() || v.size() > 15) return Fail("pic <picture> [fields 1 to 14]");
      for (size_t f = 0; f < v.size(); ++f) el[f] = v[f];
    } else if (w[0] == "box") {
      if (v.size() != 6) return Fail("box <w> <h> <radius> <top> <bottom> <border> [glyph [colour]]");
      Box box{v[0], v[1], v[2], static_cast<uint32_t>(v[3]), static_cast<uint32_t>(v[4]),
              static_cast<uint32_t>(v[5])};
      if (box.w < 1 || box.h < 1 || box.w > 512 || box.h > 512) return Fail("box size out of range");
      if (w.size() > 7) box.glyph = w[7];
      int32_t gc;
      if (w.size() > 8) {
        if (!ParseColour(w[8], gc)) return Fail("bad glyph colour");
        box.glyph_colour = static_cast<uint32_t>(gc);
      }
      skin.pictures.push_back(DrawBox(box));
      return true;
    } else {
      return Fail("unknown skin line '" + w[0] + "'");
    }
    for (int r = 0; r < repeat; ++r) skin.elements.push_back(el);
  return true;
}

  bool FitSkin(Skin& skin, std::vector<uint8_t>& bytes) {
    for (auto& el : skin.elements)
      if (el[0] >= static_cast<int32_t>(skin.pictures.size())) return Fail("element names a missing picture");
    bytes = PackSkin(skin);
    if (skin.size == 0 || bytes.size() == static_cast<size_t>(skin.size)) return true;
    if (skin.pictures.empty() || bytes.size() > static_cast<size_t>(skin.size))
      return Fail("skin " + std::to_string(skin.kind) + " packs to " + std::to_string(bytes.size()) +
                  " bytes, not " + std::to_string(skin.size));
    auto& last = skin.pictures.back();
    if (!PadPng(last, last.size() + (skin.size - bytes.size())))
      return Fail("skin " + std::to_string(skin.kind) + " is " + std::to_string(skin.size - bytes.size()) +
                  " bytes short: too few to pad");
    bytes = PackSkin(skin);
    return true;
  }

  bool SkinResource(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res)) return false;
    // id= names the resource when several skins share one kind.
    int64_t id = 0;
    if (Option(words, "id", id)) {
      if (id < 1 || id > 65535) return Fail("bad id");
      res.id = static_cast<int>(id);
    }
    const size_t start = at_;
    Skin skin;
    if (!ReadSkin(words, skin)) return false;
    error_line_ = start;
    if (!FitSkin(skin, res.bytes)) return false;
    error_line_ = kNoLine;
    return true;
  }

  // Older control-button layout: int32 1, int32 count, then per button: int32 skin length, the
  // skin, int32 type, int32 extra number, then the visible, disabled and selected bytes.
  bool ControlButtons(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res)) return false;
    int64_t size = 0;
    Option(words, "size", size);
    struct Button {
      int32_t type = 0, extra = 0;
      uint8_t visible = 1, disabled = 0, selected = 0;
      Skin skin;
    };
    std::vector<Button> buttons;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto w = Split(lines_[at_]);
      if (w.empty()) continue;
      if (w[0] == "end") break;
      if (w[0] != "button" || w.size() != 6) return Fail("button <type> <extra> <visible> <disabled> <selected>");
      Button b;
      int64_t v[5];
      for (int i = 0; i < 5; ++i)
        if (!ParseInt(w[i + 1], v[i])) return Fail("bad button value");
      b.type = ToInt32(v[0]);
      b.extra = ToInt32(v[1]);
      b.visible = v[2] != 0;
      b.disabled = v[3] != 0;
      b.selected = v[4] != 0;
      do { ++at_; } while (at_ < lines_.size() && Split(lines_[at_]).empty());
      if (at_ >= lines_.size()) return Fail("button without skin");
      auto head = Split(lines_[at_]);
      if (head[0] != "skin" || !ReadSkin(head, b.skin)) return Fail(error_.empty() ? "button needs a skin block" : error_);
      buttons.push_back(std::move(b));
    }
    if (at_ >= lines_.size()) return Fail("ctrlbtn without end");
    auto pack = [&]() {
      ByteWriter w;
      w.WriteInt32(1);
      w.WriteInt32(static_cast<int32_t>(buttons.size()));
      for (auto& b : buttons) {
        std::vector<uint8_t> skin = PackSkin(b.skin);
        w.WriteInt32(static_cast<int32_t>(skin.size()));
        w.WriteBytes(skin);
        w.WriteInt32(b.type);
        w.WriteInt32(b.extra);
        w.WriteUint8(b.visible);
        w.WriteUint8(b.disabled);
        w.WriteUint8(b.selected);
      }
      return w.Take();
    };
    res.bytes = pack();
    if (size == 0 || res.bytes.size() == static_cast<size_t>(size)) return true;
    if (buttons.empty() || buttons.back().skin.pictures.empty() || res.bytes.size() > static_cast<size_t>(size))
      return Fail("control buttons pack to " + std::to_string(res.bytes.size()) + " bytes, not " + std::to_string(size));
    auto& last = buttons.back().skin.pictures.back();
    if (!PadPng(last, last.size() + (size - res.bytes.size()))) return Fail("control buttons: too few bytes to pad");
    res.bytes = pack();
    return true;
  }

  // Chart data in the current item layout: a packed record of eight members: the kind, the
  // item records (type 20000), the row records (50000, empty for charts), per row the cell
  // records (60000, one per item), then four empty members.
  bool Chart(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res)) return false;
    int64_t kind = 0, size = 0;
    if (!Option(words, "kind", kind)) return Fail("chart <id> kind=<kind> [size=<bytes>]");
    Option(words, "size", size);
    const size_t start = at_;
    std::vector<PackedNode> items, rows, cells;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto w = Split(lines_[at_]);
      if (w.empty()) continue;
      if (w[0] == "end") break;
      // An optional label names the entry: a legend, a slice or an entry of the horizontal axis.
      std::u16string label;
      size_t first = 1;
      if (w.size() > 1 && w[1].rfind("label=", 0) == 0) {
        label = Utf8ToUtf16(w[1].substr(6));
        first = 2;
      }
      std::vector<int32_t> v;
      for (size_t i = first; i < w.size(); ++i) {
        int32_t x;
        if (!ParseColour(w[i], x)) return Fail("bad number '" + w[i] + "'");
        v.push_back(x);
      }
      if (w[0] == "item") {
        items.push_back(PackedNode::Record(IntMembers(v), label));
      } else if (w[0] == "row") {
        rows.push_back(PackedNode::Record({}, label));
        std::vector<PackedNode> row_cells;
        for (int32_t value : v) row_cells.push_back(PackedNode::Record(IntMembers({value})));
        cells.push_back(PackedNode::Record(std::move(row_cells)));
      } else {
        return Fail("chart lines are item or row");
      }
    }
    if (at_ >= lines_.size()) {
      error_line_ = start;
      return Fail("chart without end");
    }
    for (auto& row : cells)
      if (row.members.size() != items.size()) return Fail("a row needs one value per item");
    auto list = [](std::vector<PackedNode> entries) {
      return entries.empty() ? PackedNode::Empty() : PackedNode::Record(std::move(entries));
    };
    std::vector<PackedNode> root;
    root.push_back(PackedNode::Int(static_cast<int32_t>(kind)));
    root.push_back(list(std::move(items)));
    root.push_back(list(std::move(rows)));
    root.push_back(list(std::move(cells)));
    for (int i = 0; i < 4; ++i) root.push_back(PackedNode::Empty());
    res.bytes = PackRecord(root);
    if (size != 0 && res.bytes.size() != static_cast<size_t>(size)) {
      error_line_ = start;
      return Fail("chart packs to " + std::to_string(res.bytes.size()) + " bytes, not " + std::to_string(size));
    }
    return true;
  }

  std::vector<std::string> lines_;
  std::map<std::string, std::vector<uint8_t>> pictures_;
  struct PixelPictureData {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
  };
  std::map<std::string, PixelPictureData> pixel_pictures_;
  std::map<std::string, std::vector<std::string>> defines_;
  std::map<const Skin*, std::vector<std::string>> skin_picture_names_;
  static constexpr size_t kNoLine = static_cast<size_t>(-1);
  size_t at_ = 0;
  size_t error_line_ = kNoLine;  // the statement's first line, for faults of a whole block
  std::string error_;
};

}  // namespace

bool BuildResources(const std::string& description, std::vector<Resource>& out, std::string& error) {
  Parser parser(description);
  return parser.Run(out, error);
}

}  // namespace lumo::builtin
