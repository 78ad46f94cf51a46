// The thin operations of WebViewHost: each reaches its library function with its arguments (read
// back from the stand-in's call log), registrations keep their adapters under their keys, and the
// operations with byte forms (proxy record, page bitmap) give the exact bytes.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "dispatch/webview/tests/web_view_fixture.h"

namespace lumo::test {
namespace {

using ::testing::ElementsAreArray;

void* const kParam = reinterpret_cast<void*>(static_cast<intptr_t>(0x1234));
const std::string kParamText = "0x1234";

// Expected log form of a text the host converts before the call: the text taken to UTF-16 by
// TextToUtf16, then to UTF-8. Rows for the Raw methods use the literal unchanged, which is how the
// two kinds of method are told apart.
std::string U8(const std::string& text) { return Utf16ToText(TextToUtf16(text), kCodePageUtf8); }
// Builds the UTF-16 argument for the W methods; the rows pass only ASCII, so their expected log
// text is the same ASCII.
ByteBlock W(const std::string& text) { return AnsiToUtf16(text); }
// Formats a pointer as 0x plus lowercase hex, the form the log uses for frames and addresses. For
// example, 0x1234 gives "0x1234", matching kParamText. Thirty-two bytes hold "0x", sixteen digits
// and the terminator.
std::string Hex(const void* pointer) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
  return buffer;
}

// One row of the table below: how to call an operation, and what must then show in the call log.
struct Operation {
  // Printed with any failed expectation so the failing row can be found.
  const char* name;
  // Calls exactly one WebViewHost method. Lambdas that need the frame or the script-context
  // address capture them.
  std::function<void(WebViewHost&)> run;
  std::string logged;           // "%v" stands for the view
  const char* key = nullptr;    // registrations: the key that holds the adapter
  int slots = 0;                // and the adapter's argument slots
};

// Runs every row against the fixture's host, with the log cleared before each, so a row passes
// only if its own call produced its expected line.
TEST_F(WebViewTest, EveryOperationReachesItsLibraryFunctionWithItsArguments) {
  // Fetched before the table because several rows pass this frame and their expected lines embed
  // its address. It must be non-null, or those rows would only test a null handle.
  wkeWebFrameHandle frame = host_.GetMainFrame();
  // Only its address matters: the expected line for GetMainWorldScriptContext embeds
  // Hex(&script_context), so it must outlive the loop.
  int script_context = 0;  // where the context is written; the log shows its address
  ASSERT_NE(frame, nullptr);
  // Hex form of the frame, spliced into every frame-taking row's expected line.
  const std::string f = Hex(frame);
  // The rows pair a wrapper with its library entry point. Wrappers that convert text map to the W
  // entry point with U8 text, and Raw wrappers pass bytes as given. The PostURLW row builds its
  // string with an explicit length of 35, so the embedded NUL of "a\0b" is kept rather than ending
  // the literal. Booleans log as 0/1, SetUserKeyValue's 42 logs as 0x2a, and SetDragFiles joins
  // its names with ';' and logs the count 2.
  const Operation operations[] = {
      {"GetHostWindow", [](WebViewHost& h) { h.GetHostWindow(); }, "wkeGetHostHWND(%v)"},
      {"GetSource", [](WebViewHost& h) { h.GetSource(); }, "wkeGetSource(%v)"},
      {"SetDebugConfig", [](WebViewHost& h) { h.SetDebugConfig("mode", "是"); },
       "wkeSetDebugConfig(%v,\"mode\",\"" + U8("是") + "\")"},
      {"SetDebugConfigRaw", [](WebViewHost& h) { h.SetDebugConfigRaw("mode", "是"); },
       "wkeSetDebugConfig(%v,\"mode\",\"是\")"},
      {"SetNavigationToNewWindowEnable", [](WebViewHost& h) { h.SetNavigationToNewWindowEnable(false); },
       "wkeSetNavigationToNewWindowEnable(%v,0)"},
      {"SetMouseEnabled", [](WebViewHost& h) { h.SetMouseEnabled(true); }, "wkeSetMouseEnabled(%v,1)"},
      {"SetTouchEnabled", [](WebViewHost& h) { h.SetTouchEnabled(true); }, "wkeSetTouchEnabled(%v,1)"},
      {"SetNpapiPluginsEnabled", [](WebViewHost& h) { h.SetNpapiPluginsEnabled(true); },
       "wkeSetNpapiPluginsEnabled(%v,1)"},
      {"SetHeadlessEnabled", [](WebViewHost& h) { h.SetHeadlessEnabled(false); }, "wkeSetHeadlessEnabled(%v,0)"},
      {"SetDragEnable", [](WebViewHost& h) { h.SetDragEnable(true); }, "wkeSetDragEnable(%v,1)"},
      {"SetDragDropEnable", [](WebViewHost& h) { h.SetDragDropEnable(false); }, "wkeSetDragDropEnable(%v,0)"},
      {"SetMemoryCacheEnable", [](WebViewHost& h) { h.SetMemoryCacheEnable(true); },
       "wkeSetMemoryCacheEnable(%v,1)"},
      {"GetName", [](WebViewHost& h) { h.GetName(); }, "wkeGetName(%v)"},
      {"SetName", [](WebViewHost& h) { h.SetName("视图"); }, "wkeSetName(%v,\"视图\")"},
      {"SleepView", [](WebViewHost& h) { h.SleepView(); }, "wkeSleep(%v)"},
      {"WakeView", [](WebViewHost& h) { h.WakeView(); }, "wkeWake(%v)"},
      {"IsAwake", [](WebViewHost& h) { h.IsAwake(); }, "wkeIsAwake(%v)"},
      {"SetUserAgent", [](WebViewHost& h) { h.SetUserAgent("浏览器"); },
       "wkeSetUserAgentW(%v,\"" + U8("浏览器") + "\")"},
      {"SetUserAgentW", [](WebViewHost& h) { h.SetUserAgentW(W("agent")); }, "wkeSetUserAgentW(%v,\"agent\")"},
      {"GetUserAgent", [](WebViewHost& h) { h.GetUserAgent(); }, "wkeGetUserAgent(%v)"},
      {"LoadPageW", [](WebViewHost& h) { h.LoadPageW(W("page.html")); }, "wkeLoadW(%v,\"page.html\")"},
      {"LoadPage", [](WebViewHost& h) { h.LoadPage("页面.html"); }, "wkeLoadW(%v,\"" + U8("页面.html") + "\")"},
      {"LoadURLW", [](WebViewHost& h) { h.LoadURLW(W("http://a/")); }, "wkeLoadURLW(%v,\"http://a/\")"},
      {"LoadURL", [](WebViewHost& h) { h.LoadURL("http://a/字"); }, "wkeLoadURLW(%v,\"http://a/" + U8("字") + "\")"},
      {"LoadHTMLW", [](WebViewHost& h) { h.LoadHTMLW(W("<p>")); }, "wkeLoadHTMLW(%v,\"<p>\")"},
      {"LoadHTML", [](WebViewHost& h) { h.LoadHTML("<p>字</p>"); }, "wkeLoadHTMLW(%v,\"" + U8("<p>字</p>") + "\")"},
      {"LoadHtmlWithBaseUrl", [](WebViewHost& h) { h.LoadHtmlWithBaseUrl("<b>粗</b>", "http://b/"); },
       "wkeLoadHtmlWithBaseUrl(%v,\"" + U8("<b>粗</b>") + "\",\"http://b/\")"},
      {"LoadHtmlWithBaseUrlRaw", [](WebViewHost& h) { h.LoadHtmlWithBaseUrlRaw("<b>粗</b>", "http://b/"); },
       "wkeLoadHtmlWithBaseUrl(%v,\"<b>粗</b>\",\"http://b/\")"},
      {"LoadFileW", [](WebViewHost& h) { h.LoadFileW(W("C:\\a.html")); }, "wkeLoadFileW(%v,\"C:\\a.html\")"},
      {"LoadFile", [](WebViewHost& h) { h.LoadFile("C:\\文件.html"); },
       "wkeLoadFileW(%v,\"C:\\" + U8("文件.html") + "\")"},
      {"PostURLW", [](WebViewHost& h) { h.PostURLW(W("http://p/"), ByteBlock{'a', 0, 'b'}); },
       std::string("wkePostURLW(%v,\"http://p/\",\"a\0b\",3)", 35)},
      {"PostURL", [](WebViewHost& h) { h.PostURL("http://p/", {}); }, "wkePostURLW(%v,\"http://p/\",\"\",0)"},
      {"GetURLRaw", [](WebViewHost& h) { h.GetURLRaw(); }, "wkeGetURL(%v)"},
      {"GetURL", [](WebViewHost& h) { h.GetURL(); }, "wkeGetURL(%v)"},
      {"IsLoading", [](WebViewHost& h) { h.IsLoading(); }, "wkeIsLoading(%v)"},
      {"IsLoadingSucceeded", [](WebViewHost& h) { h.IsLoadingSucceeded(); }, "wkeIsLoadingSucceeded(%v)"},
      {"IsLoadingFailed", [](WebViewHost& h) { h.IsLoadingFailed(); }, "wkeIsLoadingFailed(%v)"},
      {"IsLoadingCompleted", [](WebViewHost& h) { h.IsLoadingCompleted(); }, "wkeIsLoadingCompleted(%v)"},
      {"IsDocumentReady", [](WebViewHost& h) { h.IsDocumentReady(); }, "wkeIsDocumentReady(%v)"},
      {"StopLoading", [](WebViewHost& h) { h.StopLoading(); }, "wkeStopLoading(%v)"},
      {"Reload", [](WebViewHost& h) { h.Reload(); }, "wkeReload(%v)"},
      {"GetTitle", [](WebViewHost& h) { h.GetTitle(); }, "wkeGetTitleW(%v)"},
      {"GetTitleW", [](WebViewHost& h) { h.GetTitleW(); }, "wkeGetTitleW(%v)"},
      {"GetWidth", [](WebViewHost& h) { h.GetWidth(); }, "wkeGetWidth(%v)"},
      {"GetHeight", [](WebViewHost& h) { h.GetHeight(); }, "wkeGetHeight(%v)"},
      {"GetContentWidth", [](WebViewHost& h) { h.GetContentWidth(); }, "wkeGetContentWidth(%v)"},
      {"GetContentHeight", [](WebViewHost& h) { h.GetContentHeight(); }, "wkeGetContentHeight(%v)"},
      {"CanGoBack", [](WebViewHost& h) { h.CanGoBack(); }, "wkeCanGoBack(%v)"},
      {"GoBack", [](WebViewHost& h) { h.GoBack(); }, "wkeGoBack(%v)"},
      {"CanGoForward", [](WebViewHost& h) { h.CanGoForward(); }, "wkeCanGoForward(%v)"},
      {"GoForward", [](WebViewHost& h) { h.GoForward(); }, "wkeGoForward(%v)"},
      {"EditorSelectAll", [](WebViewHost& h) { h.EditorSelectAll(); }, "wkeEditorSelectAll(%v)"},
      {"EditorUnSelect", [](WebViewHost& h) { h.EditorUnSelect(); }, "wkeEditorUnSelect(%v)"},
      {"EditorCopy", [](WebViewHost& h) { h.EditorCopy(); }, "wkeEditorCopy(%v)"},
      {"EditorCut", [](WebViewHost& h) { h.EditorCut(); }, "wkeEditorCut(%v)"},
      {"EditorPaste", [](WebViewHost& h) { h.EditorPaste(); }, "wkeEditorPaste(%v)"},
      {"EditorDelete", [](WebViewHost& h) { h.EditorDelete(); }, "wkeEditorDelete(%v)"},
      {"EditorUndo", [](WebViewHost& h) { h.EditorUndo(); }, "wkeEditorUndo(%v)"},
      {"EditorRedo", [](WebViewHost& h) { h.EditorRedo(); }, "wkeEditorRedo(%v)"},
      {"GetCookie", [](WebViewHost& h) { h.GetCookie(); }, "wkeGetCookie(%v)"},
      {"GetCookieW", [](WebViewHost& h) { h.GetCookieW(); }, "wkeGetCookieW(%v)"},
      {"SetCookie", [](WebViewHost& h) { h.SetCookie("http://c/", "k=v"); },
       "wkeSetCookie(%v,\"http://c/\",\"k=v\")"},
      {"SetCookieEnabled", [](WebViewHost& h) { h.SetCookieEnabled(false); }, "wkeSetCookieEnabled(%v,0)"},
      {"IsCookieEnabled", [](WebViewHost& h) { h.IsCookieEnabled(); }, "wkeIsCookieEnabled(%v)"},
      {"SetCookieJarPathW", [](WebViewHost& h) { h.SetCookieJarPathW(W("C:\\jar")); },
       "wkeSetCookieJarPath(%v,\"C:\\jar\")"},
      {"SetCookieJarPath", [](WebViewHost& h) { h.SetCookieJarPath("C:\\饼"); },
       "wkeSetCookieJarPath(%v,\"C:\\" + U8("饼") + "\")"},
      {"SetCookieJarFullPathW", [](WebViewHost& h) { h.SetCookieJarFullPathW(W("C:\\j.dat")); },
       "wkeSetCookieJarFullPath(%v,\"C:\\j.dat\")"},
      {"SetCookieJarFullPath", [](WebViewHost& h) { h.SetCookieJarFullPath("C:\\j2.dat"); },
       "wkeSetCookieJarFullPath(%v,\"C:\\j2.dat\")"},
      {"SetLocalStorageFullPathW", [](WebViewHost& h) { h.SetLocalStorageFullPathW(W("C:\\ls")); },
       "wkeSetLocalStorageFullPath(%v,\"C:\\ls\")"},
      {"SetLocalStorageFullPath", [](WebViewHost& h) { h.SetLocalStorageFullPath("C:\\ls2"); },
       "wkeSetLocalStorageFullPath(%v,\"C:\\ls2\")"},
      {"SetMediaVolume", [](WebViewHost& h) { h.SetMediaVolume(0.5f); }, "wkeSetMediaVolume(%v,0.5)"},
      {"GetMediaVolume", [](WebViewHost& h) { h.GetMediaVolume(); }, "wkeGetMediaVolume(%v)"},
      {"SetViewFocus", [](WebViewHost& h) { h.SetViewFocus(); }, "wkeSetFocus(%v)"},
      {"KillViewFocus", [](WebViewHost& h) { h.KillViewFocus(); }, "wkeKillFocus(%v)"},
      {"RunJSW", [](WebViewHost& h) { h.RunJSW(W("1+1")); }, "wkeRunJSW(%v,\"1+1\")"},
      {"RunJS", [](WebViewHost& h) { h.RunJS("a='字'"); }, "wkeRunJSW(%v,\"" + U8("a='字'") + "\")"},
      {"RunJSRaw", [](WebViewHost& h) { h.RunJSRaw("a='字'"); }, "wkeRunJS(%v,\"a='字'\")"},
      {"RunJsByFrameRaw", [frame](WebViewHost& h) { h.RunJsByFrameRaw(frame, "s='字'", true); },
       "wkeRunJsByFrame(%v," + f + ",\"s='字'\",1)"},
      {"RunJsByFrame", [frame](WebViewHost& h) { h.RunJsByFrame(frame, "s='字'", false); },
       "wkeRunJsByFrame(%v," + f + ",\"" + U8("s='字'") + "\",0)"},
      {"GetMainWorldScriptContext", [frame, &script_context](WebViewHost& h) { h.GetMainWorldScriptContext(frame, &script_context); },
       "wkeWebFrameGetMainWorldScriptContext(%v," + f + "," + Hex(&script_context) + ")"},
      {"GlobalExec", [](WebViewHost& h) { h.GlobalExec(); }, "wkeGlobalExec(%v)"},
      {"SetZoomFactor", [](WebViewHost& h) { h.SetZoomFactor(1.25f); }, "wkeSetZoomFactor(%v,1.25)"},
      {"GetZoomFactor", [](WebViewHost& h) { h.GetZoomFactor(); }, "wkeGetZoomFactor(%v)"},
      {"SetEditable", [](WebViewHost& h) { h.SetEditable(true); }, "wkeSetEditable(%v,1)"},
      {"GetCursorInfoType", [](WebViewHost& h) { h.GetCursorInfoType(); }, "wkeGetCursorInfoType(%v)"},
      {"SetUserKeyValue", [](WebViewHost& h) { h.SetUserKeyValue("键", 42); }, "wkeSetUserKeyValue(%v,\"键\",0x2a)"},
      {"SetDragFiles", [](WebViewHost& h) { h.SetDragFiles(1, 2, 3, 4, {"a.txt", "文件.txt"}); },
       "wkeSetDragFiles(%v,1,2,3,4,\"a.txt;" + U8("文件.txt") + "\",2)"},
      {"GetMainFrame", [](WebViewHost& h) { h.GetMainFrame(); }, "wkeWebFrameGetMainFrame(%v)"},
      {"SetCspCheckEnable", [](WebViewHost& h) { h.SetCspCheckEnable(true); }, "wkeSetCspCheckEnable(%v,1)"},
      {"SetViewNetInterface", [](WebViewHost& h) { h.SetViewNetInterface("eth0"); },
       "wkeSetViewNetInterface(%v,\"eth0\")"},
      {"IsMainFrame", [frame](WebViewHost& h) { h.IsMainFrame(frame); }, "wkeIsMainFrame(%v," + f + ")"},
      {"IsWebRemoteFrame", [frame](WebViewHost& h) { h.IsWebRemoteFrame(frame); },
       "wkeIsWebRemoteFrame(%v," + f + ")"},
      {"GC", [](WebViewHost& h) { h.GC(30); }, "wkeGC(%v,30)"},
      {"SetDeviceParameter", [](WebViewHost& h) { h.SetDeviceParameter("navigator.platform", "Win32", 1, 2.5f); },
       "wkeSetDeviceParameter(%v,\"navigator.platform\",\"Win32\",1,2.5)"},
      {"AddPluginDirectory", [](WebViewHost& h) { h.AddPluginDirectory("插件"); },
       "wkeAddPluginDirectory(%v,\"" + U8("插件") + "\")"},
      {"AddPluginDirectoryW", [](WebViewHost& h) { h.AddPluginDirectoryW(W("plugins")); },
       "wkeAddPluginDirectory(%v,\"plugins\")"},
      {"GetGlobalExecByFrame", [frame](WebViewHost& h) { h.GetGlobalExecByFrame(frame); },
       "wkeGetGlobalExecByFrame(%v," + f + ")"},
      {"InsertCSSByFrame", [frame](WebViewHost& h) { h.InsertCSSByFrame(frame, "p{content:'字'}"); },
       "wkeInsertCSSByFrame(%v," + f + ",\"" + U8("p{content:'字'}") + "\")"},
      {"SetResourceGc", [](WebViewHost& h) { h.SetResourceGc(5); }, "wkeSetResourceGc(%v,5)"},
      {"GetFrameUrl", [frame](WebViewHost& h) { h.GetFrameUrl(frame); }, "wkeGetFrameUrl(%v," + f + ")"},
      {"IsProcessingUserGesture", [](WebViewHost& h) { h.IsProcessingUserGesture(); },
       "wkeIsProcessingUserGesture(%v)"},
      {"PerformCookieCommand", [](WebViewHost& h) { h.PerformCookieCommand(2); }, "wkePerformCookieCommand(%v,2)"},
      {"VisitAllCookie",
       [](WebViewHost& h) {
         // The visitor takes eight parameters, matching the eight slots checked for its adapter.
         // The log shows the 0x77 parameter before the callback, unlike the On* rows.
         h.VisitAllCookie([](void*, const char*, const char*, const char*, const char*, int, int, int*) { return true; },
                          reinterpret_cast<void*>(static_cast<intptr_t>(0x77)));
       },
       "wkeVisitAllCookie(%v,0x77,cb)", "wvCookieVisitorCallback", 8},
      {"SerializeToMHTML", [](WebViewHost& h) { h.SerializeToMHTML(); }, "wkeUtilSerializeToMHTML(%v)"},
      {"SerializeToMHTMLRaw", [](WebViewHost& h) { h.SerializeToMHTMLRaw(); }, "wkeUtilSerializeToMHTML(%v)"},
      {"SetTitleChangedHandler",
       [](WebViewHost& h) { h.SetTitleChangedHandler([](wkeWebView, void*, wkeString) {}, kParam); },
       "wkeOnTitleChanged(%v,cb," + kParamText + ")", "wvOnTitleChange", 3},
      {"SetURLChangedHandler",
       [](WebViewHost& h) { h.SetURLChangedHandler([](wkeWebView, void*, wkeString) {}, kParam); },
       "wkeOnURLChanged(%v,cb," + kParamText + ")", "wvOnUrlChange", 3},
      {"SetURLChanged2Handler",
       [](WebViewHost& h) {
         // Four parameters including the frame handle, so this adapter has four slots against
         // three for SetURLChangedHandler.
         h.SetURLChanged2Handler([](wkeWebView, void*, wkeWebFrameHandle, wkeString) {}, kParam);
       },
       "wkeOnURLChanged2(%v,cb," + kParamText + ")", "wvOnUrlChange2", 4},
      {"SetAlertHandler", [](WebViewHost& h) { h.SetAlertHandler([](wkeWebView, void*, wkeString) {}, kParam); },
       "wkeOnAlertBox(%v,cb," + kParamText + ")", "wvOnAlertBox", 3},
      {"SetConfirmHandler",
       [](WebViewHost& h) { h.SetConfirmHandler([](wkeWebView, void*, wkeString) { return true; }, kParam); },
       "wkeOnConfirmBox(%v,cb," + kParamText + ")", "wvOnConfirmBox", 3},
      {"SetPromptHandler",
       [](WebViewHost& h) {
         // Three strings after the view and parameter, five slots in all.
         h.SetPromptHandler([](wkeWebView, void*, wkeString, wkeString, wkeString) { return true; }, kParam);
       },
       "wkeOnPromptBox(%v,cb," + kParamText + ")", "wvOnPromptBox", 5},
      {"SetNavigationHandler",
       [](WebViewHost& h) { h.SetNavigationHandler([](wkeWebView, void*, int, wkeString) { return true; }, kParam); },
       "wkeOnNavigation(%v,cb," + kParamText + ")", "wvOnNavigation", 4},
      {"SetCreateViewHandler",
       [](WebViewHost& h) {
         // Returns the view it receives, so the handler yields a view as its signature requires.
         h.SetCreateViewHandler([](wkeWebView v, void*, int, wkeString, const void*) { return v; }, kParam);
       },
       "wkeOnCreateView(%v,cb," + kParamText + ")", "wvOnCreateView", 5},
      {"SetDocumentReadyHandler", [](WebViewHost& h) { h.SetDocumentReadyHandler([](wkeWebView, void*) {}, kParam); },
       "wkeOnDocumentReady(%v,cb," + kParamText + ")", "wvOnDocumentReady", 2},
      {"SetDocumentReady2Handler",
       [](WebViewHost& h) { h.SetDocumentReady2Handler([](wkeWebView, void*, wkeWebFrameHandle) {}, kParam); },
       "wkeOnDocumentReady2(%v,cb," + kParamText + ")", "wvOnDocumentReady2", 3},
      {"SetLoadingFinishHandler",
       [](WebViewHost& h) {
         // Five parameters: view, parameter, two strings and an int.
         h.SetLoadingFinishHandler([](wkeWebView, void*, wkeString, int, wkeString) {}, kParam);
       },
       "wkeOnLoadingFinish(%v,cb," + kParamText + ")", "wvOnLoadingFinish", 5},
      {"SetDownloadHandler",
       [](WebViewHost& h) { h.SetDownloadHandler([](wkeWebView, void*, const char*) { return true; }, kParam); },
       "wkeOnDownload(%v,cb," + kParamText + ")", "wvOnDownload", 3},
      {"SetConsoleHandler",
       [](WebViewHost& h) {
         // Seven parameters, the widest of the On* handlers here.
         h.SetConsoleHandler([](wkeWebView, void*, int, wkeString, wkeString, unsigned, wkeString) {}, kParam);
       },
       "wkeOnConsole(%v,cb," + kParamText + ")", "wvOnConsole", 7},
      {"SetLoadUrlBeginHandler",
       [](WebViewHost& h) {
         // Four slots; the net job handle is the last argument.
         h.SetLoadUrlBeginHandler([](wkeWebView, void*, const char*, wkeNetJob) { return true; }, kParam);
       },
       "wkeOnLoadUrlBegin(%v,cb," + kParamText + ")", "wvOnLoadUrlBegin", 4},
      {"SetLoadUrlEndHandler",
       [](WebViewHost& h) {
         // Six parameters, including a buffer pointer and its int length.
         h.SetLoadUrlEndHandler([](wkeWebView, void*, const char*, wkeNetJob, void*, int) {}, kParam);
       },
       "wkeOnLoadUrlEnd(%v,cb," + kParamText + ")", "wvOnLoadUrlEnd", 6},
      {"SetDidCreateScriptContextHandler",
       [](WebViewHost& h) {
         // Six slots: frame, a context pointer and two ints after view and parameter.
         h.SetDidCreateScriptContextHandler([](wkeWebView, void*, wkeWebFrameHandle, void*, int, int) {}, kParam);
       },
       "wkeOnDidCreateScriptContext(%v,cb," + kParamText + ")", "wvOnDidCreateScriptContext", 6},
      {"SetWillReleaseScriptContextHandler",
       [](WebViewHost& h) {
         // One fewer int than the create-context handler, so five slots.
         h.SetWillReleaseScriptContextHandler([](wkeWebView, void*, wkeWebFrameHandle, void*, int) {}, kParam);
       },
       "wkeOnWillReleaseScriptContext(%v,cb," + kParamText + ")", "wvOnWillReleaseScriptContext", 5},
      {"SetResponseHandler",
       [](WebViewHost& h) {
         // Registered through wkeNetOnResponse, so its log line has the wkeNetOn prefix, not
         // wkeOn.
         h.SetResponseHandler([](wkeWebView, void*, const char*, wkeNetJob) { return true; }, kParam);
       },
       "wkeNetOnResponse(%v,cb," + kParamText + ")", "wvOnResponse", 4},
      {"SetMouseOverUrlChangedHandler",
       [](WebViewHost& h) { h.SetMouseOverUrlChangedHandler([](wkeWebView, void*, wkeString) {}, kParam); },
       "wkeOnMouseOverUrlChanged(%v,cb," + kParamText + ")", "wvOnMouseOverUrlChanged", 3},
      {"SetWillMediaLoadHandler",
       [](WebViewHost& h) { h.SetWillMediaLoadHandler([](wkeWebView, void*, const char*, void*) {}, kParam); },
       "wkeOnWillMediaLoad(%v,cb," + kParamText + ")", "wvOnWillMediaLoad", 4},
      {"ShowDevtoolsW", [](WebViewHost& h) { h.ShowDevtoolsW(W("C:\\dev"), [](wkeWebView, void*) {}, kParam); },
       "wkeShowDevtools(%v,\"C:\\dev\",cb," + kParamText + ")", "wvOnShowDevtools", 2},
      {"ShowDevtools", [](WebViewHost& h) { h.ShowDevtools("C:\\工具", [](wkeWebView, void*) {}, kParam); },
       "wkeShowDevtools(%v,\"C:\\" + U8("工具") + "\",cb," + kParamText + ")", "wvOnShowDevtools", 2},
      {"NetGetFavicon",
       [](WebViewHost& h) { h.NetGetFavicon([](wkeWebView, void*, const char*, void*) {}, kParam); },
       "wkeNetGetFavicon(%v,cb," + kParamText + ")", "wvOnNetGetFavicon", 4},
      {"NetStartUrlRequest",
       [](WebViewHost& h) {
         // Three callbacks with two null parameters between them. The log shows each callback as
         // cb and each nullptr as null, and 0x55 as the first argument. One adapter key with five
         // slots is checked for the whole call.
         h.NetStartUrlRequest(reinterpret_cast<void*>(static_cast<intptr_t>(0x55)), kParam,
                              [](wkeWebView, void*, void*, void*, void*) {}, nullptr,
                              [](wkeWebView, void*, void*, const char*, int) {}, nullptr,
                              [](wkeWebView, void*, void*, double) {});
       },
       "wkeNetStartUrlRequest(%v,0x55," + kParamText + ",cb,null,cb,null,cb)", "wvDidFinishLoadingCallback", 5},
  };
  // Each row is checked on its own. A missing line reports the row name, the expected text and the
  // whole log.
  for (const Operation& op : operations) {
    // Without clearing, a line logged by an earlier row could satisfy a later row that made no
    // call.
    Hooks().clearCallLog();
    op.run(host_);
    std::string expected = op.logged;
    // Replaces the %v placeholder with the view's logged form. Each row contains %v; a row without
    // it would make find return npos and replace throw.
    expected.replace(expected.find("%v"), 2, V());
    EXPECT_TRUE(LogHas(expected)) << op.name << ": expected " << expected << "\nlog:\n" << CallLog();
    // Only registration rows carry a key. The host keeps the adapter as the integer value under
    // that key, and its slot count must equal the handler's parameter count given in the row.
    if (op.key) {
      // The stored integer is the adapter's address; zero would mean nothing is kept under the
      // key.
      auto* thunk = reinterpret_cast<const CallThunk*>(host_.GetUserKeyValue(op.key));
      ASSERT_NE(thunk, nullptr) << op.name;
      EXPECT_EQ(thunk->slots, op.slots) << op.name;
    }
  }
}

// Reads that the library answers with nothing come back as empty strings. Values stored through
// the host come back in the caller's encoding.
TEST_F(WebViewTest, TextResultsAreConvertedAndANullResultIsEmpty) {
  EXPECT_EQ(host_.GetSource(), "");        // the library gives no source
  EXPECT_TRUE(host_.GetTitleW().empty());  // nor a title
  EXPECT_EQ(host_.GetTitle(), "");
  EXPECT_TRUE(host_.GetCookieW().empty());
  EXPECT_EQ(host_.SerializeToMHTML(), "");

  host_.LoadURL("https://lumo.example/编辑器");
  // GetURL converts the library's UTF-8 back, so the round trip returns the text exactly as given.
  EXPECT_EQ(host_.GetURL(), "https://lumo.example/编辑器");               // from UTF-8
  // GetURLRaw skips that conversion and returns U8 of the original text.
  EXPECT_EQ(host_.GetURLRaw(), "https://lumo.example/" + U8("编辑器"));  // as the library keeps it
  host_.SetName("视图");
  EXPECT_EQ(host_.GetName(), "视图");
  host_.SetCookie("http://c/", "k=v");
  EXPECT_EQ(host_.GetCookie(), "k=v");
  // A negative value survives the round trip through the user key store.
  host_.SetUserKeyValue("键", -5);
  EXPECT_EQ(host_.GetUserKeyValue("键"), -5);
  // A key never set reads as 0, the same value the adapter checks treat as released.
  EXPECT_EQ(host_.GetUserKeyValue("never set"), 0);
  // The view exposes a device context once the fixture has created it.
  EXPECT_NE(host_.GetViewDC(), nullptr);
  // Sleep and wake are checked as a pair, so IsAwake is seen to follow each change.
  host_.SleepView();
  EXPECT_FALSE(host_.IsAwake());
  host_.WakeView();
  EXPECT_TRUE(host_.IsAwake());
}

// Handlers are registered in one order, but UnregisterCallbacks clears them in its own fixed
// order.
TEST_F(WebViewTest, UnregisterCallbacksUnregistersInItsOrderAndReleasesEveryAdapter) {
  // Registered first, yet expected last among the clearing lines below.
  host_.SetWillMediaLoadHandler([](wkeWebView, void*, const char*, void*) {}, nullptr);
  host_.SetTitleChangedHandler([](wkeWebView, void*, wkeString) {}, nullptr);
  host_.SetPromptHandler([](wkeWebView, void*, wkeString, wkeString, wkeString) { return false; }, nullptr);
  host_.SetConsoleHandler([](wkeWebView, void*, int, wkeString, wkeString, unsigned, wkeString) {}, nullptr);
  // Logs as wkeShowDevtools, so it is absent from the filtered lines below. Its release shows only
  // through its key.
  host_.ShowDevtools("x", [](wkeWebView, void*) {}, nullptr);
  // Keeps the registration lines out of the comparison, leaving only what UnregisterCallbacks
  // logs.
  Hooks().clearCallLog();
  host_.UnregisterCallbacks();
  // The view's logged form, used to build each expected line.
  std::string v = V();
  std::vector<std::string> registrations;
  // rfind with position 0 is a prefix test: it keeps lines starting with wkeOn or wkeNetOn and
  // drops all other calls.
  for (const std::string& line : CallLogLines()) {
    if (line.rfind("wkeOn", 0) == 0 || line.rfind("wkeNetOn", 0) == 0) registrations.push_back(line);
  }
  // Each line passes null for both callback and parameter. wkeOnPaintUpdated is cleared too,
  // though this test never registers it, and the expected order is not the order of registration.
  EXPECT_THAT(registrations, ElementsAreArray({"wkeOnTitleChanged(" + v + ",null,null)",
                                               "wkeOnPromptBox(" + v + ",null,null)",
                                               "wkeOnConsole(" + v + ",null,null)",
                                               "wkeOnPaintUpdated(" + v + ",null,null)",
                                               "wkeOnWillMediaLoad(" + v + ",null,null)"}));
  // Every key read here must be 0 afterwards, including wvOnPaintUpdate and wvOnShowDevtools,
  // whose clearing lines are not compared above.
  for (const char* key : {"wvOnTitleChange", "wvOnPromptBox", "wvOnConsole", "wvOnPaintUpdate", "wvOnWillMediaLoad",
                          "wvOnShowDevtools"}) {
    // Zero means the host no longer keeps an adapter under the key.
    EXPECT_EQ(host_.GetUserKeyValue(key), 0) << key;
  }
}

// SetProxy fills a fixed record: texts are cut, the port is narrowed, and the password is reported
// only by its length.
TEST_F(WebViewTest, ProxyRecordCutsItsTextsAndNeverLogsThePassword) {
  // 120 characters, longer than the 99 that reach the library.
  std::string host(120, 'h');
  // The port 0x11F90 does not fit 16 bits. The record keeps the low 16 bits, 0x1F90, which logs as
  // 8080.
  host_.SetProxy(2, host, 0x11F90, "用户", "secret");
  // The user name is converted like other text (U8). The password is logged only as "password:6",
  // the length of "secret".
  std::string expected = "wkeSetViewProxy(" + V() + ",2,\"" + std::string(99, 'h') + "\",8080,\"" + U8("用户") +
                         "\",password:6)";
  EXPECT_TRUE(LogHas(expected)) << CallLog();
  // The password text must appear nowhere in the log, not merely be absent from the proxy line.
  EXPECT_EQ(CallLog().find("secret"), std::string::npos);
}

// Reads a little-endian 32-bit value from four bytes. The top byte is widened to uint32_t before
// the shift by 24, so a byte of 0x80 or more is not shifted into the sign bit of an int.
uint32_t Le32(const ByteBlock& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// CapturePageBitmap returns a whole BMP file: a 14-byte file header, a 40-byte info header, then
// 32-bit pixels top-down. Afterwards the view's size and scroll style must be as before.
TEST_F(WebViewTest, PageBitmapIsATopDownBmpAndTheViewIsRestored) {
  // Sizes the host window. PumpMessages lets the resize be handled before the view's size is read.
  MoveWindow(window_, 40, 40, 200, 150, TRUE);
  PumpMessages();
  // A solid background gives the first pixel a known colour.
  host_.LoadHTML("<body bgcolor='#102030'>");
  int width = host_.GetWidth();
  int height = host_.GetHeight();
  ASSERT_GT(width, 0);
  // Clears the log so the lookups below see only the calls made by the capture.
  Hooks().clearCallLog();
  ByteBlock image = host_.CapturePageBitmap();

  // Four bytes per pixel keep every row a multiple of four, so there is no row padding. For
  // example, a 10 by 2 view gives n = 80 and a 134-byte file.
  uint32_t n = static_cast<uint32_t>(width * height * 4);
  // 54 is the two headers' 14 plus 40 bytes.
  ASSERT_EQ(image.size(), 54u + n);
  const uint8_t header[] = {'B', 'M'};
  EXPECT_EQ(std::memcmp(image.data(), header, 2), 0);
  struct Field {
    size_t offset;
    uint32_t value;
  };
  // Standard BMP header fields, in order: file size, reserved, pixel offset, info header size,
  // width, a negative height (rows stored top-down), planes 1 and bit count 32 read as one 32-bit
  // value, no compression, image size, horizontal and vertical resolution, and two zero colour
  // counts.
  const Field fields[] = {{2, 54 + n},  {6, 0},   {10, 54}, {14, 40}, {18, static_cast<uint32_t>(width)},
                          {22, static_cast<uint32_t>(-height)}, {26, 1 | (32 << 16)}, {30, 0}, {34, n},
                          {38, 3780}, {42, 3780}, {46, 0}, {50, 0}};
  for (const Field& field : fields) EXPECT_EQ(Le32(image, field.offset), field.value) << field.offset;
  // Pixels are stored as blue, green, red, alpha. The little-endian read masked to 24 bits
  // therefore gives 0xRRGGBB, matching bgcolor #102030.
  EXPECT_EQ(Le32(image, 54) & 0xFFFFFF, 0x102030u);  // first pixel: the page's background

  std::string v = V();
  std::vector<std::string> log = CallLogLines();
  // Gives a line's index in the log, or log.size() when it is absent.
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  long hidden = at("wkeRunJS(" + v + ",\"document.body.style.overflow='hidden'\")");
  long visible = at("wkeRunJS(" + v + ",\"document.body.style.overflow='visible'\")");
  // Also proves the hidden line was found: were it missing, its index would equal the log size and
  // could not be below visible.
  EXPECT_LT(hidden, visible);
  // The overflow style must be put back to visible, and that line must be in the log.
  EXPECT_LT(visible, static_cast<long>(log.size()));
  // The view's width and height must match their values from before the capture.
  EXPECT_EQ(host_.GetWidth(), width);
  EXPECT_EQ(host_.GetHeight(), height);

  // A host that never created a view yields an empty result instead of a bitmap.
  WebViewHost noView;
  EXPECT_TRUE(noView.CapturePageBitmap().empty());
}

}  // namespace
}  // namespace lumo::test
