// The fixed content of the type catalogue: every data type with its members in lookup order.
// Generated once from the type tables; edit by hand only together with the catalogue tests.
#include "itemdata/type_catalog.h"

namespace lumo::itemdata {
namespace {

using D = DefaultForm;

// One integer member with default 0.
constexpr MemberShape kType1[] = {
    {"底层元素数", "Value", "整数", D::kInt, 0, nullptr, "", 1},
};
// Four integer members, all with key "Value" and default 0. SetRowFromMember places rows by
// position, so the shared key keeps them apart only by order.
constexpr MemberShape kType2[] = {
    {"起始行", "Value", "整数", D::kInt, 0, nullptr, "", 1},
    {"起始列", "Value", "整数", D::kInt, 0, nullptr, "", 1},
    {"结束行", "Value", "整数", D::kInt, 0, nullptr, "", 1},
    {"结束列", "Value", "整数", D::kInt, 0, nullptr, "", 1},
};
// The colour is drawn from the palette each time this member is described. The second member has
// the fixed default 520.
constexpr MemberShape kType3[] = {
    {"颜色", "Color", "颜色", D::kNextPaletteColour, 0, nullptr, "", 1},
    {"图例值", "Value", "整数", D::kInt, 520, nullptr, "", 1},
};
// All four members draw sample numbers. Right after a reset, describing them in order gives 300,
// 400, 200 and 600. Members 3 and 4 keep the labels "lowVal" and "heighVal".
constexpr MemberShape kType4[] = {
    {"起始值", "openVal", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
    {"结束值", "closeVal", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
    {"lowVal", "Value", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
    {"heighVal", "Value", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
};
// A single member that draws the next sample number.
constexpr MemberShape kType5[] = {
    {"图例值", "Value", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
};
// A palette colour, then five integer defaults: 0, 1, 0, 10 and 10. The last two share the key
// PointSize.
constexpr MemberShape kType6[] = {
    {"颜色", "Color", "颜色", D::kNextPaletteColour, 0, nullptr, "", 1},
    {"张力", "Tension", "整数", D::kInt, 0, nullptr, "", 0},
    {"宽度", "width", "整数", D::kInt, 1, nullptr, "", 0},
    {"图例点风格", "style", "整数", D::kInt, 0, nullptr, "", 0},
    {"图例点大小", "PointSize", "整数", D::kInt, 10, nullptr, "", 0},
    {"图例点热点大小", "PointSize", "整数", D::kInt, 10, nullptr, "", 0},
};
// The same single sample-number member as type 5.
constexpr MemberShape kType7[] = {
    {"图例值", "Value", "整数", D::kNextSampleNumber, 0, nullptr, "", 1},
};
// A palette colour plus an integer with default 35.
constexpr MemberShape kType8[] = {
    {"颜色", "Color", "颜色", D::kNextPaletteColour, 0, nullptr, "", 1},
    {"圆角度", "rgn", "整数", D::kInt, 35, nullptr, "", 1},
};
// Five members. The first has no default, so rows beyond the record get empty bytes. The title
// defaults to the engine text of 标题, and the height defaults to 35.
constexpr MemberShape kType9[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"项目高度", "ItemHidth", "整数", D::kInt, 35, nullptr, "", 0},
};
// Nine members. 菜单类型 is the only one with choices: 0 and 1. The logic member 禁止 has an integer
// default of 0.
constexpr MemberShape kType10[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"菜单项目", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"标题禁止色", "DisabledfontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"项目宽度", "Itemwidth", "整数", D::kInt, 100, nullptr, "", 0},
    {"项目高度", "Itemheight", "整数", D::kInt, 35, nullptr, "", 0},
    {"菜单类型", "ItemType", "不可编辑待选数值型", D::kInt, 0, nullptr, "0.普通菜单||1.分割线", 0},
    {"禁止", "Disabled", "逻辑", D::kInt, 0, nullptr, "", 0},
};
// The first member picks one of seven values, 0 to 6. Every other member has no default. Members 2
// and 3 share the key "int" but differ in kind: integer and logic.
constexpr MemberShape kType11[] = {
    {"数据类型", "cur", "不可编辑待选数值型", D::kInt, 0, nullptr, "0.整数||1.逻辑||2.文本||3.图片||4.文件||5.字体||6.皮肤", 1},
    {"整数数据", "int", "整数", D::kNone, 0, nullptr, "", 1},
    {"逻辑数据", "int", "逻辑", D::kNone, 0, nullptr, "", 1},
    {"文本数据", "text", "文本", D::kNone, 0, nullptr, "", 1},
    {"图标数据", "image", "图标", D::kNone, 0, nullptr, "", 1},
    {"文件数据", "data", "文件", D::kNone, 0, nullptr, "", 1},
    {"字体数据", "Font", "字体", D::kNone, 0, nullptr, "", 1},
    {"皮肤数据", "skin", "皮肤", D::kNone, 0, nullptr, "", 1},
};
// Twenty cursor choices starting at -1, with default 32512. Members 3 and 4 are shown-only text
// with default 类型不匹配, and SetRowFromMember reads them with GetBin. Member 2 uses kEmptyBytes,
// which DescribeMember treats like kNone.
constexpr MemberShape kType12[] = {
    {"指针配置", "cur", "不可编辑待选数值型", D::kInt, 32512, nullptr, "-1.自定义||0.鼠标指针_标准箭头||32512.鼠标指针_标准箭头||32513.文本编辑(IDC_IBEAM)||32514.沙漏(IDC_WAIT)||32515.十字光标(IDC_CROSS)||32516.向上垂直箭头(IDC_UPARROW)||32640.(IDC_SIZE)||32641.(IDC_ICON)||32642.双箭头指向西北和东南(IDC_SIZENWSE)||32643.双箭头指向东北和西南(IDC_SIZENESW)||32644.双箭头指向西和东(IDC_SIZEWE)||32645.双箭头指向南北(IDC_SIZENS)||32646.四向箭头(IDC_SIZEALL)||32648.禁止圈(IDC_NO)||32649.手型(IDC_HAND)||32650.标准的箭头和小沙漏(IDC_APPSTARTING)||32651.箭头和问号(IDC_HELP)||32671.PERSON(IDC_PERSON)||32672.PERSON(IDC_PERSON)", 1},
    {"自定义指针数据", "curdata", "鼠标指针素材", D::kEmptyBytes, 0, nullptr, "", 1},
    {"名称", "name", "不可编辑文本", D::kText, 0, u"类型不匹配", "", 1},
    {"描述", "Introduction", "不可编辑文本", D::kText, 0, u"类型不匹配", "", 1},
};
// One colour member with default 0.
constexpr MemberShape kType13[] = {
    {"颜色值", "Color", "颜色", D::kInt, 0, nullptr, "", 1},
};
// An element-attribute table. The first seven members follow the pattern shared by the other
// attribute tables: the ten-entry element-type list, layout mode with no default, left and top at
// 5, a size (32×32 here), then 类型 with no default.
constexpr MemberShape kType14[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 32, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
};
// Visible defaults to 1, and alignment and animation default to 0. 禁止 and the icon have no
// default.
constexpr MemberShape kType15[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"对齐方式", "Align", "整数", D::kInt, 0, nullptr, "", 0},
    {"播放动画", "PlayAnimation", "整数", D::kInt, 0, nullptr, "", 0},
};
// 80×32, followed by a font and the alignment key "Algin", neither with a default.
constexpr MemberShape kType16[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 80, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"字体", "Font", "字体", D::kNone, 0, nullptr, "", 0},
    {"对齐方式", "Algin", "整数", D::kNone, 0, nullptr, "", 0},
};
// Four members. The title defaults to 标签.
constexpr MemberShape kType17[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"标题", "title", "文本", D::kText, 0, u"标签", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
};
// 60×32. Members 8 and 9 share the key "Font", but their kinds differ: a skin and a font, both
// read as bytes.
constexpr MemberShape kType18[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 60, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "Font", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"字体", "Font", "字体", D::kNone, 0, nullptr, "", 0},
};
// Unlike the other element-data tables, the title colour here has retitle 1.
constexpr MemberShape kType19[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"标题", "title", "文本", D::kText, 0, u"按钮", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 1},
    {"选中", "select", "逻辑", D::kNone, 0, nullptr, "", 0},
};
// 80×32, then skin, font, 16×16 icon size and select mode 0.
constexpr MemberShape kType20[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 80, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "skin", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"字体", "Font", "字体", D::kNone, 0, nullptr, "", 0},
    {"图标宽", "IconWidth", "整数", D::kInt, 16, nullptr, "", 0},
    {"图标高", "IconHeight", "整数", D::kInt, 16, nullptr, "", 0},
    {"选中模式", "SelectMode", "整数", D::kInt, 0, nullptr, "", 0},
};
// The same layout as type 19, but the title defaults to 选择框 and the title colour has retitle 0.
constexpr MemberShape kType21[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"标题", "title", "文本", D::kText, 0, u"选择框", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"选中", "Select", "逻辑", D::kNone, 0, nullptr, "", 0},
};
// The largest table, with 27 members. The password replacement character defaults to "*". Members
// 18 and 19 share the key editFontColor, and 菜单字体 has integer kind with no default.
constexpr MemberShape kType22[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 100, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"显示与编辑模式", "ShowMode", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "Font", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"字体", "Font", "字体", D::kNone, 0, nullptr, "", 0},
    {"对齐方式", "Algin", "整数", D::kNone, 0, nullptr, "", 0},
    {"密码替换符", "passwordText", "文本", D::kText, 0, u"*", "", 0},
    {"鼠标指针", "cur", "鼠标指针", D::kNone, 0, nullptr, "", 0},
    {"容许多行", "moreLineEdit", "逻辑", D::kInt, 0, nullptr, "", 0},
    {"输入方式", "inputType", "整数", D::kNone, 0, nullptr, "", 0},
    {"最大文本长度", "maxLength", "整数", D::kNone, 0, nullptr, "", 0},
    {"字体", "editFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"编辑字体色", "editFontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"光标色", "editFontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"选择文本色", "selectFontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"选择背景色", "selectBackgroundColor", "颜色", D::kInt, -436172545, nullptr, "", 0},
    {"菜单宽度", "menuItemWidth", "整数", D::kInt, 100, nullptr, "", 0},
    {"菜单高度", "menuItemHeight", "整数", D::kInt, 30, nullptr, "", 0},
    {"菜单字体", "menuFont", "整数", D::kNone, 0, nullptr, "", 0},
    {"菜单字体色", "menuFontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"菜单禁止字体色", "menuBanFontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"菜单语言", "mentLanguage", "整数", D::kNone, 0, nullptr, "", 0},
};
// Four members. The title defaults to 编辑框.
constexpr MemberShape kType23[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"标题", "title", "文本", D::kText, 0, u"编辑框", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
};
// 100×32 with a 16×16 icon. Alignment has an integer default of 0 here, whereas in type 16 it has
// no default.
constexpr MemberShape kType24[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 100, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "Font", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"字体", "Font", "字体", D::kNone, 0, nullptr, "", 0},
    {"图标宽", "IconWidth", "整数", D::kInt, 16, nullptr, "", 0},
    {"图标高", "IconHeight", "整数", D::kInt, 16, nullptr, "", 0},
    {"对齐方式", "Algin", "整数", D::kInt, 0, nullptr, "", 0},
};
// Members 3 and 6 share fontColor. Members 5 and 7 share "title", but reads follow the kind, so
// member 7 is read as an integer.
constexpr MemberShape kType25[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"背景色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"组合按钮", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"按钮状态", "title", "整数", D::kNone, 0, nullptr, "", 0},
};
// 100×32, then a skin and a style, neither with a default.
constexpr MemberShape kType26[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 100, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "Font", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"样式", "style", "整数", D::kNone, 0, nullptr, "", 0},
};
// Three members. The position defaults to 60 and is the only one with retitle 1.
constexpr MemberShape kType27[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"位置", "position", "整数", D::kInt, 60, nullptr, "", 1},
};
// The same as type 26 except the height, which defaults to 22.
constexpr MemberShape kType28[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 100, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 22, nullptr, "", 1},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
    {"皮肤", "Font", "皮肤", D::kNone, 0, nullptr, "", 0},
    {"样式", "style", "整数", D::kNone, 0, nullptr, "", 0},
};
// The same three members as type 27.
constexpr MemberShape kType29[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"位置", "position", "整数", D::kInt, 60, nullptr, "", 1},
};
// The same first seven members as type 14, but members 2 to 7 have retitle 0 where the other
// attribute tables use 1.
constexpr MemberShape kType30[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 0},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 0},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 0},
    {"宽", "width", "整数", D::kInt, 32, nullptr, "", 0},
    {"高", "height", "整数", D::kInt, 32, nullptr, "", 0},
    {"类型", "MyType", "整数", D::kNone, 0, nullptr, "", 0},
};
// 类型 has no default here. The colour has retitle 1.
constexpr MemberShape kType31[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"类型", "Type", "整数", D::kNone, 0, nullptr, "", 0},
    {"颜色", "color", "颜色", D::kInt, -16777216, nullptr, "", 1},
};
// 50×3. 类型 is a picking kind whose list starts with a blank before 0. The line width defaults to
// 1.
constexpr MemberShape kType32[] = {
    {"元素类型", "ElemeType", "元素类型", D::kInt, 0, nullptr, "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线", 1},
    {"布局模式", "layoutMode", "布局模式", D::kNone, 0, nullptr, "", 1},
    {"左", "left", "整数", D::kInt, 5, nullptr, "", 1},
    {"顶", "top", "整数", D::kInt, 5, nullptr, "", 1},
    {"宽", "width", "整数", D::kInt, 50, nullptr, "", 1},
    {"高", "height", "整数", D::kInt, 3, nullptr, "", 1},
    {"类型", "MyType", "不可编辑待选数值型", D::kInt, 0, nullptr, " 0.横向||1.竖线||2.左斜线||3.右斜线||4.矩形||5.圆形||6.左竖线||7.顶横||8.右竖线||9.底横线", 0},
    {"线段宽度", "lineWidth", "整数", D::kInt, 1, nullptr, "", 0},
};
// Unlike type 31, 类型 here has an integer default of 0 and retitle 1.
constexpr MemberShape kType33[] = {
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"类型", "Type", "整数", D::kInt, 0, nullptr, "", 1},
    {"颜色", "color", "颜色", D::kInt, -16777216, nullptr, "", 1},
};
// Member 2 picks from 0, -1, -2 and -3. Member 3 shares the key "type" but has kind 控制钮皮肤, which
// is read as bytes.
constexpr MemberShape kType34[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"控制纽类型", "type", "不可编辑待选数值型", D::kInt, 0, nullptr, "0.自定义||-1.关闭按钮||-2.最大化还原按钮||-3.最小化按钮", 1},
    {"皮肤", "type", "控制钮皮肤", D::kNone, 0, nullptr, "", 1},
    {"可视", "Visual", "逻辑", D::kInt, 1, nullptr, "", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"选中", "Selected", "逻辑", D::kNone, 0, nullptr, "", 0},
};
// Two choice lists: button style with six entries (0 to 5) and alignment with four entries (0 to
// 3). The button size defaults to 80.
constexpr MemberShape kType35[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"按钮尺寸", "BtnSize", "整数", D::kInt, 80, nullptr, "", 0},
    {"按钮风格", "BtnType", "不可编辑待选数值型", D::kInt, 0, nullptr, "0.普通按钮||1.分割线||2.下拉按钮||3.空白||4.保留1||5.保留2", 0},
    {"对齐方式", "itemAlgin", "不可编辑待选数值型", D::kInt, 0, nullptr, "0.居左||1.居中||2.居右||3.图标居上", 0},
    {"禁止", "Disabled", "逻辑", D::kNone, 0, nullptr, "", 0},
    {"选中", "Selected", "逻辑", D::kNone, 0, nullptr, "", 0},
};
// The last member has kind 不可编辑数据, a bytes kind with no default, so it is empty until a record
// holds it.
constexpr MemberShape kType36[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"子夹尺寸", "BtnSize", "整数", D::kInt, 80, nullptr, "", 0},
    {"子夹数据", "TabData", "不可编辑数据", D::kNone, 0, nullptr, "", 0},
};
// Driven by the row test. With a three-member record, members 4 and 5 take -16777216 and 35.
constexpr MemberShape kType37[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"项目高度", "ItemHidth", "整数", D::kInt, 35, nullptr, "", 0},
};
// The first four members of type 37, without the height.
constexpr MemberShape kType38[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
};
// Fourteen members. The three column widths default to 80 and the icon sizes to 16. The fonts and
// alignments have no default.
constexpr MemberShape kType39[] = {
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"表头", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"列宽", "columnWidth", "整数", D::kInt, 80, nullptr, "", 0},
    {"最小列宽", "minColumnWidth", "整数", D::kInt, 80, nullptr, "", 0},
    {"最大列宽", "maxColumnWidth", "整数", D::kInt, 80, nullptr, "", 0},
    {"列字体", "columnFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"列图标宽", "columnIconWidth", "整数", D::kInt, 16, nullptr, "", 0},
    {"列图标高", "columnIconHeight", "整数", D::kInt, 16, nullptr, "", 0},
    {"对齐方式", "headAlgin", "整数", D::kNone, 0, nullptr, "", 0},
    {"项目字体", "itemFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"项目图标宽", "itemIconWidth", "整数", D::kInt, 16, nullptr, "", 0},
    {"项目图标高", "itemIconHeight", "整数", D::kInt, 16, nullptr, "", 0},
    {"项目对齐方式", "itemAlgin", "整数", D::kNone, 0, nullptr, "", 0},
};
// The parent defaults to -1, as do the item width, and the height defaults to 35. 展开 has logic
// kind with no default.
constexpr MemberShape kType40[] = {
    {"父项目", "Father", "整数", D::kInt, -1, nullptr, "", 1},
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
    {"项目宽度", "ItemWidth", "整数", D::kInt, -1, nullptr, "", 0},
    {"项目高度", "ItemHidth", "整数", D::kInt, 35, nullptr, "", 0},
    {"项目风格", "ItemType", "整数", D::kNone, 0, nullptr, "", 0},
    {"展开", "SetFold", "逻辑", D::kNone, 0, nullptr, "", 0},
};
// Twenty-two members. From member 13 on, keys repeat between FixedItemIcoW and FixedItemIcoH.
// Because rows are positional, each repeated key still gets its own row. Member 19 defaults to 15,
// and member 22 is a skin, read as bytes.
constexpr MemberShape kType41[] = {
    {"列宽", "columnWidth", "整数", D::kInt, 80, nullptr, "", 1},
    {"最小列宽", "minColumnWidth", "整数", D::kInt, 80, nullptr, "", 1},
    {"最大列宽", "maxColumnWidth", "整数", D::kInt, 80, nullptr, "", 1},
    {"表头字体", "HeaderFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"表头图标宽", "HeaderIcoW", "整数", D::kInt, 16, nullptr, "", 0},
    {"表头图标高", "HeaderIcoH", "整数", D::kInt, 16, nullptr, "", 0},
    {"表头对齐方式", "HeaderAlign", "整数", D::kNone, 0, nullptr, "", 0},
    {"项目字体", "HeaderFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"项目图标宽", "itemIconWidth", "整数", D::kInt, 16, nullptr, "", 0},
    {"项目图标高", "itemIconHeight", "整数", D::kInt, 16, nullptr, "", 0},
    {"项目对齐方式", "itemAlgin", "整数", D::kNone, 0, nullptr, "", 0},
    {"悬浮项目字体", "FixedItemFont", "字体", D::kNone, 0, nullptr, "", 0},
    {"悬浮项目图标宽", "FixedItemIcoW", "整数", D::kInt, 16, nullptr, "", 0},
    {"悬浮项目图标高", "FixedItemIcoH", "整数", D::kInt, 16, nullptr, "", 0},
    {"悬浮项目对齐方式", "FixedItemAlign", "整数", D::kNone, 0, nullptr, "", 0},
    {"表头行树样式", "FixedItemIcoW", "整数", D::kInt, 0, nullptr, "", 0},
    {"项目行树形样式", "FixedItemIcoH", "整数", D::kInt, 0, nullptr, "", 0},
    {"悬浮行树样式", "FixedItemIcoW", "整数", D::kInt, 0, nullptr, "", 0},
    {"子级缩进", "FixedItemIcoH", "整数", D::kInt, 15, nullptr, "", 0},
    {"内容缩进", "FixedItemIcoW", "整数", D::kInt, 0, nullptr, "", 0},
    {"表格线样式", "FixedItemIcoH", "整数", D::kInt, 0, nullptr, "", 0},
    {"折叠钮皮肤", "FixedItemIcoW", "皮肤", D::kNone, 0, nullptr, "", 0},
};
// Two members. The height defaults to 35 with retitle 1.
constexpr MemberShape kType42[] = {
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"项目高度", "ItemHidth", "整数", D::kInt, 35, nullptr, "", 1},
};
// Seven members. The parent defaults to -1 and all three heights to 35. 展开 has integer kind here,
// which falls in the same storage group as logic.
constexpr MemberShape kType43[] = {
    {"父项目", "Father", "整数", D::kInt, -1, nullptr, "", 1},
    {"附加数值", "num", "整数", D::kNone, 0, nullptr, "", 0},
    {"项目高度", "ItemHidth", "整数", D::kInt, 35, nullptr, "", 1},
    {"项目最小高度", "MiniHidth", "整数", D::kInt, 35, nullptr, "", 1},
    {"项目最大高度", "MaxHeight", "整数", D::kInt, 35, nullptr, "", 1},
    {"风格", "Style", "整数", D::kNone, 0, nullptr, "", 0},
    {"展开", "SetFold", "整数", D::kNone, 0, nullptr, "", 0},
};
// Icon, title defaulting to 标题, and a title colour.
constexpr MemberShape kType44[] = {
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
};
// The same three members as type 44.
constexpr MemberShape kType45[] = {
    {"图标", "icon", "图标", D::kNone, 0, nullptr, "", 1},
    {"标题", "title", "文本", D::kText, 0, u"标题", "", 1},
    {"标题色", "fontColor", "颜色", D::kInt, -16777216, nullptr, "", 0},
};

// The lookup order. FindType returns the first entry with a matching name. The last type has an
// empty member span, so no rows are filled for it.
constexpr TypeShape kTypes[] = {
    {"类型_元素属性表", kType1},
    {"类型_高表合并数据", kType2},
    {"类型_饼形图数据", kType3},
    {"类型_烛线图数据", kType4},
    {"类型_曲线图数据", kType5},
    {"类型_曲线图属性", kType6},
    {"类型_柱状图数据", kType7},
    {"类型_柱状图属性", kType8},
    {"类型_下拉表项目", kType9},
    {"类型_菜单项目", kType10},
    {"类型_扩展属性表", kType11},
    {"类型_鼠标指针", kType12},
    {"类型_颜色数组", kType13},
    {"类型_元素属性_图片", kType14},
    {"类型_元素数据_图片", kType15},
    {"类型_元素属性_文本", kType16},
    {"类型_元素数据_文本", kType17},
    {"类型_元素属性_按钮", kType18},
    {"类型_元素数据_按钮", kType19},
    {"类型_元素属性_选择框", kType20},
    {"类型_元素数据_选择框", kType21},
    {"类型_元素属性_可编辑文本", kType22},
    {"类型_元素数据_可编辑文本", kType23},
    {"类型_元素属性_组合按钮", kType24},
    {"类型_元素数据_组合按钮", kType25},
    {"类型_元素属性_进度条", kType26},
    {"类型_元素数据_进度条", kType27},
    {"类型_元素属性_滑块条", kType28},
    {"类型_元素数据_滑块条", kType29},
    {"类型_元素属性_颜色", kType30},
    {"类型_元素数据_颜色", kType31},
    {"类型_元素属性_直线", kType32},
    {"类型_元素数据_直线", kType33},
    {"类型_控制按钮数据", kType34},
    {"类型_工具条按钮数据", kType35},
    {"类型_子夹数据", kType36},
    {"类型_普通列表项目数据", kType37},
    {"类型_图标列表项目数据", kType38},
    {"类型_超列表头数据", kType39},
    {"类型_树形列表项目数据", kType40},
    {"类型_高表表头数据", kType41},
    {"类型_超列项目行数据", kType42},
    {"类型_高表项目行数据", kType43},
    {"类型_超列项目单元格数据", kType44},
    {"类型_高表项目单元格数据", kType45},
    {"类型_日历项目数据", {}},
};

}  // namespace

// The span covers the static array, so pointers from FindType stay valid for the whole run.
std::span<const TypeShape> TypeCatalog() { return kTypes; }

}  // namespace lumo::itemdata
