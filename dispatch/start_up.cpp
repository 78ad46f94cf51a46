#include "dispatch/start_up.h"

#include <windows.h>

#include "common/text/wide_text.h"
#include "common/win/key_filter.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/data_file.h"
#include "dispatch/dispatch_state.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_request.h"
#include "dispatch/edit_types.h"
#include "dispatch/host_link.h"
#include "dispatch/library_folder.h"
#include "dispatch/page_bridge.h"
#include "engine/abi/control_kinds.h"
#include "platform/framework/services.h"

namespace lumo {

StartUpValues& StartValues() { return CurrentDispatchState().start_up; }

namespace {

std::vector<std::string> NarrowArguments(std::span<const std::wstring> arguments) {
  std::vector<std::string> narrow;
  for (const auto& argument : arguments) narrow.push_back(WideToText(argument));
  return narrow;
}

// The value of the file at `path` for an edit whose confirmed result goes back into it (written
// by the editor's "确定" before it closes).
DataFileRead OpenValueFile(const std::wstring& path) {
  DataFileRead read = ReadDataFile(path, nullptr);
  Session().value_file = OpenedValueFile(path, read);
  return read;
}

// A path as the system takes it: full, with the dots and spaces that end its last name dropped
// ("v.txt." and "v.txt " name "v.txt"). `path` itself when the system cannot say.
std::wstring FullPathName(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length > 32768) return path;
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// The path in an edit-mode answer's tag (code page 936): the file's short path name where the
// code page cannot hold its long one, so that the first copy reads the file that was edited.
std::string AnswerTagPath(const std::wstring& path) {
  const std::string text = WideToText(path);
  if (TextToWide(text) == path) return text;
  std::wstring short_path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetShortPathNameW(path.c_str(), short_path.data(), static_cast<DWORD>(short_path.size()));
    if (length == 0 || length > 32768) return text;
    if (length < short_path.size()) {
      short_path.resize(length);
      break;
    }
    short_path.resize(length);
  }
  const std::string short_text = WideToText(short_path);
  return TextToWide(short_text) == short_path ? short_text : text;
}

// File mode: the file's value edited and written back on "确定". The edit type comes from the
// name the system opens.
void EditFileValue(const std::wstring& path, EditDispatcher dispatcher, PageCommandHandler page_handler) {
  const int32_t edit_type = EditTypeFromExtension(WideToText(FullPathName(path)));
  const DataFileRead read = OpenValueFile(path);
  RunEditLoop(edit_type, dispatcher, page_handler, read.bytes, nullptr);
}

}  // namespace

void StartUp(std::span<const std::wstring> arguments) {
  SetServiceBaseAddress(ServiceBaseFromSetting(ReadServiceBaseSetting()));
  // Only the default mode edits the built-in window skin; the other modes need not reach the engine.
  const bool default_mode = ChooseCommandLineMode(NarrowArguments(arguments)).mode == CommandLineMode::kDefault;
  DispatchCommandLine(DispatchEdit, PageBridgeCallback, kEditTypeSkin,
                      default_mode ? FetchBuiltInData(engine::kKindWindow) : EditBytes{}, arguments);
}

int32_t DispatchCommandLine(EditDispatcher dispatcher, PageCommandHandler page_handler, int32_t default_edit_type,
                            const EditBytes& default_data, std::span<const std::wstring> arguments) {
  StartValues().dispatcher = dispatcher;
  StartValues().page_handler = page_handler;
  const CommandLineChoice choice = ChooseCommandLineMode(NarrowArguments(arguments));
  EditBytes result;
  switch (choice.mode) {
    case CommandLineMode::kHost:
      HostLink().command_file = arguments[0];
      HostLink().data_file = arguments[1];
      HostLink().host_window = reinterpret_cast<HWND>(choice.host_window);
      LoadHostLinkWindow();
      return 0;
    case CommandLineMode::kFile:
      EditFileValue(arguments[0], dispatcher, page_handler);
      break;
    case CommandLineMode::kEdit: {
      const std::wstring& path = arguments[0];
      const std::string type_name = EditTypeInfo(choice.edit_type, kEditTypeName, "");
      const DataFileRead read = OpenValueFile(path);
      // The first copy reads the file back on "ok:": a result that did not reach it is a cancel,
      // and so is an unchanged edit of a file that could not be read.
      const bool confirmed =
          ResultReachedFile(RunEditLoop(choice.edit_type, dispatcher, page_handler, read.bytes, &result));
      const std::string tag = AnswerTagPath(path);
      const bool placed = confirmed ? CopyDataToClipboard(type_name, result, "ok:" + tag)
                                    : CopyDataToClipboard(type_name, {}, "cancel:" + tag);
      if (!placed) {
        framework::ShowMessageBox(nullptr, "剪贴板被其他程序占用，编辑结果无法交回。", "提示", MB_OK | MB_ICONWARNING);
      }
      break;
    }
    case CommandLineMode::kDefault:
      Session().value_file = ValueFile{};
      RunEditLoop(default_edit_type, dispatcher, page_handler, default_data, &result);
      break;
  }
  EndProcess();
}

int32_t RunEditLoop(int32_t edit_type, EditDispatcher dispatcher, PageCommandHandler page_handler,
                    const EditBytes& data, EditBytes* result) {
  KeepProcessAfterFrame();
  Session().status = 0;
  EditCallArgs args;
  args.command = kEditCommandStart;
  args.control_kind = -edit_type;
  args.data = data;
  EditCommand(args, dispatcher, page_handler);
  HWND frame = FrameWindow();
  MSG message{};
  while (Session().active && frame && IsWindow(frame)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    if (FilterKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (result) *result = Session().status != 0 ? Session().result : data;
  return Session().status;
}

}  // namespace lumo
