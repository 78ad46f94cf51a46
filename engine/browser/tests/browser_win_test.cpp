// The browser control over the web view stand-in: inert until a host names the library by a full
// path, then pages load through the library and a page's call of a bound function runs the
// program's routine.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "common/text/text_convert.h"
#include "binding/engine_entries.h"
#include "engine/abi/browser_exports.h"
#include "engine/browser/browser_texts.h"
#include "engine/browser/win/browser_view.h"
#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/shell_exports.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/engine_test_window.h"

namespace entry_types {
using namespace lumo::binding::sig;
using lumo::binding::EntryPointer;
static_assert(std::is_same_v<decltype(&::Load_WebBrowserEx), EntryPointer<Nothing, C, t, t, i>>);
static_assert(std::is_same_v<decltype(&::RunJS_WebBrowserEx), EntryPointer<Bytes, C, b, i, i>>);
static_assert(std::is_same_v<decltype(&::BindFunction_WebBrowserEx), EntryPointer<Nothing, C, b, a, o, o>>);
static_assert(std::is_same_v<decltype(&::GetSource_WebBrowserEx), EntryPointer<Bytes, C>>);
static_assert(std::is_same_v<decltype(&::RunCmd_WebBrowserEx), EntryPointer<Int32, C, i, i, i, i, i>>);
}  // namespace entry_types

namespace lumo::engine {
namespace {

std::wstring FolderOfProgram() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  return folder.substr(0, folder.find_last_of(L"\\/"));
}

// An engine text in the text ring, as a host hands texts to the engine.
EngineAddress Text(const std::wstring& text) { return CreateBinEx(reinterpret_cast<EngineAddress>(text.c_str()), -6); }

// The system's byte array {1, length, UTF-16LE bytes} of a text, as the binding passes `b`.
std::vector<uint8_t> Utf16Bytes(const std::u16string& text) {
  std::vector<uint8_t> block(8);
  const int32_t head[2] = {1, static_cast<int32_t>(text.size() * 2)};
  std::memcpy(block.data(), head, sizeof head);
  for (char16_t unit : text) {
    block.push_back(static_cast<uint8_t>(unit));
    block.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return block;
}

std::u16string TextAt(EngineAddress text) {
  if (!text) return u"<none>";
  const auto* block = reinterpret_cast<const uint8_t*>(text);
  int32_t length = 0;
  std::memcpy(&length, block + 4, 4);
  return BytesToUtf16(std::span<const uint8_t>(block + 8, static_cast<size_t>(length)));
}

// The texts the page routine was last called with.
struct PageRoutineCall {
  std::vector<std::u16string> args;
} page_routine_call;
int32_t LUMO_ENGINE_CALL PageRoutine(EngineAddress a1, EngineAddress a2, EngineAddress a3) {
  page_routine_call.args = {TextAt(a1), TextAt(a2), TextAt(a3)};
  return 7;
}

class BrowserTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallBrowserView();
  }
  int32_t Make(const char* kind) { return MakeHosted(kind, {.width = 200, .height = 120, .event_offset = 14}); }
};

template <class F>
F Hook(HMODULE node, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(node, name)));
}

std::wstring LastUrl(HMODULE node) {
  auto last_url = Hook<lumoTestLastUrlFn>(node, "lumoTestLastUrl");
  wchar_t out[512] = {};
  last_url(out, 512);
  return out;
}

