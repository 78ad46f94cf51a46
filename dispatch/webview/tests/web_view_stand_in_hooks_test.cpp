// The stand-in library's hooks that play a page's side: a download the page starts reaches the
// view's download callback and its answer comes back; the last script run and the address shown are
// kept per view.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dispatch/webview/tests/web_view_fixture.h"

namespace lumo::test {
namespace {

// The last download the view's callback was given.
struct DownloadSeen {
  std::string url;
  void* param = nullptr;
} download;

bool TakeDownload(wkeWebView, void* param, const char* url) {
  download.url = url;
  download.param = param;
  return download.url.rfind("data:", 0) == 0;
}

std::wstring LastScript(wkeWebView view) {
  wchar_t text[256] = {};
  int n = Hooks().lastScript(view, text, 256);
  return n < 0 ? L"<none>" : std::wstring(text);
}

std::wstring ViewUrl(wkeWebView view) {
  wchar_t text[256] = {};
  int n = Hooks().viewUrl(view, text, 256);
  return n < 0 ? L"<none>" : std::wstring(text);
}

TEST_F(WebViewTest, ADownloadReachesTheViewsCallbackAsUtf8AndItsAnswerComesBack) {
  EXPECT_EQ(Hooks().fireDownload(host_.GetView(), L"data:image/png;base64,AA=="), -1);  // none registered

  int param = 0;
  host_.SetDownloadHandler(&TakeDownload, &param);
  EXPECT_EQ(Hooks().fireDownload(host_.GetView(), L"data:image/png;base64,AA=="), 1);
  EXPECT_EQ(download.url, "data:image/png;base64,AA==");
  EXPECT_EQ(Hooks().fireDownload(nullptr, L"https://x.test/图标.png"), 0);  // null: the newest view
  EXPECT_EQ(download.url, "https://x.test/\xE5\x9B\xBE\xE6\xA0\x87.png");

  EXPECT_EQ(Hooks().fireDownload(reinterpret_cast<wkeWebView>(&param), L"data:x"), -1);  // not a view
}

TEST_F(WebViewTest, LastScriptAndAddressAreKeptPerViewExactly) {
  HWND second_window = CreateTestWindow();
  WebViewHost second;
  ASSERT_TRUE(second.CreateView(second_window, false));

  EXPECT_EQ(LastScript(host_.GetView()), L"");
  // A text beyond code page 936 is kept unit for unit.
  std::wstring script = L"editimage('data:image/png;base64,iVBOR+/=')\U0001F600";
  std::u16string units(script.begin(), script.end());
  host_.RunJSW(ByteBlock(reinterpret_cast<const uint8_t*>(units.c_str()),
                         reinterpret_cast<const uint8_t*>(units.c_str() + units.size() + 1)));
  second.RunJSW(AnsiToUtf16("go()"));
  EXPECT_EQ(LastScript(host_.GetView()), script);
  EXPECT_EQ(LastScript(second.GetView()), L"go()");
  EXPECT_EQ(LastScript(nullptr), L"go()");  // the newest view

  host_.LoadURL("https://lumo.test/imagerc?action=editimage");
  second.LoadURL("https://icons.test/search/index");
  EXPECT_EQ(ViewUrl(host_.GetView()), L"https://lumo.test/imagerc?action=editimage");
  EXPECT_EQ(ViewUrl(second.GetView()), L"https://icons.test/search/index");
  second.LoadHTML("<body></body>");
  EXPECT_EQ(ViewUrl(second.GetView()), L"");

  second.DestroyView();
  DestroyWindow(second_window);
  EXPECT_EQ(LastScript(reinterpret_cast<wkeWebView>(&second)), L"<none>");
  EXPECT_EQ(ViewUrl(reinterpret_cast<wkeWebView>(&second)), L"<none>");
}

}  // namespace
}  // namespace lumo::test
