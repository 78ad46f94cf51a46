// Engine images: GDI+ pictures named by int32 handles from the images' handle table, so a foreign,
// stale or forged handle answers 0 and nothing else is ever taken for an image. Bytes from a
// caller's block are never taken as a picture handle.
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gdiplus.h>

#include "common/files/whole_file.h"
#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/controls/control_tree.h"
#include "engine/abi/controls_exports.h"
#include "engine/controls/win/picture_placement.h"
#include "engine/controls/win/skin_look.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/handle_table.h"
#include "engine/core/image_handles.h"
#include "engine/core/record_store.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/shell_state.h"
#include "engine/abi/shell_exports.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {


HandleTable<EngineImage>& Images() { return ShellArea().images; }

EngineImage* HeldImage(int32_t handle) { return Images().Get(handle); }

// GDI+ starts on the first image operation (never under the loader lock) and stays up.
bool EnsureGdiplus() { return EnsureSkinGdiplus(); }

// A picture without one (a control that has not drawn yet) gives an image of width and height 0.
int32_t Issue(gdi::GdipImage picture, UniqueGlobal source, int32_t kind = 0) {
  UINT width = 0, height = 0;
  if (picture) {
    GdipGetImageWidth(picture.get(), &width);
    GdipGetImageHeight(picture.get(), &height);
  }
  auto image = std::make_unique<EngineImage>();
  image->picture = std::move(picture);
  image->source_memory = std::move(source);
  image->width = static_cast<int32_t>(width);
  image->height = static_cast<int32_t>(height);
  image->kind = kind;
  return Images().Add(std::move(image));  // 0 when the table is full
}

// An image of a decoded picture shared with skins.
int32_t IssueShared(std::shared_ptr<const SkinPicture> picture) {
  auto image = std::make_unique<EngineImage>();
  image->width = picture->width;
  image->height = picture->height;
  image->shared = std::move(picture);
  return Images().Add(std::move(image));  // 0 when the table is full
}

// The picture an image shows, its own or the shared one; null when it has none.
GpImage* PictureOf(const EngineImage& image) {
  return image.shared ? image.shared->bitmap.get() : image.picture.get();
}

// Lets go of one holder; the last one frees the picture and its source memory.
void LetGo(int32_t handle) {
  EngineImage* image = HeldImage(handle);
  if (!image || ++image->holders < 0) return;
  // The source memory goes before the picture, as it always has.
  std::unique_ptr<EngineImage> gone = Images().Remove(handle);
  gone->source_memory.reset();
}

ImageRing& ThirdRing() { return ShellArea().third_ring; }

gdi::GdipImage NewBitmap(int32_t width, int32_t height) {
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &bitmap) != Ok) return nullptr;
  return gdi::GdipImage(bitmap);
}

// Decodes encoded picture bytes from a memory copy that the image keeps while it lives.
bool Decode(std::span<const uint8_t> bytes, gdi::GdipImage* picture, UniqueGlobal* memory) {
  if (bytes.empty()) return false;
  UniqueGlobal copy(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!copy) return false;
  void* data = GlobalLock(copy.get());
  if (!data) return false;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data));
  GlobalUnlock(copy.get());
  IStream* raw_stream = nullptr;
  if (CreateStreamOnHGlobal(copy.get(), FALSE, &raw_stream) != S_OK) return false;
  UniqueStream stream(raw_stream);
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromStream(stream.get(), &bitmap) != Ok || !bitmap) return false;
  picture->reset(bitmap);
  *memory = std::move(copy);
  return true;
}

