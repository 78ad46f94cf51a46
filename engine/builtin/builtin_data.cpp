// The built-in data description's reader (builtin_data.h): each statement becomes a resource,
// with the pictures, skins and records of builtin_pictures.h and builtin_packing.h.
#include "engine/builtin/builtin_data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>

#include "common/bytes/byte_writer.h"
#include "engine/builtin/builtin_packing.h"
#include "engine/builtin/builtin_pictures.h"
#include "engine/builtin/builtin_words.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::builtin {
namespace {

// Reads the description one statement at a time; "picture" and "define" statements only fill the
// tables below, so a picture or define must come before any statement that names it. Each block
// statement moves at_ past its own body, and the loop in Run carries on from there.
class Parser {
 public:
  // Every input line is kept, blank ones included, so that an index in lines_ plus one is the line
  // number shown in error messages.
  explicit Parser(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Only the first '#' is looked at: it cuts the line when it starts the line or follows a
      // space or tab. For example, "hex 1 02 # note" becomes "hex 1 02 ", while a '#' inside a
      // word stays.
      size_t hash = line.find('#');
      if (hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t'))
        line.erase(hash);
      lines_.push_back(line);
    }
  }

  // Appends one resource per resource statement to out and stops at the first failure. Resources
  // already pushed stay in out, and error gets a 1-based line number.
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
      // Block statements set error_line_ to their first line, because at_ may by then point deep
      // inside the block. Otherwise the line being read is reported.
      if (!ok) {
        error = "line " + std::to_string((error_line_ != kNoLine ? error_line_ : at_) + 1) + ": " + error_;
        return false;
      }
      // The duplicate check covers every entry of out, including any that were there before Run
      // was called.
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

  // The resource id is the second word and must lie in 1..65535.
  bool Id(const std::vector<std::string>& words, Resource& res) {
    int64_t id;
    if (words.size() < 2 || !ParseInt(words[1], id) || id < 1 || id > 65535) return Fail("bad id");
    res.id = static_cast<int>(id);
    return true;
  }

  // Takes the first word of the form key=number, positional words included. A malformed value
  // gives false, just like a missing option, and callers that ignore the result keep their
  // default.
  bool Option(const std::vector<std::string>& words, const std::string& key, int64_t& value) {
    for (auto& w : words)
      if (w.rfind(key + "=", 0) == 0) return ParseInt(w.substr(key.size() + 1), value);
    return false;
  }

