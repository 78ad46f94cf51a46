// Engine images: records whose first int32 is 5, holding a GDI+ picture. Every image the shell
// issues is entered in a registry, and no image operation touches an address that is not there,
// so a foreign, stale or forged handle answers 0. Bytes from a caller's block are never taken as
// a picture handle.
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_set>

#include <gdiplus.h>

#include "engine/module/core/engine_blocks.h"
#include "engine/module/engine_shell.h"
#include "engine/module/shell_exports.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// The record handed out as an image address; mark is its first field. holders counts down: -1
// means one holder, each extra LoadImageEx on the address subtracts one, and DestroyImageEx adds
// one back, freeing the record when the count reaches 0.
struct EngineImage {
  int32_t mark = kImageMark;
  GpImage* picture = nullptr;
  HGLOBAL source_memory = nullptr;  // the encoded bytes the picture was decoded from
  int32_t width = 0;
  int32_t height = 0;
  int32_t kind = 0;      // 0 bitmap from bytes or made here
  int32_t holders = -1;  // -n: n holders
};

// Set of every live record address; HeldImage consults it before any record is read.
std::unordered_set<EngineImage*>& Registry() {
  static std::unordered_set<EngineImage*> registry;
  return registry;
}

EngineImage* HeldImage(const void* address) {
  auto* image = static_cast<EngineImage*>(const_cast<void*>(address));
  // Only the pointer value is tested against the registry, so an unknown address is never
  // dereferenced; a null address gives null.
  return address && Registry().count(image) ? image : nullptr;
}

// GDI+ starts on the first image operation (never under the loader lock) and stays up.
bool EnsureGdiplus() {
  // call_once runs startup once, even across threads. A failed startup is not retried, and every
  // later call reports false.
  static std::once_flag once;
  static bool started = false;
  std::call_once(once, [] {
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    started = GdiplusStartup(&token, &input, nullptr) == Ok;
  });
  return started;
}

struct PictureDeleter {
  void operator()(GpImage* picture) const {
    if (picture) GdipDisposeImage(picture);
  }
};
using Picture = std::unique_ptr<GpImage, PictureDeleter>;

struct GlobalDeleter {
  void operator()(void* memory) const {
    if (memory) GlobalFree(memory);
  }
};
using GlobalMemory = std::unique_ptr<void, GlobalDeleter>;

struct StreamReleaser {
  void operator()(IStream* stream) const {
    if (stream) stream->Release();
  }
};
using Stream = std::unique_ptr<IStream, StreamReleaser>;

struct GraphicsDeleter {
  void operator()(GpGraphics* graphics) const {
    if (graphics) GdipDeleteGraphics(graphics);
  }
};
using Graphics = std::unique_ptr<GpGraphics, GraphicsDeleter>;

// Takes ownership of the picture and its source bytes, records the picture's size, and registers
// the record, which makes the address valid for the other image calls.
EngineAddress Issue(Picture picture, GlobalMemory source) {
  UINT width = 0, height = 0;
  GdipGetImageWidth(picture.get(), &width);
  GdipGetImageHeight(picture.get(), &height);
  auto* image = new EngineImage;
  image->picture = picture.release();
  image->source_memory = static_cast<HGLOBAL>(source.release());
  image->width = static_cast<int32_t>(width);
  image->height = static_cast<int32_t>(height);
  Registry().insert(image);
  return reinterpret_cast<EngineAddress>(image);
}

Picture NewBitmap(int32_t width, int32_t height) {
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &bitmap) != Ok) return nullptr;
  return Picture(bitmap);
}

// Decodes encoded picture bytes from a memory copy that the image keeps while it lives.
bool Decode(std::span<const uint8_t> bytes, Picture* picture, GlobalMemory* memory) {
  if (bytes.empty()) return false;
  // The bytes are copied into movable global memory because the stream wraps an HGLOBAL. FALSE
  // keeps the stream from freeing that memory, so the copy stays owned here.
  GlobalMemory copy(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!copy) return false;
  void* data = GlobalLock(copy.get());
  if (!data) return false;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data));
  GlobalUnlock(copy.get());
  IStream* raw_stream = nullptr;
  if (CreateStreamOnHGlobal(copy.get(), FALSE, &raw_stream) != S_OK) return false;
  Stream stream(raw_stream);
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromStream(stream.get(), &bitmap) != Ok || !bitmap) return false;
  // Ownership moves out only on success; on any earlier return, the copy and the stream are
  // released by their owners.
  picture->reset(bitmap);
  *memory = std::move(copy);
  return true;
}

