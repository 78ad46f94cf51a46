// Delivery of the web picture editor in-process, with the engine module beside the test: the
// clipboard target, and the material editor's target through a receiver registered as the
// material editor does (none registered: the picture is dropped). The window hides every time.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "editors/web_picture/web_picture_editor.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "testing/engine_module_beside.h"
#include "testing/form_window_test.h"

namespace lumo::editors {
namespace {

const std::vector<uint8_t> kPicture{0x89, 'P', 'N', 'G', 5};

// The window under test, owned here as the program's registry owns it.
WebPictureEditor web_picture_editor;

bool WindowVisible() {
  return IsWindowVisible(framework::WindowHandle(forms::WebPictureEditorIds::kWindow)) != FALSE;
}

TEST(WebPictureDeliveryTest, ClipboardAndMaterialEditorTargetsAndTheWindowHidesEachTime) {
  lumo::testing::StartFrameworkWithEngine();
  PlugWebPictureEditor(&web_picture_editor);
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";

  OpenWebPictureEditor(kPicture, PictureTarget::kClipboard);
  ASSERT_TRUE(web_picture_editor.Loaded());
  EXPECT_TRUE(WindowVisible());
  web_picture_editor.DeliverEditedPicture(kPicture);
  EXPECT_EQ(framework::GetClipboardText(),
            std::optional<std::string>(R"({"LumoDataType":"Image","LumoDataTag":"","LumoData":"iVBORwU="})"));
  EXPECT_FALSE(WindowVisible());

  // No material editor registered: dropped, and the clipboard keeps what it had.
  ASSERT_TRUE(framework::SetClipboardText("before"));
  OpenWebPictureEditor(kPicture, PictureTarget::kMaterialEditor);
  EXPECT_TRUE(WindowVisible());
  web_picture_editor.DeliverEditedPicture(kPicture);
  EXPECT_FALSE(WindowVisible());
  EXPECT_EQ(framework::GetClipboardText(), std::optional<std::string>("before"));

  std::vector<uint8_t> loaded;
  SetPictureReceiver(PictureTarget::kMaterialEditor, [&](std::span<const uint8_t> picture) { loaded = PictureElementList(picture); });
  OpenWebPictureEditor(kPicture, PictureTarget::kMaterialEditor);
  web_picture_editor.DeliverEditedPicture(kPicture);
  SetPictureReceiver(PictureTarget::kMaterialEditor, {});
  EXPECT_FALSE(WindowVisible());
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(loaded, pictures, records, 0, {});
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0], kPicture);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], skin::ElementRecord{});
}

}  // namespace
}  // namespace lumo::editors
