#pragma once
// The standard controls: their class names, styles, notifications, and the typed
// operations the subsystems call on them. Every operation sends a message to the control,
// so each control's window procedure is the one place that handles it.
//
// Notifications reach the control's parent: buttons, statics, edits and list boxes send
// Command (id in the low word, code in the high word); list views and tree views send
// Notify with a NotifyHeader (or a larger structure that begins with one).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paint.h"
#include "platform/window.h"

namespace platform {

// Registers every control class (called once by the window system's start).
void RegisterControlClasses();

// Every control: its font and text colour (controls draw in the system font, black, until
// told otherwise).
void SetControlFont(Window control, const Font& font);
void SetControlTextColour(Window control, Colour colour);

// An image list: images of one size, by index.
struct ImageList {
  int width = 0;
  int height = 0;
  std::vector<Bitmap> images;
};

// ---- static: text or a bitmap; with Notify, a tap sends Clicked ----
namespace static_control {
inline constexpr std::u16string_view ClassName = u"static";
inline constexpr std::uint32_t Left = 0x0000;
inline constexpr std::uint32_t Center = 0x0001;
inline constexpr std::uint32_t Bitmap = 0x000E;  // shows the bitmap set with SetBitmap
inline constexpr std::uint32_t Notify = 0x0100;
inline constexpr int Clicked = 0;  // Command code
void SetBitmap(Window control, const platform::Bitmap& bitmap);
}  // namespace static_control

// ---- button: push button, check box, radio button ----
namespace button {
inline constexpr std::u16string_view ClassName = u"button";
inline constexpr std::uint32_t Push = 0x0000;
inline constexpr std::uint32_t CheckBox = 0x0002;      // the owner checks it
inline constexpr std::uint32_t AutoCheckBox = 0x0003;  // a tap toggles it
inline constexpr std::uint32_t RadioButton = 0x0004;
inline constexpr int Clicked = 0;  // Command code, on the stylus coming up inside it
bool Checked(Window control);
void SetChecked(Window control, bool checked);
}  // namespace button

// ---- edit: one line (typed characters, Backspace) or multi-line read-only with a
// vertical scroll bar (Up and Down scroll a line) ----
namespace edit {
inline constexpr std::u16string_view ClassName = u"edit";
inline constexpr std::uint32_t MultiLine = 0x0004;
inline constexpr std::uint32_t ReadOnly = 0x0800;
inline constexpr std::uint32_t Number = 0x2000;  // digits only
inline constexpr int SetFocusCode = 0x0100;      // Command codes
inline constexpr int KillFocusCode = 0x0200;
inline constexpr int Change = 0x0300;
void SetLimit(Window control, int characters);
void ScrollLines(Window control, int lines);  // multi-line: positive scrolls down
int FirstVisibleLine(Window control);
int LineCount(Window control);
}  // namespace edit

// ---- list box: a list of texts, one selected ----
namespace listbox {
inline constexpr std::u16string_view ClassName = u"listbox";
inline constexpr std::uint32_t Notify = 0x0001;
inline constexpr int SelectionChange = 1;  // Command codes
inline constexpr int SetFocusCode = 4;
inline constexpr int KillFocusCode = 5;
int Add(Window control, std::u16string_view text);  // gives the new index
void Insert(Window control, int index, std::u16string_view text);
void Clear(Window control);
int Count(Window control);
std::u16string Text(Window control, int index);
int Selection(Window control);  // -1 when none
void SetSelection(Window control, int index);  // no notification, as the classic control
// Selects the first item whose text begins with `text` (no regard to case); gives its
// index or -1.
int SelectByText(Window control, std::u16string_view text);
int FindExact(Window control, std::u16string_view text);  // -1 when none
int ItemHeight(Window control);
void SetTopIndex(Window control, int index);
}  // namespace listbox

// ---- list view in report mode ----
namespace listview {
inline constexpr std::u16string_view ClassName = u"SysListView32";
inline constexpr std::uint32_t Report = 0x0001;
inline constexpr std::uint32_t SingleSelection = 0x0004;
inline constexpr std::uint32_t ShowSelectionAlways = 0x0008;
inline constexpr std::uint32_t SortAscending = 0x0010;
inline constexpr std::uint32_t NoScroll = 0x2000;
inline constexpr std::uint32_t NoColumnHeader = 0x4000;
// Notify codes.
inline constexpr int Click = -2;
inline constexpr int SetFocusCode = -7;
inline constexpr int KillFocusCode = -8;
inline constexpr int ItemChanged = -101;
inline constexpr int KeyDown = -155;
struct ClickInfo {  // Click
  NotifyHeader header;
  int item = -1;  // -1 when the tap hit no row
  int column = -1;
  Point point;
};
struct KeyInfo {  // KeyDown
  NotifyHeader header;
  WParam key = 0;
};
void SetFullRowSelect(Window control, bool on);
void AddColumn(Window control, int width);
void SetImageList(Window control, const ImageList& images);
// Inserts a row (kept in text order with SortAscending) and gives its index.
int InsertItem(Window control, int index, std::u16string_view text, int image = -1, LParam param = 0);
void SetItemText(Window control, int item, int column, std::u16string_view text);
std::u16string ItemText(Window control, int item, int column = 0);
LParam ItemParam(Window control, int item);
int ItemImage(Window control, int item);
int ItemCount(Window control);
void DeleteAllItems(Window control);
// Selects and focuses a row (-1: none) and makes it the selection mark.
void SelectItem(Window control, int item);
int SelectedItem(Window control);  // -1 when none
int SelectionMark(Window control);
void ScrollRows(Window control, int rows);
int TopIndex(Window control);
// The row and column under a client point (-1, -1 when none).
std::pair<int, int> HitTest(Window control, Point client);
Rect ItemRect(Window control, int item);
}  // namespace listview

// ---- tree view ----
namespace treeview {
inline constexpr std::u16string_view ClassName = u"SysTreeView32";
inline constexpr std::uint32_t HasButtons = 0x0001;
inline constexpr std::uint32_t HasLines = 0x0002;
inline constexpr std::uint32_t LinesAtRoot = 0x0004;
inline constexpr std::uint32_t DisableDragDrop = 0x0010;
using Item = std::uint32_t;  // 0 = none
inline constexpr Item Root = 0;
// Notify codes.
inline constexpr int Click = -2;
inline constexpr int SelectionChanged = -451;
inline constexpr int ItemExpanding = -454;
inline constexpr int KeyDown = -462;
struct ClickInfo {  // Click
  NotifyHeader header;
  Point point;  // the tap, in the control's client coordinates, for HitTest
};
struct ExpandInfo {  // ItemExpanding, sent before the change
  NotifyHeader header;
  Item item = 0;
  bool expanding = false;
};
struct KeyInfo {  // KeyDown, before the control's own handling
  NotifyHeader header;
  WParam key = 0;
};
struct ItemData {
  std::u16string text;
  int image = 0;
  int selectedImage = 0;
  bool hasChildren = false;
  LParam param = 0;
};
enum class HitPart { Nowhere, Button, Icon, Label, Right };
void SetImageList(Window control, const ImageList& images);
Item InsertItem(Window control, Item parent, const ItemData& data);  // at the end
ItemData GetItem(Window control, Item item);
void SetItemImages(Window control, Item item, int image, int selectedImage);
Item FirstChild(Window control, Item item);  // Root gives the first top-level item
Item NextSibling(Window control, Item item);
Item ParentItem(Window control, Item item);
Item Selection(Window control);
void Select(Window control, Item item);
Item FirstVisible(Window control);
// Expands or collapses, with the ItemExpanding notification first.
void Expand(Window control, Item item, bool expand);
bool Expanded(Window control, Item item);
std::pair<Item, HitPart> HitTest(Window control, Point client);
Rect ItemTextRect(Window control, Item item);
int Indent(Window control);
}  // namespace treeview

// ---- vertical scroll bar: sends VScroll to its parent ----
namespace scrollbar {
inline constexpr std::u16string_view ClassName = u"scrollbar";
inline constexpr std::uint32_t Vertical = 0x0001;
void SetRange(Window control, int minimum, int maximum);
void SetPage(Window control, int page);
void SetPosition(Window control, int position);
int Position(Window control);
}  // namespace scrollbar

// ---- toolbar: bitmap buttons along a strip; a tap sends Command(command id) ----
namespace toolbar {
inline constexpr std::u16string_view ClassName = u"ToolbarWindow32";
enum class ButtonState { Enabled, Hidden };
struct Button {
  int image = 0;  // index into the toolbar's images
  int command = 0;
  std::u16string tooltip;
  ButtonState state = ButtonState::Enabled;
};
// Creates a toolbar child of `parent` from images of one size and a list of buttons.
Window Create(Window parent, int id, const ImageList& images, const std::vector<Button>& buttons);
void SetButtonState(Window toolbar, int command, ButtonState state);
ButtonState GetButtonState(Window toolbar, int command);
std::vector<Button> Buttons(Window toolbar);
// The button's rectangle in the toolbar's client coordinates; empty when hidden.
Rect ButtonRect(Window toolbar, int command);
}  // namespace toolbar

}  // namespace platform
