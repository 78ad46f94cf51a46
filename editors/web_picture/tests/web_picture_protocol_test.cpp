/*
 * Checks the protocol functions by their return values alone, with no window or browser involved:
 * the script built around a picture, the strict decoding of PNG data addresses, parsing and
 * clamping of capture sizes, exact command matching, and the page and site address rules. A change
 * to any of these text formats shows up here.
 */
#include "editors/web_picture/web_picture_protocol.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "common/base64/base64.h"

namespace lumo::editors {
namespace {

using Bytes = std::vector<uint8_t>;

// The four bytes 0x89 'P' 'N' 'G' encode to "iVBORw==", and an empty picture still yields the full
// head and tail with nothing between them.
TEST(EditImageScript, CarriesTheWholePictureAsOneLineOfBase64) {
  EXPECT_EQ(EditImageScript(Bytes{0x89, 'P', 'N', 'G'}), "editimage('data:image/png;base64,iVBORw==')");
  EXPECT_EQ(EditImageScript(Bytes{}), "editimage('data:image/png;base64,')");
  // A 100000-byte picture shows that long Base64 text carries no line breaks and equals Base64Text
  // exactly.
  Bytes large(100000);
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7);
  std::string script = EditImageScript(large);
  EXPECT_EQ(script.find('\n'), std::string::npos);
  EXPECT_EQ(script, "editimage('data:image/png;base64," + Base64Text(large) + "')");
}

TEST(PictureFromDataAddress, TakesOnlyTheExactPrefixAndStrictNonEmptyBase64) {
  EXPECT_EQ(PictureFromDataAddress("data:image/png;base64,iVBORw=="), (Bytes{0x89, 'P', 'N', 'G'}));
  // Four letters with no padding decode to three bytes, and "+/8=" uses the standard alphabet's
  // last two letters.
  EXPECT_EQ(PictureFromDataAddress("data:image/png;base64,iVBO"), (Bytes{0x89, 'P', 'N'}));
  EXPECT_EQ(PictureFromDataAddress("data:image/png;base64,+/8="), (Bytes{0xFB, 0xFF}));
  // Each refused address breaks one rule: the prefix, blanks, whole groups, where padding sits, or
  // the alphabet. The last one still has the script's closing quote and parenthesis.
  for (const char* refused : {
           "",
           "data:image/png;base64,",            // nothing after the prefix
           "data:image/jpg;base64,iVBORw==",    // 22 characters, but another prefix
           "DATA:image/png;base64,iVBORw==",    // the prefix is matched exactly
           "https://x.test/data:image/png;base64,iVBORw==",
           "data:image/png;base64, iVBORw==",   // blanks
           "data:image/png;base64,iVBO\r\nRw==",
           "data:image/png;base64,iVBORw",      // not whole groups
           "data:image/png;base64,iVBORw=",
           "data:image/png;base64,iV=ORw==",    // padding inside
           "data:image/png;base64,iVBO====",
           "data:image/png;base64,iVB-Rw==",    // another alphabet
           "data:image/png;base64,iVBORw==')",
       }) {
    EXPECT_FALSE(PictureFromDataAddress(refused).has_value()) << refused;
  }
}

TEST(CaptureSizeFromPage, ClampsToOneAndTheScreenAndRefusesTextThatIsNoNumber) {
  struct Case {
    const char* width;
    const char* height;
    // An empty optional means the pair must be refused.
    std::optional<CaptureSize> size;
  } cases[] = {
      {"300", "200", CaptureSize{300, 200}},
      {" 300 ", "+200", CaptureSize{300, 200}},
      {"300.9", "200.1", CaptureSize{300, 200}},
      {"0", "-5", CaptureSize{1, 1}},
      {"99999", "1e9", std::nullopt},  // an exponent is not a page's decimal text
      {"99999", "4000", CaptureSize{1920, 1080}},
      {"", "200", std::nullopt},
      {"300", "abc", std::nullopt},
      {"300px", "200", std::nullopt},
      {"nan", "200", std::nullopt},
  };
  // The cases cover surrounding blanks and a leading plus, fractions cut toward zero, zero and
  // negatives raised to 1, values above 1920 by 1080 lowered to the screen, and text that is
  // partly a fixed decimal or not one at all.
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureSizeFromPage(c.width, c.height, 1920, 1080), c.size) << c.width << " x " << c.height;
  }
}

