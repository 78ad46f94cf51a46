/*
 * Takes screenshots for the Windows tests. ScreenshotPath places a file name in a screenshots
 * folder two levels above the test program and creates that folder. WriteScreenPng copies a screen
 * rectangle through a memory DC into a top-down 32-bit DIB and hands the pixels to WritePngFile.
 */
#include "dispatch/webview/tests/screen_capture.h"

#include <cstdint>

#include "common/gdi/gdi_owners.h"
#include "dispatch/webview/tests/png_writer.h"

namespace lumo::test {

std::wstring ScreenshotPath(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  folder.resize(folder.find_last_of(L'\\'));
  folder += L"\\..\\..\\screenshots";
  // The result is not checked, so an existing folder is no obstacle.
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\" + name;
}

bool WriteScreenPng(const RECT& rect, const std::wstring& path) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  // The negative height makes the DIB top-down, which is the row order EncodePng reads. BI_RGB at
  // 32 bits gives one BGRX word per pixel.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  gdi::Bitmap bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap || bits == nullptr) return false;
  {
    // The bitmap must be selected into the memory DC for BitBlt to draw into it. The guard's scope
    // ends before the bits are read.
    gdi::SelectGuard selected(memory.get(), bitmap.get());
    if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY)) return false;
    // GdiFlush makes GDI finish pending drawing, so the DIB memory holds the copied pixels before
    // they are encoded.
    GdiFlush();
  }
  return WritePngFile(path, static_cast<const uint32_t*>(bits), width, height);
}

}  // namespace lumo::test