gdi::GdipImage Redraw(GpImage* picture, int32_t own_w, int32_t own_h, int32_t width, int32_t height, int32_t placement,
                      const SkinPicture* shared = nullptr) {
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
  if (width < 1 || height < 1) return nullptr;
  gdi::GdipImage target = NewBitmap(width, height);
  if (!target) return nullptr;
  GpGraphics* raw = nullptr;
  if (GdipGetImageGraphicsContext(target.get(), &raw) != Ok) return nullptr;
  gdi::GdipGraphics graphics(raw);
  // A picture stretched or scaled down is drawn from the smallest of its copies that serves.
  const bool scaled = placement == 1 || placement == 2 || placement == 4;
  if (const PictureLevel* level = shared && scaled ? shared->LevelFor(float(own_w), float(own_h), float(width),
                                                                      float(height))
                                                   : nullptr) {
    DrawPicturePlaced(graphics.get(), level->bitmap.get(), level->width, level->height, width, height, placement);
    return target;
  }
  DrawPicturePlaced(graphics.get(), picture, own_w, own_h, width, height, placement);
  return target;
}

gdi::GdipImage Redraw(const SkinPicture& picture, int32_t width, int32_t height, int32_t placement) {
  return Redraw(picture.bitmap.get(), picture.width, picture.height, width, height, placement, &picture);
}

bool EncodePng(GpImage* picture, std::vector<uint8_t>* bytes) {
  static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  IStream* raw_stream = nullptr;
  if (CreateStreamOnHGlobal(nullptr, TRUE, &raw_stream) != S_OK) return false;
  UniqueStream stream(raw_stream);
  if (GdipSaveImageToStream(picture, stream.get(), &kPngEncoder, nullptr) != Ok) return false;
  HGLOBAL memory = nullptr;
  if (GetHGlobalFromStream(stream.get(), &memory) != S_OK) return false;
  STATSTG stat{};
  if (stream->Stat(&stat, STATFLAG_NONAME) != S_OK) return false;
  const auto size = static_cast<size_t>(stat.cbSize.QuadPart);
  const void* data = GlobalLock(memory);
  if (!data) return false;
  bytes->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  GlobalUnlock(memory);
  return true;
}

bool ImageBytes(const EngineImage& image, std::vector<uint8_t>* bytes) {
  if (image.source_memory) {
    const SIZE_T size = GlobalSize(image.source_memory.get());
    const void* data = GlobalLock(image.source_memory.get());
    if (!data) return false;
    bytes->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    GlobalUnlock(image.source_memory.get());
    return true;
  }
  if (image.shared) {
    if (!image.shared->encoded) return false;
    *bytes = *image.shared->encoded;
    return true;
  }
  if (!image.picture || image.kind == 4) return false;
  return EncodePng(image.picture.get(), bytes);
}

int32_t ReadInt32(std::span<const uint8_t> bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[static_cast<size_t>(i)];
  return static_cast<int32_t>(value);
}

gdi::GdipImage Redraw(GpImage* picture, int32_t width, int32_t height, int32_t placement) {
  UINT own_w = 0, own_h = 0;
  GdipGetImageWidth(picture, &own_w);
  GdipGetImageHeight(picture, &own_h);
  return Redraw(picture, static_cast<int32_t>(own_w), static_cast<int32_t>(own_h), width, height, placement);
}

// Mode 0 and the modes below 100 other than 2, 3 and 4: encoded picture bytes, or an 8-byte
// reference to a built-in picture.
int32_t LoadFromBytes(std::span<const uint8_t> bytes, int32_t mode, int32_t width, int32_t height,
                            int32_t placement) {
  std::span<const uint8_t> builtin;
  if (bytes.size() == 4) {
    // Four bytes would be a picture handle of another module: never taken as one.
    return 0;
  }
  if (bytes.size() == 8) {
    if (!FindBuiltinData(ReadInt32(bytes), &builtin)) return 0;
    bytes = builtin;
  }
  // The decoded picture that skins share, as it is or redrawn: a picture a skin shows, or one
  // loaded a moment ago (a thumbnail, then the preview of the same picture), is not decoded
  // again. Pictures too large for the shared ones are decoded here alone.
  if (std::shared_ptr<const SkinPicture> shared = SharedSkinPicture(bytes)) {
    if (mode == 0) return IssueShared(std::move(shared));
    gdi::GdipImage redrawn = Redraw(*shared, width, height, placement);
    return redrawn ? Issue(std::move(redrawn), nullptr) : 0;
  }
  gdi::GdipImage picture;
  UniqueGlobal memory;
  if (!Decode(bytes, &picture, &memory)) return 0;
  if (mode == 0) return Issue(std::move(picture), std::move(memory));
  gdi::GdipImage redrawn = Redraw(picture.get(), width, height, placement);
  return redrawn ? Issue(std::move(redrawn), nullptr) : 0;
}

