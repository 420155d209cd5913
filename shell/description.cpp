// The description dialog (template 139) and its about window (class "Abt").
//
// The dialog paints its tab strip and judges taps on it by their place. The legend is
// the template's own controls; the help note goes into control 1033; the about window is
// a pop-up over the dialog, made on the first tap on "About" and shown again afterwards.

#include "shell/description.h"

#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "shell/main_window.h"
#include "shell/splash.h"

namespace shell {
namespace {

using namespace platform;

constexpr std::u16string_view ProductCaption = u"Quillory ZUD";
constexpr std::u16string_view AboutClass = u"Abt";
constexpr Colour TabOrange{204, 102, 0};
constexpr int TabPenWidth = 3;

const std::u16string AboutText =
    std::u16string(
        u"Quillory ZUD 4th Edition\n"
        u"\n"
        u"A hand-held companion to the printed Quillory ZUD reference of paediatric emergency "
        u"care, from which its topics, tables and calculators are drawn.\n"
        u"\n"
        u"The content bundled with this program is demonstration content: short sample pages "
        u"and tables written to show how the reference works. It is not for clinical use.\n"
        u"\n") +
    std::u16string(DisclaimerText);

constexpr std::u16string_view HelpNote =
    u"For assistance with the operation of this software, please contact the support desk of the "
    u"organisation that supplied it to you.";

namespace id {
constexpr int Done = 1004;
constexpr int HelpText = 1033;
constexpr int Heading = 1032;
constexpr int CloseAllFolders = 1021;
constexpr int MultipleItems = 1026;
constexpr int SingleItem = 1025;
constexpr int Extension = 1023;
constexpr int Home = 1039;
constexpr int Back = 1024;
constexpr int Result = 1027;
constexpr int AboutText = 5022;
constexpr int AboutDone = 5021;
}  // namespace id

constexpr std::array LegendLabels = {
    id::Heading, id::CloseAllFolders, id::MultipleItems, id::SingleItem, id::Extension, id::Home, id::Back, id::Result};

// One legend row: the icon and its label, 14 dialog units apart from y 32.
void AddLegendRow(std::vector<DialogItem>& items, int row, int bitmap, std::u16string_view label, int labelId) {
  const int y = 32 + 14 * row;
  items.push_back({u"static", u"", -1, style::Visible | static_control::Bitmap, 6, y + 1, 12, 12, bitmap});
  items.push_back({u"static", std::u16string(label), labelId, style::Visible, 22, y, 120, 12, 0});
}

const DialogTemplate& DescriptionTemplate() {
  static const DialogTemplate description = [] {
    DialogTemplate t{.id = 139,
                     .caption = u"",
                     .fontFace = u"System",
                     .fontSize = 8,
                     .x = 0,
                     .y = 16,
                     .width = 168,
                     .height = 178,
                     .style = style::Popup,
                     .items = {}};
    t.items.push_back({u"static", u"Navigation:", id::Heading, style::Visible, 4, 18, 100, 12, 0});
    AddLegendRow(t.items, 0, 159, u"Close All Folders", id::CloseAllFolders);
    AddLegendRow(t.items, 1, 139, u"Multiple Items", id::MultipleItems);
    AddLegendRow(t.items, 2, 140, u"Single Item", id::SingleItem);
    AddLegendRow(t.items, 3, 123, u"Extension", id::Extension);
    AddLegendRow(t.items, 4, 111, u"Home", id::Home);
    AddLegendRow(t.items, 5, 149, u"Back", id::Back);
    AddLegendRow(t.items, 6, 121, u"Result", id::Result);
    t.items.push_back(
        {u"button", u"Done", id::Done, style::Visible | style::TabStop | button::Push, 112, 152, 40, 14, 0});
    t.items.push_back({u"static", u"", id::HelpText, 0, 4, 32, 150, 60, 0});
    return t;
  }();
  return description;
}

// ---- the dialog's state ----

enum class Tab { Icons, About, Help };

struct Tabs {
  Tab tab;
  Rect rect;
  std::u16string_view label;
};
constexpr Tabs TabStrip[] = {
    {Tab::Icons, {3, 2, 78, 19}, u"Icons"},
    {Tab::About, {85, 2, 158, 19}, u"About"},
    {Tab::Help, {165, 2, 235, 19}, u"Help"},
};

struct DescriptionScreen {
  Window dialog;
  Window about;
  Tab tab = Tab::Icons;
};
DescriptionScreen Screen;

// ---- the about window ----

void CreateAboutChildren(Window w) {
  const int h = ClientRect(w).height();
  CreateChildWindow(w, edit::ClassName, AboutText, edit::MultiLine | edit::ReadOnly | style::VScroll | style::Border,
           id::AboutText, {4, 2, 4 + 233, 2 + h - 32});
  CreateChildWindow(w, button::ClassName, u"Done", button::Push | style::Border, id::AboutDone, {175, h - 28, 175 + 60, h - 8});
}

void CloseDescription() { EndDialog(Screen.dialog, id::Done); }

Result AboutProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case msg::Create:
      CreateAboutChildren(w);
      return 0;
    case msg::Command:
      if (LowWord(wParam) == id::AboutDone) CloseDescription();
      return 0;
    case msg::Size:
      if (wParam == 1) CloseDescription();  // minimised
      return 0;
    case msg::KeyDown:
      if (wParam == key::Up || wParam == key::Down) {
        edit::ScrollLines(ChildWithId(w, id::AboutText), wParam == key::Up ? -1 : 1);
      }
      return 0;
    case msg::Destroy:
      Screen.about = NoWindow;
      return 0;
    default:
      return DefaultWindowProc(w, message, wParam, lParam);
  }
}

