#include "binding/command_frame.h"

#include <cstring>

#include "common/text/text_convert.h"
#include "binding/engine_entries.h"

namespace lumo::binding {
namespace {

// What the framework's start notice and the program handed to the binding.
struct FrameState {
  HostServiceRoutine service = nullptr;
  EngineStartRoutine start = nullptr;
  EngineControlResolver control_resolver = nullptr;
  bool started = false;  // the start routine has run for a command
};
FrameState frame;

// An engine block: int32 holder word, int32 length, then the data. The address comes from the
// engine, never from outside bytes.
std::span<const uint8_t> EngineBlockData(EngineAddress block) {
  if (block == 0) return {};
  const auto* base = reinterpret_cast<const uint8_t*>(block);
  int32_t length = 0;
  std::memcpy(&length, base + 4, sizeof length);
  if (length <= 0) return {};
  return {base + 8, static_cast<size_t>(length)};
}

}  // namespace

void SetEngineStartRoutine(EngineStartRoutine routine) { frame.start = routine; }

bool EngineStartInstalled() { return frame.start != nullptr; }

bool EnsureEngineBound() {
  if (!EngineEntriesBound() && !frame.started && frame.start) {
    frame.started = true;
    frame.start();
  }
  return EngineEntriesBound();
}

int32_t LibraryNotify(int32_t notice, HostServiceRoutine service) {
  if (notice != kLibraryNoticeStart) return -1;
  // The engine is loaded first: a service routine stored before it would let a command reach an
  // unbound engine.
  if (frame.start) frame.start();
  frame.service = service;
  return 0;
}

intptr_t CallHostNotify(int32_t service, intptr_t first, intptr_t second) {
  return frame.service ? frame.service(service, first, second) : 0;
}

void SetEngineControlResolver(EngineControlResolver resolver) { frame.control_resolver = resolver; }

int32_t EngineControlOfUnit(ControlRef control) {
  // A left-out control argument names nothing: the framework is not asked about window 0.
  if (control.window_id == 0 && control.control_id == 0) return 0;
  return frame.control_resolver ? frame.control_resolver(control.window_id, control.control_id) : 0;
}

std::vector<uint8_t> MakeBinResult(EngineAddress block) {
  std::span<const uint8_t> data = EngineBlockData(block);
  return {data.begin(), data.end()};
}

std::string EngineTextToAnsi(EngineAddress block) {
  std::span<const uint8_t> data = EngineBlockData(block);
  if (data.size() <= 2) return {};
  return Utf16ToAnsi(data);
}

void ReplaceAnsiText(std::string& variable, EngineAddress text) { variable = EngineTextToAnsi(text); }

void ReplaceBinResult(std::vector<uint8_t>& variable, EngineAddress block) { variable = MakeBinResult(block); }

EngineAddress PassText(const TextArg& text) {
  if (text.text.empty()) return 0;
  auto create = BoundEntries().CreateBinEx;
  if (!create) return 0;
  return create(reinterpret_cast<EngineAddress>(text.text.c_str()), -4);
}

namespace {

// The memory of the last large block passed on this thread, for the next: fresh memory's first
// touch costs more than copying a picture into it. A call made while another's block is out gets
// memory of its own.
constexpr size_t kKeptBlockSmallest = size_t{1} << 20;
constexpr size_t kKeptBlockMost = size_t{64} << 20;
thread_local std::vector<uint8_t> kept_block;

}  // namespace

BytesArg::~BytesArg() {
  if (block.capacity() >= kKeptBlockSmallest && block.capacity() <= kKeptBlockMost) kept_block = std::move(block);
}

EngineAddress PassBytes(BytesArg& bytes) {
  if (bytes.data.size() > 0x7fffffff - 8) return 0;
  int32_t holder = 1;
  int32_t length = static_cast<int32_t>(bytes.data.size());
  const size_t size = 8 + bytes.data.size();
  uint8_t* block = bytes.small_block.data();
  if (size > bytes.small_block.size()) {
    if (size >= kKeptBlockSmallest && kept_block.capacity() >= size) bytes.block = std::move(kept_block);
    bytes.block.resize(size);
    block = bytes.block.data();
  }
  std::memcpy(block, &holder, 4);
  std::memcpy(block + 4, &length, 4);
  if (!bytes.data.empty()) std::memcpy(block + 8, bytes.data.data(), bytes.data.size());
  return reinterpret_cast<EngineAddress>(block);
}

}  // namespace lumo::binding