// Mode 3: a copy of the picture a control last drew (its off-screen 32-bit bitmap), read top-down
// through GetDIBits. GDI drawing leaves the alpha bytes at 0, so a picture whose alpha is 0
// throughout is taken as opaque, and so is every coloured pixel of alpha 0 in a picture that also
// holds drawing with alpha (text drawn by GDI over a skin).
int32_t LoadControlPicture(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return 0;
  const int32_t handle = ReadInt32(bytes);
  if (!FindControl(handle)) return 0;
  auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(handle));
  BITMAP shape{};
  if (!bitmap || GetObjectW(bitmap, sizeof shape, &shape) != sizeof shape || shape.bmWidth < 1 || shape.bmHeight < 1)
    return Issue(nullptr, nullptr, 1);
  const int32_t width = shape.bmWidth, height = std::abs(shape.bmHeight);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  GdiFlush();
  const int rows = GetDIBits(gdi::WindowDc(nullptr).get(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                            DIB_RGB_COLORS);
  if (rows != height) return 0;
  // A premultiplied pixel of alpha 0 has no colour, so a coloured one of alpha 0 is GDI's.
  const bool any_alpha = std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
  for (uint32_t& pixel : pixels)
    if ((pixel >> 24) == 0 && (!any_alpha || pixel != 0)) pixel |= 0xFF000000u;
  gdi::GdipImage copy = NewBitmap(width, height);
  if (!copy) return 0;
  auto* target = static_cast<GpBitmap*>(copy.get());
  BitmapData data{};
  GpRect all{0, 0, width, height};
  if (GdipBitmapLockBits(target, &all, ImageLockModeWrite, PixelFormat32bppPARGB, &data) != Ok) return 0;
  for (int32_t y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width), 4 * static_cast<size_t>(width));
  GdipBitmapUnlockBits(target, &data);
  return Issue(std::move(copy), nullptr, 1);
}

// ---- mode 4: a picture drawn from a record of drawing commands ----

int32_t IntArgument(const RecordNode& command, size_t index) {
  if (index >= command.members.size()) return 0;
  const RecordNode& member = *command.members[index];
  return member.kind == kIntMember ? static_cast<int32_t>(static_cast<uint32_t>(member.bits)) : 0;
}

std::span<const uint8_t> BytesArgument(const RecordNode& command, size_t index) {
  if (index >= command.members.size()) return {};
  const RecordNode& member = *command.members[index];
  return member.kind == kBinMember || member.kind == kTextMember ? BlockData(member.block)
                                                                  : std::span<const uint8_t>();
}

void FillRectangle(GpGraphics* graphics, const RecordNode& command) {
  GpSolidFill* brush = nullptr;
  if (GdipCreateSolidFill(static_cast<ARGB>(IntArgument(command, 5)), &brush) != Ok) return;
  gdi::GdipBrush owner(brush);
  if (IntArgument(command, 0) == kDrawFillEllipse)
    GdipFillEllipseI(graphics, brush, IntArgument(command, 1), IntArgument(command, 2), IntArgument(command, 3),
                     IntArgument(command, 4));
  else
    GdipFillRectangleI(graphics, brush, IntArgument(command, 1), IntArgument(command, 2), IntArgument(command, 3),
                       IntArgument(command, 4));
}

void StrokeShape(GpGraphics* graphics, const RecordNode& command) {
  GpPen* pen = nullptr;
  const float pen_width = static_cast<float>(std::clamp(IntArgument(command, 6), 1, 256));
  if (GdipCreatePen1(static_cast<ARGB>(IntArgument(command, 5)), pen_width, UnitPixel, &pen) != Ok) return;
  gdi::GdipPen owner(pen);
  const int32_t a = IntArgument(command, 1), b = IntArgument(command, 2);
  const int32_t c = IntArgument(command, 3), d = IntArgument(command, 4);
  if (IntArgument(command, 0) == kDrawLine)
    GdipDrawLineI(graphics, pen, a, b, c, d);
  else
    GdipDrawRectangleI(graphics, pen, a, b, c, d);
}

