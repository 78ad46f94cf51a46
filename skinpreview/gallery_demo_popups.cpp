/*
 * Opens the gallery's demo pop-ups with the skin being previewed. The message, input, colour and
 * time boxes are built afresh on each call. The menu and drop list are created once, kept in
 * DemoPopups and only re-skinned afterwards. Every call passes the gallery window as owner and its
 * own copy of the skin bytes.
 */
#include "skinpreview/gallery_demo_popups.h"

#include <string>
#include <vector>

#include "binding/commands.h"
#include "common/bytes/byte_writer.h"
#include "editors/common/date_time_file_name.h"
#include "skinpreview/box_pictures.h"

namespace lumo::skinpreview {
namespace {

constexpr char kBoxTitle[] = "告警:";
constexpr char kBoxText[] =
    "这个信息框的 皮肤使用可 窗口ex的皮肤 但也仅能够换窗体皮肤 此用法试用与 提供的皮肤 配置与默认类似相符 "
    "其它情况请提供完整的信息框皮肤";
constexpr char kBoxButtons[] = "确定&&取消";
constexpr int32_t kBoxSize = 300;
constexpr int32_t kMenuItemWidth = 150;
constexpr uint32_t kItemColour = 0xFFDEB887;
constexpr uint32_t kItemSecondColour = 0xFF808080;

// Narrows the window handle to the int32 owner arguments the box and menu calls take. The drop
// list is given the full handle as an address instead.
int32_t OwnerValue(HWND owner) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(owner)); }
std::vector<uint8_t> Bytes(std::span<const uint8_t> skin) { return {skin.begin(), skin.end()}; }
// A shared empty byte list, passed where the menu and drop-list calls take further byte arguments
// that the demos leave empty.
const std::vector<uint8_t> kNoBytes;

POINT MousePosition() {
  POINT at{};
  GetCursorPos(&at);
  return at;
}

}  // namespace

void DemoPopups::ShowMessageBox(HWND owner, std::span<const uint8_t> skin) {
  MsgBox_Ex(BoxTitleIcon(), kBoxTitle, BoxMessagePicture(), kBoxText, kBoxButtons, 0, OwnerValue(owner), 0,
            Bytes(skin), 0, 0);
}

void DemoPopups::ShowInputBox(HWND owner, std::span<const uint8_t> skin) {
  InputBox_Ex(BoxTitleIcon(), kBoxTitle, BoxMessagePicture(), kBoxText, kBoxButtons, 0, "初始内容", 0, "*", 0, false,
              EngineAddress{0}, OwnerValue(owner), 0, Bytes(skin), 0, 0);
}

void DemoPopups::ShowColourBox(HWND owner, std::span<const uint8_t> skin) {
  ByteWriter colours;
  // Writes three preset colours, each as a 32-bit value, to form the colour box's colour list.
  for (uint32_t colour : {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u}) colours.WriteUint32(colour);
  ColorPickExBox_Ex(PickerBoxPicture(), "选择颜色吧", kBoxButtons, 0, kBoxSize, kBoxSize,
                    static_cast<int32_t>(0xFFFF0000), colours.bytes(), 0, 0, 0, OwnerValue(owner), 0, Bytes(skin), 0, 0);
}

void DemoPopups::ShowTimeBox(HWND owner, std::span<const uint8_t> skin) {
  TimePickBox_Ex(PickerBoxPicture(), "选择时间吧", kBoxButtons, 0, kBoxSize, kBoxSize,
                 editors::DateTimeFileNameNow(), "", "", false, 1, 0, 0, OwnerValue(owner), 0, Bytes(skin), 0, 0);
}

void DemoPopups::ShowMenu(HWND owner, std::span<const uint8_t> skin) {
  // The first call builds the menu: eight top-level items, the first holding three sub-items. Two
  // of the top-level items are separators, 3 and 1 high.
  if (menu_ == 0) {
    menu_ = Create_MenuEx(16, 16, Bytes(skin), kNoBytes, kNoBytes, 255, EngineAddress{0}, 123);
    auto add = [this](int32_t parent, const std::string& title, int32_t height, bool separator) {
      return InsertItem_MenuEx(menu_, parent, -1, 0, 0, title, static_cast<int32_t>(kItemColour),
                               static_cast<int32_t>(kItemSecondColour), kMenuItemWidth, height, separator ? 1 : 0,
                               false);
    };
    const int32_t open = add(0, "&O.打开\tCtrl+O", 22, false);
    for (const char* sub : {"测试子菜单1", "测试子菜单2", "测试子菜单3"}) add(open, sub, 22, false);
    add(0, "测试菜单2", 22, false);
    add(0, "测试菜单3", 22, false);
    add(0, "测试菜单分割线", 3, true);
    add(0, "测试菜单5", 22, false);
    add(0, "测试菜单分割线", 1, true);
    add(0, "测试菜单6", 22, false);
    add(0, "测试菜单7", 22, false);
  }
  // Runs on every call, the first included, so a menu created under an earlier skin shows the
  // latest one.
  SetAttribute_MenuEx(menu_, 4, 16, 16, Bytes(skin), kNoBytes, kNoBytes, 255, EngineAddress{0}, 123);
  const POINT at = MousePosition();
  // Pops up at the cursor's height, 120 pixels to its left.
  PopUp_MenuEx(menu_, 0, at.x - 120, at.y, OwnerValue(owner), false);
}

void DemoPopups::ShowDropList(HWND owner, std::span<const uint8_t> skin) {
  if (drop_list_ == 0) {
    // Created once with ten identical items. The call made right after creation differs from the
    // per-call one only in its second argument.
    drop_list_ = Create_DownlistEx(16, 16, Bytes(skin), kNoBytes, kNoBytes, 1, 0, 2, 255, 0, 0);
    for (int i = 0; i < 10; ++i) {
      InsertItem_DownlistEx(drop_list_, -1, 1, 0, 0, "测试下拉列表项目", static_cast<int32_t>(kItemColour), 40);
    }
    SetAttribute_DownlistEx(drop_list_, 128, 16, 16, Bytes(skin), kNoBytes, kNoBytes, 1, 0, 2, 255, 0, 0);
  }
  // Re-skins on every call, as the menu does.
  SetAttribute_DownlistEx(drop_list_, 4, 16, 16, Bytes(skin), kNoBytes, kNoBytes, 1, 0, 2, 255, 0, 0);
  const POINT at = MousePosition();
  // The list is 180 wide and 260 high and starts 180 pixels left of the cursor, so its right edge
  // meets the cursor.
  PopUp_DownlistEx(drop_list_, at.x - 180, at.y, 180, 260, reinterpret_cast<EngineAddress>(owner), true);
}

}  // namespace lumo::skinpreview