  // Layout: version, entry count, kind (version 2 only), then one offset per entry, one size per
  // entry, and the entries. Each entry is its int32 id padded with zeros to its width (default 4).
  bool Cursor(const std::vector<std::string>& words, Resource& res) {
    if (!Id(words, res) || words.size() < 3) return Fail("cursor <id> <version> ...");
    int64_t version, kind = 0;
    if (!ParseInt(words[2], version) || (version != 1 && version != 2)) return Fail("cursor version is 1 or 2");
    bool has_kind = Option(words, "kind", kind);
    // kind= is required for version 2 and rejected for version 1.
    if ((version == 2) != has_kind) return Fail("version 2 and only it carries kind=");
    std::vector<std::vector<uint8_t>> entries;
    for (size_t i = 3; i < words.size(); ++i) {
      if (words[i].rfind("kind=", 0) == 0) continue;
      std::string w = words[i];
      int64_t id, width = 4;
      size_t colon = w.find(':');
      if (colon != std::string::npos && !ParseInt(w.substr(colon + 1), width)) return Fail("bad entry width");
      // A word without a colon parses whole as the id. Widths under 4 are refused because the id
      // alone takes four bytes.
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
    // Worked example, version 1 with entries "5 7:8": the header is 8 + 8*2 = 24 bytes. The
    // offsets are 24 and 28, the sizes 4 and 8, and the total is 36 bytes.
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

  // Every word after the id must be exactly two hex digits. A line with only an id gives an empty
  // resource.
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
    // With size=, PadPng must bring the drawn logo to exactly that many bytes; its false result is
    // reported as the logo not fitting.
    if (Option(words, "size", size) && !PadPng(res.bytes, static_cast<size_t>(size)))
      return Fail("logo does not fit size= (" + std::to_string(res.bytes.size()) + " bytes)");
    return true;
  }

  // png <id> <picture name>: a named picture as a resource of its own
  bool NamedPicture(const std::vector<std::string>& words, Resource& res) {
    // Exactly three words. The picture's encoded bytes are copied, so the picture can still be
    // used by skins.
    if (!Id(words, res) || words.size() != 3) return Fail("png <id> <picture name>");
    auto pic = pictures_.find(words[2]);
    if (pic == pictures_.end()) return Fail("unknown picture '" + words[2] + "'");
    res.bytes = pic->second;
    return true;
  }

  // picture <name> box <w> <h> <radius> <top> <bottom> <border> [glyph [colour]]
  // picture <name> pixels <w> <h> <key>=<colour> ...
  bool Picture(const std::vector<std::string>& words) {
    // The six box numbers go through ParseColour; the last three are reinterpreted as unsigned
    // colours. Defining a name again replaces the earlier picture.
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
    // Both sides are limited to 1..256, so w*h is at most 65536 pixels.
    if (w < 1 || h < 1 || w > 256 || h > 256) return Fail("picture size out of range");
    // '.' starts out as 0 but can be overridden by a palette entry such as ".=...".
    std::map<char, uint32_t> palette{{'.', 0}};
    for (size_t i = 5; i < words.size(); ++i) {
      int32_t colour;
      if (words[i].size() < 3 || words[i][1] != '=' || !ParseColour(words[i].substr(2), colour))
        return Fail("bad palette entry '" + words[i] + "'");
      palette[words[i][0]] = static_cast<uint32_t>(colour);
    }
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    // The first line is saved so that a missing end or a short picture is reported at the
    // "picture" line.
    const size_t start = at_;
    for (++at_; at_ < lines_.size(); ++at_) {
      auto row = Split(lines_[at_]);
      if (row.empty()) continue;
      if (row[0] == "end") {
        // An "end" that arrives before all w*h keys have been read leaves the loop and fails with
        // the missing-rows message.
        if (pixels.size() != static_cast<size_t>(w * h)) break;
        // Both forms are stored: the ARGB values feed "pointer", and the PNG bytes feed "png" and
        // skin "img" lines.
        pixel_pictures_[words[1]] = {static_cast<int>(w), static_cast<int>(h), pixels};
        pictures_[words[1]] = EncodePng(static_cast<int>(w), static_cast<int>(h), pixels);
        return true;
      }
      // A row is one word of exactly w keys. Any row after the h-th is refused, before "end" is
      // reached.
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
    // The hot spot must fall inside the picture: 0 <= x < w and 0 <= y < h.
    if (hot_x < 0 || hot_y < 0 || hot_x >= p.w || hot_y >= p.h) return Fail("hot spot outside the picture");
    const std::vector<uint8_t> file =
        EncodeCursorFile(p.w, p.h, p.argb, static_cast<int>(hot_x), static_cast<int>(hot_y));
    // This matches the version 1 cursor set layout with one entry: 8 header bytes plus 8 table
    // bytes give the offset 16 of the single cursor file.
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
    // The body's raw lines are stored unparsed, blank ones included, and checked only when a skin
    // uses them. A later define of the same name replaces the earlier one. Run's ++at_ then steps
    // past "enddef".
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
    // head[1] is the skin kind. The version defaults to 18, and size 0 means no byte count is
    // enforced.
    int64_t id, version = 18, size = 0;
    if (head.size() < 2 || !ParseInt(head[1], id)) return Fail("skin <kind> version=<v> [size=<bytes>]");
    Option(head, "version", version);
    Option(head, "size", size);
    if (version < 16 || version > 18) return Fail("skin version is 16, 17 or 18");
    // Picture names are keyed by the Skin's address; a new Skin can reuse an address, as the
    // per-iteration Button in ControlButtons does, so the old list is dropped first.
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
      // "use" takes exactly one name. Expansion is recursive: a use at depth 8 still expands, and
      // one at depth 9 fails, which stops a define that uses itself.
      auto found = w.size() == 2 ? defines_.find(w[1]) : defines_.end();
      if (found == defines_.end()) return Fail("use of an unknown define");
      if (depth > 8) return Fail("defines nested too deep");
      for (const std::string& inner : found->second)
        if (!SkinLine(inner, skin, depth + 1)) return false;
      return true;
    }
    int repeat = 1;
    // A trailing "*n" with n in 1..200 repeats the element n times; a single-word line cannot
    // carry one. For example, "el 5 *3" pushes three identical elements.
    if (w.size() > 1 && w.back().size() > 1 && w.back()[0] == '*') {
      int64_t n;
      if (!ParseInt(w.back().substr(1), n) || n < 1 || n > 200) return Fail("bad repeat");
      repeat = static_cast<int>(n);
      w.pop_back();
    }
    // img allows at most 14 fields after the name. The name's position in this skin's list of img
    // names becomes field 0, so a picture used twice is stored once. For example, img a, img b,
    // img a give 0, 1, 0.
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
      // The name takes the rest of the raw line, so it may contain spaces.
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
      // For box, words from the seventh on are the glyph and its colour, not numbers.
      if (w[0] == "box" && i == 7) break;  // glyph words
      if (!ParseColour(w[i], x)) return Fail("bad number '" + w[i] + "'");
      v.push_back(x);
    }
    engine::ElementFields el{};
    if (w[0] == "params") {
      // params lines accumulate across the whole block, in order, and add no element.
      skin.params.insert(skin.params.end(), v.begin(), v.end());
      return true;
    } else if (w[0] == "empty") {
      el[0] = -1;
    } else if (w[0] == "rect" || w[0] == "round") {
      size_t first = w[0] == "round" ? 1 : 0;
      // rect takes 7 values and round takes 8; round's extra first value goes to field 1.
      if (v.size() != 7 + first) return Fail(w[0] + " takes " + std::to_string(7 + first) + " values");
      el[0] = w[0] == "round" ? -3 : -2;
      if (first) el[1] = v[0];
      el[2] = v[first + 0];
      el[3] = v[first + 1];
      el[4] = v[first + 2];
      el[5] = v[first + 3];
      // Two values share one field: the sixth goes to the high 16 bits, the fifth to the low. For
      // example, 3 and 5 give (5 << 16) | 3 = 327683.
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
      // A box picture is added to the skin's pictures but not to its img names, and it adds no
      // element.
      skin.pictures.push_back(DrawBox(box));
      return true;
    } else {
      return Fail("unknown skin line '" + w[0] + "'");
    }
    for (int r = 0; r < repeat; ++r) skin.elements.push_back(el);
  return true;
}

