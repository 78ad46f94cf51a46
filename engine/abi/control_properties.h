#pragma once
// The names of every control kind's own properties, by the number under which window layouts
// and the framework address them. Numbers 0 to 7 are the framework's standard properties; a
// kind's own properties follow from number 8 in the engine's order, so own property i of the
// engine has the number i + 8.
//
// Each kind has one list of (name, type letter) in the engine's order; the constants, the type
// string (i int32, n int32 never negative, f flag, t text, b bytes) and the name table are all
// generated from it, so a name can only move together with its number.
//
// Names follow what a property holds as far as it is known: the properties the editors read and
// write, the data edited for them (picture, font, skin, element data, layout ...) and what the
// engine does with them. A property with no known use is named by its type and number
// (kInt10), and a kind's second and later properties of one use are counted (kFont2).
//
// Contents:
//   LUMO_PROPERTIES_<kind>: one list per control kind, in the engine's kind order
//   LUMO_PROPERTY_KINDS: every kind; kFirstOwnNumber and the parameters of the animation kinds
//   the generated per-kind structs of constants and kKindProperties (names and type strings)
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#define LUMO_PROPERTIES_WindowEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPicture, b) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kInt23, i) \
  P(kControlButtons, b) \
  P(kInt25, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_MinutesboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPicture, b) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kEngineText, b) \
  P(kInt20, i) \
  P(kFont, b) \
  P(kInt22, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_SelectthefolderEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kCurrentPage, n) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kInt23, i) \
  P(kFont, b) \
  P(kTabs, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_PictureBoxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPicture, b) \
  P(kPicturePlacement, i) \
  P(kInt18, i) \
  P(kFlag19, f) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_LabelEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kTextAlignment, i) \
  P(kBackgroundColour, i) \
  P(kFont, b) \
  P(kTextColour, i) \
  P(kText, t) \
  P(kRotationAngle, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ButtonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kText, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ImagebuttonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPressedIn, f) \
  P(kInt17, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_SuperbuttonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kFlag16, f) \
  P(kPicture, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_MultifunctionButtonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kPicture, b) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt25, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_RadiobuttonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kChecked, f) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ChoiceboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kTicked, f) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kTitle, t) \
  P(kThreeState, i) \
  P(kThirdState, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ProgressbarEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPosition, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_SliderbarEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kFlag22, f) \
  P(kInt23, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ScrollbarEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kMinimum, i) \
  P(kMaximum, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kFlag23, f) \
  P(kFlag24, f) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_EditboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kContent, b) \
  P(kInt17, i) \
  P(kPickOnly, i) \
  P(kInt19, i) \
  P(kEngineText, b) \
  P(kInt21, i) \
  P(kFont, b) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kMultiLine, f) \
  P(kFlag29, f) \
  P(kInt30, i) \
  P(kInt31, i) \
  P(kInt32, i) \
  P(kFont2, b) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kInt36, i) \
  P(kInt37, i) \
  P(kContentCp936, t) \
  P(kText39, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ComboboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kContent, b) \
  P(kInt17, i) \
  P(kStyle, i) \
  P(kInt19, i) \
  P(kEngineText, b) \
  P(kInt21, i) \
  P(kFont, b) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kInt29, i) \
  P(kFont2, b) \
  P(kInt31, i) \
  P(kInt32, i) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kDropListWidth, i) \
  P(kDropListHeight, i) \
  P(kSelectedIndex, i) \
  P(kInt38, i) \
  P(kInt39, i) \
  P(kFont3, b) \
  P(kFlag41, f) \
  P(kInt42, i) \
  P(kInt43, i) \
  P(kItems, b) \
  P(kContentCp936, t) \
  P(kText46, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ToolbarEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kFlag17, f) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kFont, b) \
  P(kButtons, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ListboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kFont, b) \
  P(kFlag20, f) \
  P(kFlag21, f) \
  P(kInt22, i) \
  P(kItems, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_IcoListboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kSelectedItem, i) \
  P(kItemWidth, i) \
  P(kItemHeight, i) \
  P(kItemSpacing, i) \
  P(kInt20, i) \
  P(kIconWidth, i) \
  P(kIconHeight, i) \
  P(kFont, b) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kFlag26, f) \
  P(kInt27, i) \
  P(kItems, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_SuperListboxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kFlag20, f) \
  P(kFlag21, f) \
  P(kFlag22, f) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kItems, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_TreeListEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kSelectedItem, i) \
  P(kFlag17, f) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kFont, b) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kFlag26, f) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kItems, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_WebBrowserEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kTransparentBackground, f) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kFlag18, f) \
  P(kFlag19, f) \
  P(kFlag20, f) \
  P(kFlag21, f) \
  P(kInt22, i) \
  P(kWebPage, b) \
  P(kEngineText, b) \
  P(kInt25, i) \
  P(kElements, b) \
  P(kLayout, b)

