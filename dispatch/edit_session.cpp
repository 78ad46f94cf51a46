#include "dispatch/edit_session.h"

#include <utility>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"
#include "dispatch/dispatch_state.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"

namespace lumo {
namespace {

EngineDataSource& DataSource() { return CurrentDispatchState().session.data_source; }

bool EngineLoaded() {
  const EngineCheck& check = CurrentDispatchState().session.engine_check;
  return !check || check();
}

// Without the engine no editor can show the value: one box, then the end a cancel gives (nothing
// written; the host told 0; edit mode answers "cancel:").
void EndEditWithoutEngine(std::span<const uint8_t> data) {
  framework::ShowMessageBox(nullptr, kNoEngineText, kNoEngineTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  EditInProgress() = true;
  FinishEdit(0, data);
}

EditBytes Int32Bytes(int32_t value) {
  ByteWriter out(4);
  out.WriteInt32(value);
  return out.Take();
}

}  // namespace

EditSession& Session() { return CurrentDispatchState().session.session; }

bool& EditInProgress() { return CurrentDispatchState().session.edit_in_progress; }

HostLinkValues& HostLink() { return CurrentDispatchState().session.host_link; }

void EndProcess() { ExitProcess(0); }

int32_t CallEditCallback(EditDispatcher routine, const EditCallArgs& args) {
  return routine ? routine(args) : 0;
}

int32_t EditCommand(const EditCallArgs& args, EditDispatcher dispatcher, PageCommandHandler page_handler) {
  EditSession& session = Session();
  switch (args.command) {
    case kEditCommandStart: {
      if (session.active) return 0;
      session.active = true;
      if (!EngineLoaded()) {
        session.host_flag = args.host_flag;
        EndEditWithoutEngine(args.data);
        return 0;
      }
      session.dispatcher = dispatcher;
      session.page_handler = page_handler;
      session.host_flag = args.host_flag;
      session.embedded = args.parent_window && reinterpret_cast<intptr_t>(GetPropW(args.parent_window, kLumoIdeProperty)) == 1;
      // Both components are set at every Start; the one that does not apply is 0.
      if (session.embedded) {
        session.frame_host = args.parent_window;
        session.control_handle = args.control_handle;
        session.control_window = nullptr;
      } else {
        session.control_window = args.control_window;
        session.control_handle = 0;
        if (session.frame_host == nullptr) {
          if (args.host_flag != 0 && args.host_flag != 1) session.frame_host = WindowFromInt32(args.host_flag);
          if (session.frame_host == nullptr && args.parent_window) {
            session.frame_host = GetAncestor(args.parent_window, GA_ROOT);
          }
          if (session.frame_host) session.host_parent = GetParent(session.frame_host);
        }
      }
      if (FrameLoaded()) {
        FitFrameToHost();
      } else {
        LoadEditFrame(!session.embedded && session.host_flag == 0);
      }
      if (!FrameVisible()) ShowFrame(true);
      session.control_kind = args.control_kind;
      session.property_index = args.property_index;
      return CallEditCallback(dispatcher, args);
    }
    case kEditCommandFitFrame:
      if (session.active) FitFrameToHost();
      return 1;
    case kEditCommandClose:
      if (session.active) {
        EditCallArgs quit;
        quit.command = kEditCommandQuit;
        CallEditCallback(session.dispatcher, quit);
      }
      ShowFrame(false);
      session.active = false;
      return 1;
    default:
      return 1;
  }
}

void SetEngineDataSource(EngineDataSource source) { DataSource() = std::move(source); }

void SetEngineCheck(EngineCheck check) { CurrentDispatchState().session.engine_check = std::move(check); }

EditBytes FetchBuiltInData(int32_t id) {
  if (DataSource()) return DataSource()(id);
  return Int32Bytes(id);
}

bool IsBuiltInDataReference(int32_t edit_type, std::span<const uint8_t> data) {
  // Text is always text, and an integer array of one or two values is a value, not a reference.
  if (edit_type == kEditTypeText || edit_type == kEditTypeInts) return false;
  return data.size() == 4 || data.size() == 8;
}

EditBytes ResolveDataHandle(int32_t edit_type, EditBytes data) {
  if (!IsBuiltInDataReference(edit_type, data)) return data;
  return FetchBuiltInData(ByteReader(data).ReadInt32());
}

int32_t DispatchEdit(const EditCallArgs& args) {
  switch (args.command) {
    case kEditCommandStart: {
      EditInProgress() = true;
      const int32_t edit_type = EditTypeForProperty(
          args.control_kind, args.property_index, [&](const std::string& text, const std::string& title) {
            // Brought to the foreground so that it never opens behind the designer.
            framework::ShowMessageBox(FrameWindow(), text, title, MB_OK | MB_SETFOREGROUND);
          });
      EditBytes data;
      if (!args.data.empty()) data.assign(args.data.begin(), args.data.end());
      // Every edit type asks for its page, 0 of an unsupported pair too; that type then meets the
      // box of an editor still pending, and the edit ends.
      ShowServicePage(ServicePageAddress(ServiceBaseAddress(), edit_type));
      if (IsBuiltInDataReference(edit_type, data)) {
        OpenEditorForEditType(edit_type, ResolveDataHandle(edit_type, data), data);
      } else {
        OpenEditorForEditType(edit_type, data, data);
      }
      return 0;
    }
    case kEditCommandQuit:
      EndProcess();
    default:
      return 0;
  }
}

void FinishEdit(int32_t status, std::span<const uint8_t> bytes, int32_t) {
  if (!EditInProgress()) return;
  EditInProgress() = false;
  ForgetDockedEditor();
  EndSession(status, EditBytes(bytes.begin(), bytes.end()));
}

bool CommitConfirmedResult(std::span<const uint8_t> bytes, bool changed) {
  ValueFile& file = Session().value_file;
  file.written = false;
  const HWND owner = FrameLoaded() ? FrameWindow() : nullptr;
  // An unchanged result stands for what was read: once another program changed, replaced or
  // removed the file, it answers as a cancel does (nothing written, no box).
  if (CommitOfResult(file, bytes, changed) == FileCommit::kNothing) {
    // What the file held at the start is the result, and it is not written again.
    file.written = !file.path.empty() && file.read && !changed && ValueFileUnchanged(file);
    return true;
  }
  SeenFile expected{.stamp = file.stamp, .bytes = file.bytes};
  for (;;) {
    // A change another program made meanwhile is replaced only when the user says so; what the
    // user agreed to replace is what the file was when asked.
    if (!FileStillAsExpected(file.path, expected.expected())) {
      if (!changed) return true;
      SeenFile seen = SeeFile(file.path);
      if (AskAboutChangedFile(file.path, bytes, owner) != ChangedFileChoice::kReplace) {
        file.written.reset();
        return false;
      }
      expected = std::move(seen);
    }
    // Checked again right before the replace: a change made after the check above asks again.
    switch (WriteDataFile(file.path, bytes, owner, expected.expected())) {
      case FileWrite::kWritten:
        file.written = true;
        return true;
      case FileWrite::kFailed:
        file.written.reset();
        return false;
      case FileWrite::kChangedMeanwhile:
        break;
    }
  }
}

bool ResultReachedFile(int32_t status) { return status != 0 && Session().value_file.written.value_or(false); }

void EndSession(int32_t status, std::span<const uint8_t> bytes) {
  EditSession& session = Session();
  if (!session.active) return;
  session.active = false;
  session.result.assign(bytes.begin(), bytes.end());
  // A result confirmed without an editor window that committed it has none to go back to: it is
  // written here, and a failed write (said in its box) ends the edit as cancelled. Without the
  // opened value to compare, an empty result is the unchanged one.
  if (status != 0 && !session.value_file.written.has_value() &&
      !CommitConfirmedResult(session.result, !session.result.empty())) {
    status = 0;
  }
  session.status = status;
  if (session.host_flag != 0) {
    ReturnResultToHost(status);
    ShowFrame(false);
  } else {
    QueueFrameDestruction();
  }
}

void EndSessionWithBlock(int32_t status, const uint8_t* block, int32_t length) {
  if (block != nullptr && length >= 1) {
    EndSession(status, std::span<const uint8_t>(block, static_cast<size_t>(length)));
  } else {
    EndSession(status, {});
  }
}

void ReturnResultToHost(int32_t status) {
  // The host reads the file back on wParam 1: a result that is not in the file is reported as
  // cancelled, and so is an unchanged edit of a file that could not be read.
  PostMessageW(HostLink().host_window, kHostLinkEditDone, ResultReachedFile(status) ? 1 : 0, 0);
}

}  // namespace lumo
