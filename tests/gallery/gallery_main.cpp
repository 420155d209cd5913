// platform_gallery: one main window holding one of each control, for the automation
// tests to drive and for a person to look at.
//
//   platform_gallery [--headless --script FILE] [--scale N]

#include <cstdio>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/program.h"

namespace {

using namespace platform;

constexpr int OkButton = 1002;
constexpr int AgreeBox = 1008;
constexpr int LineEdit = 4000;
constexpr int ParagraphEdit = 1006;
constexpr int FruitList = 2001;
constexpr int VitalsView = 1000;
constexpr int FolderTree = 1111;
constexpr int ScrollBar = 1001;
constexpr int ToolbarId = 121;
constexpr int ExitCommand = 5003;

Window MainWindow;

Window AddControl(std::u16string_view className, std::u16string_view text, std::uint32_t controlStyle, int id,
                  const Rect& place) {
  return CreateWindow({.className = std::u16string(className),
                       .text = std::u16string(text),
                       .style = style::Child | style::Visible | controlStyle,
                       .x = place.left,
                       .y = place.top,
                       .width = place.width(),
                       .height = place.height(),
                       .parent = MainWindow,
                       .id = id});
}

ImageList ImagesOf(const std::vector<int>& bitmapIds) {
  ImageList list;
  for (const int id : bitmapIds) list.images.push_back(ResourceBitmap(id));
  list.width = list.images.front().width();
  list.height = list.images.front().height();
  return list;
}

void AddStatics() {
  AddControl(static_control::ClassName, u"Static text", static_control::Left, -1, {4, 2, 116, 18});
  AddControl(static_control::ClassName, u"Centred", static_control::Center, -1, {120, 2, 236, 18});
  const Bitmap home = ResourceBitmap(111);
  const Window picture = AddControl(static_control::ClassName, u"", static_control::Bitmap | static_control::Notify, -1,
                                    {4, 22, 4 + home.width(), 22 + home.height()});
  static_control::SetBitmap(picture, home);
}

void AddButtons() {
  AddControl(button::ClassName, u"OK", button::Push, OkButton, {60, 22, 120, 46});
  AddControl(button::ClassName, u"Agree", button::AutoCheckBox, AgreeBox, {128, 24, 210, 44});
}

void AddEdits() {
  AddControl(edit::ClassName, u"", style::Border, LineEdit, {4, 50, 218, 70});
  AddControl(edit::ClassName,
             u"Edit boxes hold text that wraps at the edge.\r\n\r\n"
             u"This one is read-only and scrolls with Up and Down.\r\n\r\n"
             u"A third paragraph gives it something to scroll.",
             edit::MultiLine | edit::ReadOnly | style::Border | style::VScroll, ParagraphEdit, {112, 74, 218, 134});
}

void AddLists() {
  const Window fruit =
      AddControl(listbox::ClassName, u"", listbox::Notify | style::Border, FruitList, {4, 74, 108, 134});
  for (const char16_t* item : {u"Apple", u"Banana", u"Cherry", u"Damson", u"Elderberry"}) listbox::Add(fruit, item);

  const Window vitals = AddControl(listview::ClassName, u"",
                                   listview::Report | listview::SingleSelection | listview::ShowSelectionAlways |
                                       listview::NoColumnHeader | style::Border,
                                   VitalsView, {4, 138, 116, 258});
  listview::SetFullRowSelect(vitals, true);
  listview::AddColumn(vitals, 80);
  listview::AddColumn(vitals, 28);
  listview::SetImageList(vitals, ImagesOf({140, 139}));
  const std::pair<const char16_t*, const char16_t*> rows[] = {
      {u"Heart rate", u"120"}, {u"Breathing", u"30"}, {u"Weight", u"10"}, {u"Glucose", u"5"}};
  for (int row = 0; row < 4; ++row) {
    listview::InsertItem(vitals, row, rows[row].first, row % 2);
    listview::SetItemText(vitals, row, 1, rows[row].second);
  }
}

void AddTree() {
  const Window tree = AddControl(treeview::ClassName, u"",
                                 treeview::HasButtons | treeview::HasLines | treeview::LinesAtRoot | style::Border,
                                 FolderTree, {120, 138, 236, 258});
  treeview::SetImageList(tree, ImagesOf({132, 105, 133}));
  const auto folder = [tree](treeview::Item parent, const char16_t* text) {
    return treeview::InsertItem(tree, parent, {.text = text, .image = 0, .selectedImage = 1, .hasChildren = true});
  };
  const auto leaf = [tree](treeview::Item parent, const char16_t* text) {
    treeview::InsertItem(tree, parent, {.text = text, .image = 2, .selectedImage = 2});
  };
  const treeview::Item airway = folder(treeview::Root, u"Airway");
  leaf(airway, u"Croup");
  leaf(airway, u"Intubation");
  const treeview::Item fluids = folder(treeview::Root, u"Fluids");
  leaf(fluids, u"Maintenance");
  leaf(treeview::Root, u"Burns");
  treeview::Expand(tree, airway, true);
}

void AddScrollBar() {
  const Window bar = AddControl(scrollbar::ClassName, u"", scrollbar::Vertical, ScrollBar, {222, 74, 236, 134});
  scrollbar::SetRange(bar, 0, 10);
  scrollbar::SetPage(bar, 3);
}

// Five 18 x 18 images cut from the strip of bitmap 142, along the bottom edge.
void AddToolbar() {
  const Bitmap strip = ResourceBitmap(142);
  ImageList images{.width = 18, .height = 18, .images = {}};
  for (int i = 0; i < 5; ++i) images.images.push_back(strip.Part({18 * i, 0, 18 * (i + 1), 18}));
  toolbar::Create(MainWindow, ToolbarId, images,
                  {{0, 5000, u"Back", toolbar::ButtonState::Hidden},
                   {1, 5001, u"Home", toolbar::ButtonState::Enabled},
                   {2, ExitCommand, u"Exit", toolbar::ButtonState::Enabled},
                   {3, 5004, u"Description", toolbar::ButtonState::Enabled},
                   {4, 5020, u"Close Folders", toolbar::ButtonState::Enabled}});
}

void ExitGallery() {
  DestroyWindow(MainWindow);
  PostQuitMessage(0);
}

void OnCommand(Window w, WParam wParam) {
  const int id = LowWord(wParam);
  if (id == OkButton && HighWord(wParam) == button::Clicked) {
    ShowMessageBox(u"Button pressed", u"Message", w);
  } else if (id == ExitCommand) {
    ExitGallery();
  }
}

Result GalleryProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case msg::Command:
      OnCommand(w, wParam);
      return 0;
    default:
      return DefaultWindowProc(w, message, wParam, lParam);
  }
}

void StartGallery() {
  RegisterClass({.name = u"Gallery", .proc = GalleryProc, .background = White});
  SetCloseRequestHook(ExitGallery);
  MainWindow = CreateWindow({.className = u"Gallery",
                             .text = u"Gallery",
                             .style = style::Visible,
                             .x = 0,
                             .y = ShellBarHeight,
                             .width = ScreenWidth,
                             .height = ScreenHeight - ShellBarHeight,
                             .parent = NoWindow,
                             .id = 0,
                             .param = nullptr});
  AddStatics();
  AddButtons();
  AddEdits();
  AddLists();
  AddTree();
  AddScrollBar();
  AddToolbar();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<ProgramOptions> options = ParseProgramOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::fprintf(stderr, "platform_gallery: %s\nusage: platform_gallery [--headless --script FILE] [--scale N]\n",
                 error.c_str());
    return 2;
  }
  return RunProgram(*options, StartGallery);
}