// The calendar's texts: 16 (engine text) the title bar's heading, in which "%Y" stands for the
// shown year, "%M" for its month's number and "%N" for its month's name (empty: "%Y年%M月");
// 17 the week row's seven names from Sunday, and 18 the twelve month names, each separated by
// "|" (fewer names: the built-in ones). 38 to 40 are the same three as code page 936 texts, used
// while 16 to 18 are empty (38 is the calendar's title too: its kind's default title leaves the
// built-in heading). Fonts: 19 the title bar's, 20 the week row's, 21 the days', 22 kept for a
// time row the calendar does not show. 26 is the first day of the week (0 Sunday to 6 Saturday,
// others Sunday). 41 is its item data: one item per day cell (42, row by row), whose cell
// elements each day cell shows.
#define LUMO_PROPERTIES_CalendarBoxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kHeadingText, b) \
  P(kWeekdayNamesText, b) \
  P(kMonthNamesText, b) \
  P(kTitleFont, b) \
  P(kWeekFont, b) \
  P(kDayFont, b) \
  P(kTimeFont, b) \
  P(kYear, i) \
  P(kMonth, i) \
  P(kDay, i) \
  P(kWeekStart, i) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kInt29, i) \
  P(kFlag30, f) \
  P(kInt31, i) \
  P(kFlag32, f) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kInt36, i) \
  P(kInt37, i) \
  P(kTitle, t) \
  P(kWeekdayNames, t) \
  P(kMonthNames, t) \
  P(kCalendarData, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ColorPickEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kFont, b) \
  P(kInt17, i) \
  P(kCurrentColour, i) \
  P(kFlag19, f) \
  P(kInt20, i) \
  P(kIntegerArray, b) \
  P(kInt22, i) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_RichEditEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kEngineText, b) \
  P(kInt17, i) \
  P(kFlag18, f) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kCharFormat, b) \
  P(kParaFormat, b) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kEngineText2, b) \
  P(kFlag26, f) \
  P(kFlag27, f) \
  P(kInt28, i) \
  P(kInt29, i) \
  P(kInt30, i) \
  P(kFont, b) \
  P(kInt32, i) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kTitle, t) \
  P(kText37, t) \
  P(kElements, b) \
  P(kLayout, b)

// The animation button plays its skin's frames while 16 is set (a new button has it set); with 16
// cleared it shows its background without animation and no frames. Its skin's parameter 19
// ("就绪动画", 0 off, 1 on) makes it play its normal state's frames one round whenever it
// becomes ready to play (first shown, or 16 set again) before its states' own animation
// (kAnimationReadyParam below).
#define LUMO_PROPERTIES_AnimationbuttonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kPlayAnimation, f) \
  P(kPicture, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kEngineText, b) \
  P(kFont, b) \
  P(kInt23, i) \
  P(kTitle, t) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_AdvancedFormEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kFlag23, f) \
  P(kFlag24, f) \
  P(kInt25, i) \
  P(kFlag26, f) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kItems, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_SlideButtonEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kOn, f) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_PieChartEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kFlag23, f) \
  P(kChartData, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_BarChartEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kEngineText, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kFont, b) \
  P(kInt22, i) \
  P(kEngineText2, b) \
  P(kAxisLowest, i) \
  P(kAxisHighest, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kFont2, b) \
  P(kInt30, i) \
  P(kInt31, i) \
  P(kInt32, i) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kInt36, i) \
  P(kInt37, i) \
  P(kTitle, t) \
  P(kText39, t) \
  P(kChartData, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_CurveChartEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kEngineText, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kFont, b) \
  P(kInt22, i) \
  P(kEngineText2, b) \
  P(kAxisLowest, i) \
  P(kAxisHighest, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kFont2, b) \
  P(kInt30, i) \
  P(kInt31, i) \
  P(kInt32, i) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kTitle, t) \
  P(kText37, t) \
  P(kChartData, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_CandleChartEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kEngineText, b) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kFont, b) \
  P(kInt22, i) \
  P(kEngineText2, b) \
  P(kAxisLowest, i) \
  P(kAxisHighest, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kInt28, i) \
  P(kFont2, b) \
  P(kInt30, i) \
  P(kInt31, i) \
  P(kInt32, i) \
  P(kInt33, i) \
  P(kInt34, i) \
  P(kInt35, i) \
  P(kInt36, i) \
  P(kFlag37, f) \
  P(kInt38, i) \
  P(kFlag39, f) \
  P(kInt40, i) \
  P(kTitle, t) \
  P(kText42, t) \
  P(kChartData, b) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_DrawPanelEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kInt15, i) \
  P(kInt16, i) \
  P(kElements, b) \
  P(kLayout, b)