void DrawPicture(GpGraphics* graphics, const RecordNode& command) {
  const int32_t area_w = IntArgument(command, 3), area_h = IntArgument(command, 4);
  if (area_w < 1 || area_h < 1) return;
  gdi::GdipImage picture;
  UniqueGlobal memory;
  std::span<const uint8_t> bytes = BytesArgument(command, 5);
  // Only encoded picture bytes: four bytes are never a picture handle.
  if (bytes.size() == 4 || !Decode(bytes, &picture, &memory)) return;
  gdi::GdipImage placed = Redraw(picture.get(), area_w, area_h, IntArgument(command, 6));
  if (!placed) return;
  GdipDrawImageRectI(graphics, placed.get(), IntArgument(command, 1), IntArgument(command, 2), area_w, area_h);
}

int32_t LoadDrawing(std::span<const uint8_t> bytes, int32_t width, int32_t height) {
  if (width < 1 || height < 1) return 0;
  RecordNode commands;
  const bool loaded = LoadRecordNode(commands, bytes);
  struct Clear {
    RecordNode& node;
    ~Clear() { ClearRecordNode(node); }
  } clear{commands};
  if (!loaded || commands.kind != kStructMember) return 0;
  gdi::GdipImage canvas = NewBitmap(width, height);
  if (!canvas) return 0;
  GpGraphics* raw = nullptr;
  if (GdipGetImageGraphicsContext(canvas.get(), &raw) != Ok) return 0;
  {
    gdi::GdipGraphics graphics(raw);
    GdipSetSmoothingMode(raw, SmoothingModeAntiAlias);
    for (const auto& command : commands.members) {
      if (command->kind != kStructMember) continue;
      switch (IntArgument(*command, 0)) {
        case kDrawFillRectangle:
        case kDrawFillEllipse: FillRectangle(raw, *command); break;
        case kDrawRectangle:
        case kDrawLine: StrokeShape(raw, *command); break;
        case kDrawPicture: DrawPicture(raw, *command); break;
        default: break;  // an unknown command draws nothing
      }
    }
  }
  return Issue(std::move(canvas), nullptr);
}

// ---- modes of 100 and above: the source names a picture file ----

// The path is an engine text (UTF-16LE with its terminator) or a code page 936 text.
std::wstring PathOf(std::span<const uint8_t> bytes) {
  std::wstring path;
  if (bytes.size() >= 4 && bytes.size() % 2 == 0 && bytes[bytes.size() - 1] == 0 && bytes[bytes.size() - 2] == 0) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto unit = static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
      if (unit == 0) break;
      path.push_back(unit);
    }
    return path;
  }
  std::string text(bytes.begin(), bytes.end());
  text.resize(std::strlen(text.c_str()));
  return TextToWide(text);
}

// A picture file larger than this is refused rather than read whole.
constexpr uint64_t kLargestPictureFile = uint64_t{256} << 20;

bool ReadPictureFile(const std::wstring& path, std::vector<uint8_t>* bytes) {
  WholeFileRead read = ReadWholeFile(path, kLargestPictureFile);
  if (!read.ok() || read.bytes.empty()) return false;
  *bytes = std::move(read.bytes);
  return true;
}

// Modes 0 to 99 on the source's bytes.
int32_t LoadByMode(std::span<const uint8_t> bytes, int32_t mode, int32_t width, int32_t height,
                         int32_t placement) {
  switch (mode) {
    case 2: {
      if (width < 1 || height < 1) return 0;
      gdi::GdipImage blank = NewBitmap(width, height);  // zero-filled: fully transparent
      return blank ? Issue(std::move(blank), nullptr) : 0;
    }
    case 3: return LoadControlPicture(bytes);
    case 4: return LoadDrawing(bytes, width, height);
    default: return LoadFromBytes(bytes, mode, width, height, placement);
  }
}

}  // namespace