// Draws `picture` (w x h) into an area of W x H by the placement rule.
void DrawPlaced(GpGraphics* graphics, GpImage* picture, int32_t w, int32_t h, int32_t area_w, int32_t area_h,
                int32_t placement) {
  GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
  GdipSetPixelOffsetMode(graphics, PixelOffsetModeHalf);
  auto draw = [&](int32_t x, int32_t y, int32_t dw, int32_t dh) {
    GdipDrawImageRectRectI(graphics, picture, x, y, dw, dh, 0, 0, w, h, UnitPixel, nullptr, nullptr, nullptr);
  };
  // A source with no width or height draws nothing.
  if (w < 1 || h < 1) return;
  switch (placement) {
    // 1 stretches the picture over the whole area.
    case 1:
      draw(0, 0, area_w, area_h);
      break;
    case 2:
    case 4: {
      // 2 centres the picture unscaled when it fits and otherwise shrinks it as 4 does; 4 always
      // scales it to fit, keeping the aspect ratio. Example: 200 x 100 into 100 x 100 gives scale
      // 2 and a 100 x 50 draw at (0, 25).
      if (placement == 2 && w <= area_w && h <= area_h) {
        draw((area_w - w) / 2, (area_h - h) / 2, w, h);
        break;
      }
      double scale = std::max(static_cast<double>(w) / area_w, static_cast<double>(h) / area_h);
      auto dw = static_cast<int32_t>(w / scale), dh = static_cast<int32_t>(h / scale);
      draw((area_w - dw) / 2, (area_h - dh) / 2, dw, dh);
      break;
    }
    case 3:
      // 3 tiles copies at natural size from the top left; the last row and column are cut off by
      // the area.
      for (int32_t y = 0; y < area_h; y += h)
        for (int32_t x = 0; x < area_w; x += w) draw(x, y, w, h);
      break;
    default:
      // Any other value draws the picture at natural size at the top left.
      draw(0, 0, w, h);
      break;
  }
}

Picture Redraw(GpImage* picture, int32_t own_w, int32_t own_h, int32_t width, int32_t height, int32_t placement) {
  // A side of -1 is derived from the other side, keeping the aspect ratio; when the other side is
  // not positive, the picture's own size is used for it. A side of 0 keeps the picture's own size.
  // Example: own 200 x 100, width -1, height 50 gives width 200 * 50 / 100 = 100. The 64-bit
  // product avoids overflow.
  if (width == -1) {
    int32_t h = height < 1 ? own_h : height;
    width = own_h > 0 ? static_cast<int32_t>(static_cast<int64_t>(own_w) * h / own_h) : 0;
  } else if (width == 0) {
    width = own_w;
  }
  if (height == -1) {
    int32_t w = width < 1 ? own_w : width;
    height = own_w > 0 ? static_cast<int32_t>(static_cast<int64_t>(own_h) * w / own_w) : 0;
  } else if (height == 0) {
    height = own_h;
  }
  // A derived size that rounds to 0, or a negative request, yields no picture.
  if (width < 1 || height < 1) return nullptr;
  Picture target = NewBitmap(width, height);
  if (!target) return nullptr;
  GpGraphics* raw = nullptr;
  if (GdipGetImageGraphicsContext(target.get(), &raw) != Ok) return nullptr;
  Graphics graphics(raw);
  DrawPlaced(graphics.get(), picture, own_w, own_h, width, height, placement);
  return target;
}

bool EncodePng(GpImage* picture, std::vector<uint8_t>* bytes) {
  static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  IStream* raw_stream = nullptr;
  // TRUE lets the stream free its growing memory when it is released, which happens only after the
  // copy below.
  if (CreateStreamOnHGlobal(nullptr, TRUE, &raw_stream) != S_OK) return false;
  Stream stream(raw_stream);
  if (GdipSaveImageToStream(picture, stream.get(), &kPngEncoder, nullptr) != Ok) return false;
  HGLOBAL memory = nullptr;
  if (GetHGlobalFromStream(stream.get(), &memory) != S_OK) return false;
  STATSTG stat{};
  // The copy's length comes from the stream's size rather than the memory block's, so only the
  // written bytes are taken.
  if (stream->Stat(&stat, STATFLAG_NONAME) != S_OK) return false;
  const auto size = static_cast<size_t>(stat.cbSize.QuadPart);
  const void* data = GlobalLock(memory);
  if (!data) return false;
  bytes->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  GlobalUnlock(memory);
  return true;
}

bool ImageBytes(const EngineImage& image, std::vector<uint8_t>* bytes) {
  // Images decoded from bytes give back those exact source bytes. Images drawn here have none and
  // are encoded as PNG, except kind 4, which gives nothing.
  if (image.source_memory) {
    const SIZE_T size = GlobalSize(image.source_memory);
    const void* data = GlobalLock(image.source_memory);
    if (!data) return false;
    bytes->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    GlobalUnlock(image.source_memory);
    return true;
  }
  if (!image.picture || image.kind == 4) return false;
  return EncodePng(image.picture, bytes);
}