#define LUMO_PROPERTIES_ScrollLayoutBoxEx(P) \
  P(kVisible, f) \
  P(kDisabled, f) \
  P(kInt10, i) \
  P(kInt11, i) \
  P(kOrderValue, i) \
  P(kCursor, b) \
  P(kTagNumber, i) \
  P(kSkin, b) \
  P(kInt16, i) \
  P(kInt17, i) \
  P(kInt18, i) \
  P(kInt19, i) \
  P(kInt20, i) \
  P(kInt21, i) \
  P(kInt22, i) \
  P(kInt23, i) \
  P(kInt24, i) \
  P(kInt25, i) \
  P(kInt26, i) \
  P(kInt27, i) \
  P(kElements, b) \
  P(kLayout, b)

// The 34 kinds in the order of the kind tables.
#define LUMO_PROPERTY_KINDS(K) \
  K(WindowEx) \
  K(MinutesboxEx) \
  K(SelectthefolderEx) \
  K(PictureBoxEx) \
  K(LabelEx) \
  K(ButtonEx) \
  K(ImagebuttonEx) \
  K(SuperbuttonEx) \
  K(MultifunctionButtonEx) \
  K(RadiobuttonEx) \
  K(ChoiceboxEx) \
  K(ProgressbarEx) \
  K(SliderbarEx) \
  K(ScrollbarEx) \
  K(EditboxEx) \
  K(ComboboxEx) \
  K(ToolbarEx) \
  K(ListboxEx) \
  K(IcoListboxEx) \
  K(SuperListboxEx) \
  K(TreeListEx) \
  K(WebBrowserEx) \
  K(CalendarBoxEx) \
  K(ColorPickEx) \
  K(RichEditEx) \
  K(AnimationbuttonEx) \
  K(AdvancedFormEx) \
  K(SlideButtonEx) \
  K(PieChartEx) \
  K(BarChartEx) \
  K(CurveChartEx) \
  K(CandleChartEx) \
  K(DrawPanelEx) \
  K(ScrollLayoutBoxEx)

namespace lumo::props {

// Layout number of a kind's first own property.
inline constexpr int32_t kFirstOwnNumber = 8;

// The animation button skin's "ready animation" parameter (0-based), beside its property 16.
inline constexpr int32_t kAnimationReadyParam = 19;

#define LUMO_PROPERTY_POSITION(name, type) name##Position_,
#define LUMO_PROPERTY_NUMBER(name, type) static constexpr int32_t name = kFirstOwnNumber + name##Position_;
#define LUMO_PROPERTY_TYPE(name, type) #type
#define LUMO_PROPERTY_NAME(name, type) #name,
#define LUMO_PROPERTY_STRUCT(Kind)                                                             \
  struct Kind {                                                                                \
   private:                                                                                    \
    enum Position_ : int32_t { LUMO_PROPERTIES_##Kind(LUMO_PROPERTY_POSITION) kCountPosition_ }; \
                                                                                               \
   public:                                                                                     \
    LUMO_PROPERTIES_##Kind(LUMO_PROPERTY_NUMBER)                                               \
    static constexpr std::string_view kKindName = #Kind;                                       \
    static constexpr std::string_view kTypes = LUMO_PROPERTIES_##Kind(LUMO_PROPERTY_TYPE);     \
    static constexpr std::array<std::string_view, kCountPosition_> kNames = {                  \
        LUMO_PROPERTIES_##Kind(LUMO_PROPERTY_NAME)};                                           \
  };
LUMO_PROPERTY_KINDS(LUMO_PROPERTY_STRUCT)

// Every kind's list, in the order of the kind tables.
struct KindProperties {
  std::string_view kind;
  std::string_view types;
  std::span<const std::string_view> names;
};
#define LUMO_PROPERTY_KIND_ENTRY(Kind) KindProperties{Kind::kKindName, Kind::kTypes, Kind::kNames},
inline constexpr std::array kKindProperties = {LUMO_PROPERTY_KINDS(LUMO_PROPERTY_KIND_ENTRY)};
#undef LUMO_PROPERTY_KIND_ENTRY
#undef LUMO_PROPERTY_STRUCT
#undef LUMO_PROPERTY_NAME
#undef LUMO_PROPERTY_TYPE
#undef LUMO_PROPERTY_NUMBER
#undef LUMO_PROPERTY_POSITION

}  // namespace lumo::props