// One test: the library, once loaded, stays for the process.
TEST_F(BrowserTest, InertUntilAFullPathIsGivenThenLoadsAndRunsBoundFunctions) {
  const int32_t browser = Make("WebBrowserEx");
  const std::wstring address = L"https://service.test/imagerc?action=editimage";

  // No path, then a relative one: nothing is loaded, every call does nothing.
  Load_WebBrowserEx(browser, Text(address), 0, 0);
  CallInternalFunction_Ex(2019, Text(L"miniblink\\node.dll"), Text(L"node.dll"), 0, 0);
  Load_WebBrowserEx(browser, Text(address), 0, 0);
  const std::vector<uint8_t> script = Utf16Bytes(u"editimage('x')");
  EXPECT_EQ(RunJS_WebBrowserEx(browser, reinterpret_cast<EngineAddress>(script.data()), 0, 0), 0);
  EXPECT_EQ(GetModuleHandleW(L"node.dll"), nullptr) << "the library was searched for";
  EXPECT_EQ(GetPageAddress_WebBrowserEx(browser), 0);

  // The full path of the stand-in beside this program.
  const std::wstring node_path = FolderOfProgram() + L"\\miniblink\\node.dll";
  CallInternalFunction_Ex(2019, Text(node_path), 0, 0, 0);
  Load_WebBrowserEx(browser, Text(address), 0, 0);
  HMODULE node = GetModuleHandleW(node_path.c_str());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(LastUrl(node), address);
  EXPECT_EQ(Colour(browser, 2, 2), 0xFFFFFFu) << "the page's picture, not the plain panel";

  // The page's address is the one the library reports: after the page moved by itself, the new one.
  EXPECT_EQ(TextAt(GetPageAddress_WebBrowserEx(browser)), std::u16string(address.begin(), address.end()));
  auto navigate = Hook<lumoTestNavigateFn>(node, "lumoTestNavigate");
  ASSERT_EQ(navigate(nullptr, L"https://elsewhere.test/页"), 1);
  EXPECT_EQ(TextAt(GetPageAddress_WebBrowserEx(browser)), u"https://elsewhere.test/页");
  EXPECT_EQ(LastUrl(node), address);

  // Page text goes in as HTML.
  auto call_log = Hook<lumoTestCallLogFn>(node, "lumoTestCallLog");
  auto clear_log = Hook<lumoTestClearCallLogFn>(node, "lumoTestClearCallLog");
  clear_log();
  Load_WebBrowserEx(browser, Text(L"<html><body bgcolor=\"#2E2A2A\"></body></html>"), 0, 0);
  std::string log(static_cast<size_t>(call_log(nullptr, 0)) + 1, '\0');
  call_log(log.data(), static_cast<int>(log.size()));
  EXPECT_NE(log.find("wkeLoadHTMLW"), std::string::npos) << log;
  EXPECT_EQ(log.find("wkeLoadURLW"), std::string::npos) << log;

  // A bound function called by the page runs the routine with the call's texts.
  const std::vector<uint8_t> name = Utf16Bytes(u"oneditimagercok");
  BindFunction_WebBrowserEx(browser, reinterpret_cast<EngineAddress>(name.data()),
                            reinterpret_cast<EngineAddress>(&PageRoutine), 0, 0);
  auto call_bound = Hook<lumoTestCallBoundFunctionFn>(node, "lumoTestCallBoundFunction");
  const wchar_t* args[] = {L"加载完毕", L"data:image/png;base64,AAAA"};
  wchar_t answer[16] = {};
  EXPECT_EQ(call_bound("oneditimagercok", args, 2, answer, 16), 1);
  EXPECT_STREQ(answer, L"7");
  ASSERT_EQ(page_routine_call.args.size(), 3u);
  EXPECT_EQ(page_routine_call.args[0], u"加载完毕");
  EXPECT_EQ(page_routine_call.args[1], u"data:image/png;base64,AAAA");
  EXPECT_EQ(page_routine_call.args[2], u"<none>") << "an argument not given arrives as no text";

  // Unbound: the page's call runs nothing.
  page_routine_call.args.clear();
  BindFunction_WebBrowserEx(browser, reinterpret_cast<EngineAddress>(name.data()), 0, 0, 0);
  call_bound("oneditimagercok", args, 2, answer, 16);
  EXPECT_TRUE(page_routine_call.args.empty());

  // The stand-in keeps no source and runs no script; no download was announced.
  EXPECT_EQ(RunJS_WebBrowserEx(browser, reinterpret_cast<EngineAddress>(script.data()), 0, 0), 0);
  EXPECT_EQ(GetSource_WebBrowserEx(browser), 0);
  EXPECT_EQ(RunCmd_WebBrowserEx(browser, 999, 1, 1, 0, 0), 0);
  EXPECT_EQ(GetDownloadAddress_WebBrowserEx(browser, 1, 1), 0);

  // Other controls are left alone.
  const int32_t button = Make("ButtonEx");
  Load_WebBrowserEx(button, Text(L"https://elsewhere.test/"), 0, 0);
  EXPECT_EQ(LastUrl(node), address);
  EXPECT_EQ(GetPageAddress_WebBrowserEx(button), 0);
  EXPECT_EQ(FindControl(button)->kind_state, nullptr);
}

}  // namespace
}  // namespace lumo::engine