EngineAddress LoadFromBytes(std::span<const uint8_t> bytes, int32_t mode, int32_t width, int32_t height,
                            int32_t placement) {
  std::span<const uint8_t> builtin;
  if (bytes.size() == 4) {
    // Four bytes would be a picture handle of another module: never taken as one.
    return 0;
  }
  if (bytes.size() == 8) {
    // Eight bytes are read as a little-endian id of built-in data, and the picture is decoded from
    // that data instead; an unknown id gives 0.
    int32_t id = static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                      (static_cast<uint32_t>(bytes[3]) << 24));
    if (!FindBuiltinData(id, &builtin)) return 0;
    bytes = builtin;
  }
  Picture picture;
  GlobalMemory memory;
  if (!Decode(bytes, &picture, &memory)) return 0;
  // Mode 0 keeps the decoded picture and its source, and modes 100 and above give 0. Other modes
  // redraw into a new bitmap by the size and placement rules; that bitmap is issued without source
  // bytes, so later byte requests re-encode it as PNG.
  if (mode == 0) return Issue(std::move(picture), std::move(memory));
  if (mode >= 100) return 0;
  UINT own_w = 0, own_h = 0;
  GdipGetImageWidth(picture.get(), &own_w);
  GdipGetImageHeight(picture.get(), &own_h);
  Picture redrawn = Redraw(picture.get(), static_cast<int32_t>(own_w), static_cast<int32_t>(own_h), width, height,
                           placement);
  if (!redrawn) return 0;
  return Issue(std::move(redrawn), nullptr);
}

}  // namespace

bool CopyImageBytes(const void* object, std::vector<uint8_t>* bytes) {
  EngineImage* image = HeldImage(object);
  // GDI+ is started here because images without source bytes are encoded through it.
  if (!image || !EnsureGdiplus()) return false;
  return ImageBytes(*image, bytes);
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL LoadImageEx(EngineAddress source, int32_t mode, int32_t width,
                                                           int32_t height, int32_t a5, int32_t a6, int32_t a7,
                                                           int32_t placement) {
  // A null source, or GDI+ that cannot start, gives 0.
  if (!source || !EnsureGdiplus()) return 0;
  // In this mode the source is a raw address and width is its byte count; the mode is tested
  // before the registry lookup.
  if (mode == 999999999) {
    if (width < 1) return 0;
    const auto* data = reinterpret_cast<const uint8_t*>(source);
    return LoadFromBytes(std::span<const uint8_t>(data, static_cast<size_t>(width)), 0, 0, 0, 0);
  }
  if (EngineImage* image = HeldImage(reinterpret_cast<const void*>(source))) {
    // An address already issued is shared: it gains one more holder and is returned as is, so each
    // extra load needs its own DestroyImageEx.
    --image->holders;
    return source;
  }
  // Otherwise the address must be an engine block; a missing block gives 0.
  BlockView view(reinterpret_cast<const void*>(source));
  if (!view.present()) return 0;
  // Mode 2 makes a new blank bitmap of the given size; a size that is not positive gives 0.
  if (mode == 2) {
    if (width < 1 || height < 1) return 0;
    Picture blank = NewBitmap(width, height);  // zero-filled: fully transparent
    return blank ? Issue(std::move(blank), nullptr) : 0;
  }
  if (mode == 3) {
    // A picture of an engine control: no control has drawn in this module yet.
    return 0;
  }
  return LoadFromBytes(view.bytes(), mode, width, height, placement);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DestroyImageEx(EngineAddress address) {
  EngineImage* image = HeldImage(reinterpret_cast<const void*>(address));
  if (!image) return;
  // Example: a fresh image at -1 that is loaded once more goes to -2. The first destroy brings it
  // back to -1 and returns; the second reaches 0 and frees it.
  if (++image->holders < 0) return;
  // The record leaves the registry before it is freed, so the image calls stop accepting its
  // address.
  Registry().erase(image);
  if (image->picture) GdipDisposeImage(image->picture);
  if (image->source_memory) GlobalFree(image->source_memory);
  delete image;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageAttributeEx(EngineAddress address, int32_t which) {
  EngineImage* image = HeldImage(reinterpret_cast<const void*>(address));
  if (!image) return 0;
  switch (which) {
    // 0 gives the GDI+ image pointer, 1 the width and 2 the height; any other selector gives 0.
    case 0: return reinterpret_cast<EngineAddress>(image->picture);
    case 1: return image->width;
    case 2: return image->height;
    default: return 0;
  }
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageData(EngineAddress address) {
  std::vector<uint8_t> bytes;
  // A failure or an empty result gives 0. Otherwise the bytes are copied into a new counted block,
  // which is handed to the byte ring.
  if (!CopyImageBytes(reinterpret_cast<const void*>(address), &bytes) || bytes.empty()) return 0;
  uint8_t* block = NewCountedBlock(bytes.data(), bytes.size());
  return block ? GiveToRing(RingKind::kByte, block) : 0;
}