void ImageRing::Store(int32_t handle, EngineImage* image) {
  insert_ = (insert_ + 1) % kRingSlots;
  const int32_t evicted = slots_[insert_];
  --image->holders;
  slots_[insert_] = handle;
  // A handle whose image is gone already finds nothing.
  if (evicted) LetGo(evicted);
}

bool StartGdiplus() { return EnsureGdiplus(); }

bool IsHeldImage(int32_t handle) { return HeldImage(handle) != nullptr; }

bool CopyImageBytes(int32_t handle, std::vector<uint8_t>* bytes) {
  EngineImage* image = HeldImage(handle);
  if (!image || !EnsureGdiplus()) return false;
  return ImageBytes(*image, bytes);
}

int32_t LoadBuiltinImage(int32_t id) {
  std::span<const uint8_t> bytes;
  if (!EnsureGdiplus() || !FindBuiltinData(id, &bytes)) return 0;
  return LoadFromBytes(bytes, 0, 0, 0, 0);
}

bool DrawImageToDc(HDC dc, int32_t handle, int x, int y, int width, int height) {
  EngineImage* image = HeldImage(handle);
  if (!dc || !image || !PictureOf(*image) || !EnsureGdiplus()) return false;
  GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(dc, &raw) != Ok) return false;
  gdi::GdipGraphics graphics(raw);
  GdipSetInterpolationMode(raw, InterpolationModeHighQualityBicubic);
  return GdipDrawImageRectI(raw, PictureOf(*image), x, y, width, height) == Ok;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL LoadImageEx(EngineAddress source, int32_t mode, int32_t width,
                                                     int32_t height, int32_t a5, int32_t a6, int32_t a7,
                                                     int32_t placement) {
  if (!source || !EnsureGdiplus()) return 0;
  if (mode == 999999999) {
    if (width < 1) return 0;
    const auto* data = reinterpret_cast<const uint8_t*>(source);
    return LoadFromBytes(std::span<const uint8_t>(data, static_cast<size_t>(width)), 0, 0, 0, 0);
  }
  if (TakenAsImage(source)) {
    // An image as the source gains a holder; a stale one is nothing.
    EngineImage* image = HeldImage(static_cast<int32_t>(source));
    if (!image) return 0;
    if (mode == 1) {
      // Mode 1 redraws the image at width x height as a new image; the source stays as it is.
      if (!PictureOf(*image)) return 0;
      lumo::gdi::GdipImage redrawn = image->shared ? Redraw(*image->shared, width, height, placement)
                                                   : Redraw(image->picture.get(), width, height, placement);
      return redrawn ? Issue(std::move(redrawn), nullptr) : 0;
    }
    --image->holders;
    return static_cast<int32_t>(source);
  }
  BlockView view(reinterpret_cast<const void*>(source));
  if (!view.present()) return 0;
  if (mode >= 100) {
    // The source names a file whose bytes take its place; the mode less 100 then applies once.
    if (mode >= 200) return 0;
    if (mode == 102) return LoadByMode({}, 2, width, height, placement);
    std::vector<uint8_t> file;
    if (!ReadPictureFile(PathOf(view.bytes()), &file)) return 0;
    return LoadByMode(file, mode - 100, width, height, placement);
  }
  return LoadByMode(view.bytes(), mode, width, height, placement);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DestroyImageEx(int32_t image) { LetGo(image); }

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageAttributeEx(int32_t handle, int32_t which) {
  EngineImage* image = HeldImage(handle);
  if (!image) return 0;
  switch (which) {
    case 0: return reinterpret_cast<EngineAddress>(PictureOf(*image));
    case 1: return image->width;
    case 2: return image->height;
    case 3:
      ThirdRing().Store(handle, image);
      return handle;
    default: return 0;
  }
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageData(int32_t image) {
  std::vector<uint8_t> bytes;
  if (!CopyImageBytes(image, &bytes) || bytes.empty()) return 0;
  uint8_t* block = NewCountedBlock(bytes.data(), bytes.size());
  return block ? GiveToRing(RingKind::kByte, block) : 0;
}