void OpenAboutWindow() {
  if (IsWindow(Screen.about)) {
    ShowWindow(Screen.about, true);
    return;
  }
  RegisterClass({std::u16string(AboutClass), AboutProc, White});
  const Rect client = ClientRect(Screen.dialog);
  Screen.about = CreateWindow({.className = std::u16string(AboutClass),
                               .text = std::u16string(ProductCaption),
                               .style = style::Popup | style::Visible,
                               .x = client.left + 1,
                               .y = client.top + 50,
                               .width = client.width(),
                               .height = client.height() - 35,
                               .parent = Screen.dialog,
                               .id = 0,
                               .param = nullptr});
}

// ---- tabs ----

// The legend is every control of the template but "Done" and the help note.
void ShowLegend(bool show) {
  for (const Window child : Children(Screen.dialog)) {
    const int controlId = ControlId(child);
    if (controlId != id::Done && controlId != id::HelpText) ShowWindow(child, show);
  }
}

void SelectTab(Tab tab) {
  Screen.tab = tab;
  const Window help = ChildWithId(Screen.dialog, id::HelpText);
  switch (tab) {
    case Tab::About:
      ShowLegend(false);
      InvalidateWindow(Screen.dialog);
      OpenAboutWindow();
      return;
    case Tab::Help:
      ShowWindow(Screen.about, false);
      ShowLegend(false);
      SetWindowText(help, HelpNote);
      ShowWindow(help, true);
      InvalidateWindow(Screen.dialog);
      return;
    case Tab::Icons:
      ShowWindow(Screen.about, false);
      ShowLegend(true);
      ShowWindow(help, false);
      InvalidateWindow(Screen.dialog);
      return;
  }
}

void Tap(Point at) {
  if (at.y > 2 && at.y < 19) {
    for (const Tabs& t : TabStrip) {
      if (at.x > t.rect.left && at.x < t.rect.right) SelectTab(t.tab);
    }
  }
  if (Screen.tab == Tab::About) ShowWindow(Screen.about, true);
}

void PaintTabStrip(Window dialog) {
  Painter painter(dialog);
  painter.SetPen({TabOrange, TabPenWidth});
  painter.SetFont(TitleFont());
  painter.SetTextColour(Black);
  painter.SetTransparent(true);
  for (const Tabs& t : TabStrip) {
    painter.SetBrush({t.tab == Screen.tab ? TabOrange : White});
    painter.DrawRectangle(t.rect);
    painter.DrawText(t.label, t.rect, text::Center | text::VCenter | text::SingleLine);
  }
}

void Initialise(Window dialog) {
  Screen = {dialog, NoWindow, Tab::Icons};
  const Font font = TitleFont();
  for (const int label : LegendLabels) SetControlFont(ChildWithId(dialog, label), font);
  SetWindowText(dialog, ProductCaption);
}

// The about window, owned by the dialog, goes with it.
bool DescriptionProc(Window dialog, std::uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case msg::InitDialog:
      Initialise(dialog);
      return true;
    case msg::Paint:
      PaintTabStrip(dialog);
      return true;
    case msg::LButtonDown:
      Tap(UnpackPoint(lParam));
      return true;
    case msg::Command:
      if (LowWord(wParam) != id::Done) return false;
      CloseDescription();
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunDescriptionDialog(Window owner) { RunDialog(DescriptionTemplate(), owner, DescriptionProc); }

}  // namespace shell