  // Negative field-0 kinds (empty, rect, round) pass the picture check. The skin can only grow to
  // size=: when it packs short, the last picture is padded by the shortfall and the skin is packed
  // again. For example, size=1000 packing to 980 pads by 20.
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
    // Id reads words[1], which is also the skin kind, so the resource id defaults to the kind.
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
    // Errors in the skin check are pinned to the "skin" line. The reset afterwards lets later
    // statements report their own lines.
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
    // Each "button" line must be followed, after any blank lines, by a skin block. ReadSkin leaves
    // at_ on that block's "end".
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
      // A ReadSkin failure keeps its own message; a missing "skin" word gets the generic one.
      if (head[0] != "skin" || !ReadSkin(head, b.skin)) return Fail(error_.empty() ? "button needs a skin block" : error_);
      buttons.push_back(std::move(b));
    }
    // Reaching the last line means the loop ended without seeing "end".
    if (at_ >= lines_.size()) return Fail("ctrlbtn without end");
    // A lambda, so the identical layout can be packed again after padding.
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
    // Padding needs at least one button whose skin has a picture, and a packed size below size=.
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
    // kind= is required; size= only checks the packed length, with no padding.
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
      // A label is recognised only as the word right after item or row.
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
        // Each value of a row becomes one cell record.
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
      // An empty list is packed as an empty member, not as an empty record.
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
  // Keyed by address, so it is valid only while the Skin being read is alive and unmoved. ReadSkin
  // clears the entry when it starts.
  std::map<const Skin*, std::vector<std::string>> skin_picture_names_;
  static constexpr size_t kNoLine = static_cast<size_t>(-1);
  size_t at_ = 0;
  size_t error_line_ = kNoLine;  // the statement's first line, for faults of a whole block
  std::string error_;
};

}  // namespace

// Builds a fresh parser for each description. On false, error names the line, and out keeps
// whatever was appended before the failure.
bool BuildResources(const std::string& description, std::vector<Resource>& out, std::string& error) {
  Parser parser(description);
  return parser.Run(out, error);
}

}  // namespace lumo::builtin