TEST(ImagePage, CommandsAreMatchedExactly) {
  EXPECT_EQ(ParseImagePageCommand("加载完毕"), ImagePageCommand::kLoaded);
  EXPECT_EQ(ParseImagePageCommand("设置背景透明"), ImagePageCommand::kTransparent);
  EXPECT_EQ(ParseImagePageCommand("编辑完毕"), ImagePageCommand::kDone);
  EXPECT_EQ(ParseImagePageCommand("编辑取消"), ImagePageCommand::kCancel);
  EXPECT_EQ(ParseImagePageCommand("编辑完毕截屏"), ImagePageCommand::kDoneCapture);
  // A trailing blank makes the done command unknown, so matching is byte for byte.
  EXPECT_EQ(ParseImagePageCommand("编辑完毕 "), ImagePageCommand::kOther);
  EXPECT_EQ(ParseImagePageCommand(""), ImagePageCommand::kOther);
}

TEST(ImagePage, AddressesAndSettings) {
  EXPECT_EQ(ImageEditPageAddress("https://s.test"), "https://s.test/imagerc?action=editimage");
  EXPECT_EQ(ImageTextPageAddress("https://s.test"), "https://s.test/imagerc?action=editimagetext");
  EXPECT_EQ(IconSiteSearchAddress("https://i.test"), "https://i.test/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87");
  EXPECT_TRUE(IsServicePictureAddress("https://s.test/imagerc?action=editimage", "https://s.test"));
  EXPECT_TRUE(IsServicePictureAddress("https://s.test/imagerc?action=editimagetext", "https://s.test"));
  // The icon site's search page is no service page, so commands from it are not heard.
  EXPECT_FALSE(IsServicePictureAddress("https://i.test/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87",
                                       "https://s.test"));
  // A host that only begins with the service host fails, because the whole address is compared.
  EXPECT_FALSE(IsServicePictureAddress("https://s.test.evil/imagerc?action=editimage", "https://s.test"));

  struct SiteCase {
    const char* address;
    bool on_site;
  };
  // Scheme, host and port compare without letter case. User info, another port, plain http, or the
  // site appearing only inside a path all fail.
  for (const SiteCase& c : std::initializer_list<SiteCase>{
           {"https://i.test", true},
           {"https://i.test/search/index?q=1", true},
           {"HTTPS://I.TEST/icon/7", true},
           {"https://i.test?x", true},
           {"https://i.test.evil/search", false},
           {"https://i.test@evil.test/", false},
           {"https://i.test:8080/", false},
           {"http://i.test/", false},
           {"https://evil.test/https://i.test/", false},
           {"", false},
       }) {
    EXPECT_EQ(IsAddressOnSite(c.address, "https://i.test"), c.on_site) << c.address;
  }
  // Only the origin of the site address counts, so its path "/icons" does not narrow the match.
  EXPECT_TRUE(IsAddressOnSite("https://i.test/other", "https://i.test/icons"));
  EXPECT_FALSE(IsAddressOnSite("", ""));

  // In these cases blanks and a final slash are trimmed, and an empty setting, a non-https scheme
  // or a query fall back to the built-in site.
  EXPECT_EQ(IconSiteFromSetting(" https://i.test/ "), "https://i.test");
  EXPECT_EQ(IconSiteFromSetting(""), kDefaultIconSiteAddress);
  EXPECT_EQ(IconSiteFromSetting("ftp://i.test"), kDefaultIconSiteAddress);
  EXPECT_EQ(IconSiteFromSetting("https://i.test/?q=1"), kDefaultIconSiteAddress);
}

}  // namespace
}  // namespace lumo::editors
