#include "editors/font_colour/text_picture_generator.h"

#include <algorithm>
#include <optional>

#include "binding/commands.h"
#include "editors/common/number_boxes.h"
#include "editors/font_colour/colour_values.h"
#include "editors/font_colour/font_code_texts.h"
#include "editors/font_colour/font_controls.h"
#include "editors/font_colour/picture_size_limit.h"
#include "engine/abi/control_properties.h"
#include "forms/text_picture_generator.h"
#include "platform/framework/framework.h"
#include "platform/framework/kind_table.h"

namespace lumo::editors {
namespace {

using Ids = forms::TextPictureGeneratorIds;

constexpr int32_t kImageOfControl = 3;  // LoadImageEx: the drawing of the control whose handle is given
constexpr ColourBox kColourBoxes[] = {{Ids::kTextColourBar, Ids::kTextColourBox},
                                      {Ids::kBackgroundBar, Ids::kBackgroundBox}};

class TextPictureGenerator {
 public:
  TextPictureGenerator() : font_(FontControlIdsOf<Ids>()) {
    // The colour boxes also take the unsigned form of a colour (4287008406 is 0xFF868E96).
    font_.AddColourBoxes(kColourBoxes, &ColourOfText);
    font_.SetOnChange([this] { RenderTextPicturePreview(); });
    // The size boxes take a picture's size: no minus, and no side or area beyond the largest
    // picture, which is refused with a word (the picture is drawn at every change).
    sizes_.Add(Ids::kWidthBox, false);
    sizes_.Add(Ids::kHeightBox, false);
    sizes_.SetLimit([this](int32_t box, int32_t value) { return SizeBeyond(box, value); });
  }

  int32_t Run(HWND owner, std::vector<uint8_t>& picture) {
    framework::HandlerMap handlers;
    font_.AddHandlers(handlers);
    handlers.emplace("OnSizeBoxChanged", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
      if (sizes_.OnChanged(args.control_id)) RenderTextPicturePreview();
      return std::nullopt;
    });
    handlers.emplace("OnSizeBoxFocus", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
      // The typing ended: the box shows the side the picture has.
      if (args.args[0] == 0) {
        const PictureSize size = StoredSize();
        sizes_.ShowStored(args.control_id, args.control_id == Ids::kWidthBox ? size.width : size.height);
      }
      return std::nullopt;
    });
    handlers.emplace("OnCommandButton", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
      OnCommandButton(args.args[0]);
      return std::nullopt;
    });
    framework::OpenOptions options;
    options.owner = owner && IsWindow(owner) ? owner : nullptr;
    options.on_created = [this](int32_t window_id) { OnCreated(window_id); };
    options.on_escape = [this] { OnCancel(); };
    options.on_enter = [this] { OnOk(); };
    framework::RunModal(forms::kTextPictureGeneratorLayout, handlers, std::move(options));
    if (confirmed_) picture = result_;
    return confirmed_ ? 1 : 0;
  }

 private:
  void OnCreated(int32_t window_id) {
    window_id_ = window_id;
    font_.PrepareControls(window_id);
    sizes_.SetWindow(window_id);
    const ControlRef bar{window_id, Ids::kCommandBar};
    DeleteButton_ToolbarEx(bar, -1);
    for (const auto& button : forms::kTextPictureGeneratorButtons) {
      InsertButton_ToolbarEx(bar, -1, button.data, 0, button.title, 0, button.width, 0, 1, 0, 0);
    }
    framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
    RenderTextPicturePreview();
  }

  int32_t BoxNumber(int32_t box) const { return FontNumberOfText(font_.BoxText(box)); }
  PictureSize StoredSize() const { return ClampPictureSize(BoxNumber(Ids::kWidthBox), BoxNumber(Ids::kHeightBox)); }

  // The word for a side typed beyond the largest picture; empty when the picture can have it.
  std::string SizeBeyond(int32_t box, int32_t value) const {
    const int64_t other = std::max(1, BoxNumber(box == Ids::kWidthBox ? Ids::kHeightBox : Ids::kWidthBox));
    if (value <= kLargestPictureSide && value * other <= kLargestPicturePixels) return {};
    return "图片最大" + std::to_string(kLargestPictureSide) + "像素见方,宽乘高不超过" +
           std::to_string(kLargestPicturePixels) + "像素";
  }
  int32_t BoxColour(int32_t box) const { return ColourOfText(font_.BoxText(box)); }
  void SetLabel(int32_t number, const framework::PropertyValue& value) const {
    framework::SetProperty(window_id_, Ids::kPreview, number, value);
  }

  void RenderTextPicturePreview() {
    const std::vector<uint8_t> font = font_.ReadFontControls();
    SetLabel(props::LabelEx::kFont, framework::Bytes(font.begin(), font.end()));
    SetLabel(props::LabelEx::kTextColour, BoxColour(Ids::kTextColourBox));
    SetLabel(props::LabelEx::kBackgroundColour, BoxColour(Ids::kBackgroundBox));
    SetLabel(props::LabelEx::kRotationAngle, BoxNumber(Ids::kAngleBox));
    SetLabel(props::LabelEx::kTextAlignment, BoxNumber(Ids::kAlignmentBox));
    const PictureSize size = StoredSize();
    SetLabel(framework::kPropWidth, size.width);
    SetLabel(framework::kPropHeight, size.height);
    SetLabel(props::LabelEx::kText, font_.BoxText(Ids::kTextBox));
    // The label stays hidden: the box shows its drawing as its picture, so the preview shows the
    // text once, as it is stored. The engine draws a hidden control afresh when its picture is
    // taken (and no drawing of every control paints over the box being typed in).
    const auto label = static_cast<uint32_t>(ControlGetBindControl(ControlRef{window_id_, Ids::kPreview}));
    const std::vector<uint8_t> handle{static_cast<uint8_t>(label), static_cast<uint8_t>(label >> 8),
                                      static_cast<uint8_t>(label >> 16), static_cast<uint8_t>(label >> 24)};
    const auto image = LoadImageEx(handle, kImageOfControl);
    const std::vector<uint8_t> picture = GetImageData(image);
    DestroyImageEx(image);
    framework::SetProperty(window_id_, Ids::kPictureBox, props::PictureBoxEx::kPicture,
                           framework::Bytes(picture.begin(), picture.end()));
  }

  void OnCommandButton(int32_t index) {
    const std::string title = GetButtonTitle_ToolbarEx(ControlRef{window_id_, Ids::kCommandBar}, index);
    if (title == "确定") {
      OnOk();
    } else if (title == "取消") {
      OnCancel();
    }
  }

  void OnOk() {
    // The picture is taken from the boxes as they are now, not from the last change's drawing.
    RenderTextPicturePreview();
    confirmed_ = true;
    framework::PropertyValue value = framework::GetProperty(window_id_, Ids::kPictureBox, props::PictureBoxEx::kPicture);
    if (const auto* bytes = std::get_if<framework::Bytes>(&value)) result_ = *bytes;
    framework::DestroyFormWindow(window_id_);
  }
  void OnCancel() { framework::DestroyFormWindow(window_id_); }

  FontControls font_;
  NumberBoxes sizes_;
  int32_t window_id_ = 0;
  bool confirmed_ = false;
  std::vector<uint8_t> result_;
};

}  // namespace

int32_t OpenTextPictureGenerator(HWND owner, std::vector<uint8_t>& picture) {
  TextPictureGenerator generator;
  return generator.Run(owner, picture);
}

}  // namespace lumo::editors
