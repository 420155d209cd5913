// Dialogs from template tables, and the message box.
//
// A dialog is a pop-up of class "Dialog" whose window procedure offers every message to
// the dialog procedure first and gives the rest to DefaultWindowProc; the controls'
// commands reach the dialog procedure that way. Templates are placed on the screen. A
// modal dialog or message box disables its owner (the owner's top-level window) while a
// nested loop runs, then enables and activates it again before the window goes.

#include "platform/dialog.h"

#include <functional>
#include <map>
#include <memory>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/paint.h"

namespace platform {
namespace {

constexpr std::u16string_view DialogClass = u"Dialog";
constexpr std::u16string_view MessageBoxClass = u"MessageBox";
constexpr int DeviceDpi = 96;

Window TopLevelOf(Window w) {
  while (Parent(w)) w = Parent(w);
  return w;
}

// ---- modal windows ----

void ShowAndFocus(Window window, Window focus) {
  ShowWindow(window, true);
  SetActiveWindow(window);
  SetFocus(focus);
}

// Shows `window`, runs a nested loop until `done`, then destroys the window. The owner
// is disabled meanwhile, unless it already was.
void RunModal(Window window, Window owner, Window focus, const std::function<bool()>& done) {
  const bool disabled = IsWindowEnabled(owner);
  if (disabled) EnableWindow(owner, false);
  if (!done()) {
    ShowAndFocus(window, focus);
    ModalLoop(done);
  }
  if (disabled) EnableWindow(owner, true);
  if (IsWindowVisible(owner) && IsWindowEnabled(owner)) SetActiveWindow(owner);
  DestroyWindow(window);
}

// ---- dialogs ----

struct DialogSetup {
  DialogProc proc = nullptr;
  bool modal = false;
};

struct DialogState : WindowState {
  explicit DialogState(const DialogSetup& s) : setup(s) {}
  DialogSetup setup;
  bool ended = false;
  int result = 0;
};

std::map<int, DialogTemplate>& Templates() {
  static std::map<int, DialogTemplate> templates;
  return templates;
}

Result DialogWindowProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  if (message == msg::Create) {
    const auto& params = *reinterpret_cast<const CreateParams*>(lParam);
    SetWindowState(w, std::make_unique<DialogState>(*static_cast<const DialogSetup*>(params.param)));
    return 0;
  }
  const auto* s = StateOf<DialogState>(w);
  if (s && s->setup.proc && s->setup.proc(w, message, wParam, lParam)) return 1;
  return DefaultWindowProc(w, message, wParam, lParam);
}

// A template's font size in points, as a character height in the device's pixels.
int CharacterHeight(int points) { return -((points * DeviceDpi + 36) / 72); }

void CreateItem(Window dialog, const DialogItem& item, const Font& font) {
  const Rect place = DialogUnitsToPixels({item.x, item.y, item.x + item.width, item.y + item.height});
  const Window control = CreateWindow({.className = item.className,
                                       .text = item.text,
                                       .style = style::Child | item.style,
                                       .x = place.left,
                                       .y = place.top,
                                       .width = place.width(),
                                       .height = place.height(),
                                       .parent = dialog,
                                       .id = item.id,
                                       .param = nullptr});
  if (!control) return;
  if (item.bitmap != 0) static_control::SetBitmap(control, ResourceBitmap(item.bitmap));
  SetControlFont(control, font);
}

// The dialog with its controls, initialised and still hidden.
Window MakeDialog(const DialogTemplate& dialogTemplate, Window owner, DialogSetup setup, LParam param) {
  RegisterClass({std::u16string(DialogClass), DialogWindowProc, White});
  const DialogTemplate& t = dialogTemplate;
  const Rect place = DialogUnitsToPixels({t.x, t.y, t.x + t.width, t.y + t.height});
  const Window dialog = CreateWindow({.className = std::u16string(DialogClass),
                                      .text = t.caption,
                                      .style = t.style & ~style::Visible,
                                      .x = place.left,
                                      .y = place.top,
                                      .width = place.width(),
                                      .height = place.height(),
                                      .parent = owner,
                                      .id = 0,
                                      .param = &setup});
  if (!dialog) return NoWindow;
  const Font font(t.fontFace, CharacterHeight(t.fontSize));
  for (const DialogItem& item : t.items) CreateItem(dialog, item, font);
  SendMessage(dialog, msg::InitDialog, 0, param);
  return dialog;
}

// The first shown control that takes the tab stop, in template order, or the dialog.
Window FirstFocus(Window dialog) {
  const std::vector<Window> children = Children(dialog);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const std::uint32_t s = Style(*it);
    if ((s & style::TabStop) && (s & style::Visible) && !(s & style::Disabled)) return *it;
  }
  return dialog;
}

// ---- the message box ----

constexpr int BoxWidth = 200;
constexpr int CaptionHeight = 18;
constexpr int Padding = 6;
constexpr int OkId = 1;
constexpr int OkWidth = 60;
constexpr int OkHeight = 20;
constexpr Colour CaptionColour{0, 0, 128};
constexpr unsigned TextFlags = text::Left | text::WordBreak | text::NoPrefix;

struct MessageBoxState : WindowState {
  std::u16string text;
  bool answered = false;
};

Font CaptionFont() { return Font(u"System", 13, 0, 700); }

int TextWidth() { return BoxWidth - 2 - 2 * Padding; }

void PaintMessageBox(Window w, const MessageBoxState& s) {
  Painter painter(w);
  const Rect client = ClientRect(w);
  painter.FillRect({0, 0, client.right, CaptionHeight}, CaptionColour);
  painter.SetTransparent(true);
  painter.SetFont(CaptionFont());
  painter.SetTextColour(White);
  painter.DrawText(WindowText(w), {Padding, 0, client.right - Padding, CaptionHeight},
                   text::Left | text::VCenter | text::SingleLine | text::NoPrefix);
  painter.SetFont(Font());
  painter.SetTextColour(Black);
  painter.DrawText(s.text, {Padding, CaptionHeight + Padding, client.right - Padding, client.bottom - OkHeight - Padding},
                   TextFlags);
}

void CreateOkButton(Window box) {
  const Rect client = ClientRect(box);
  CreateWindow({.className = std::u16string(button::ClassName),
                .text = u"OK",
                .style = style::Child | style::Visible | button::Push,
                .x = (client.width() - OkWidth) / 2,
                .y = client.bottom - Padding - OkHeight,
                .width = OkWidth,
                .height = OkHeight,
                .parent = box,
                .id = OkId,
                .param = nullptr});
}

void Answer(MessageBoxState& s) { s.answered = true; }

Result MessageBoxProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  if (message == msg::Create) {
    const auto& params = *reinterpret_cast<const CreateParams*>(lParam);
    auto state = std::make_unique<MessageBoxState>();
    state->text = *static_cast<const std::u16string*>(params.param);
    SetWindowState(w, std::move(state));
    CreateOkButton(w);
    return 0;
  }
  auto* s = StateOf<MessageBoxState>(w);
  if (!s) return DefaultWindowProc(w, message, wParam, lParam);
  switch (message) {
    case msg::Paint:
      PaintMessageBox(w, *s);
      return 0;
    case msg::Command:
      if (LowWord(wParam) == OkId) Answer(*s);
      return 0;
    case msg::KeyDown:
      if (wParam == key::Enter) Answer(*s);
      return 0;
    case msg::Close:
      Answer(*s);
      return 0;
    default:
      return DefaultWindowProc(w, message, wParam, lParam);
  }
}

bool Answered(Window box) {
  const auto* s = StateOf<MessageBoxState>(box);
  return !s || s->answered;
}

// The box's place: centred on the screen, as tall as its text needs.
Rect MessageBoxPlace(std::u16string_view text) {
  Painter measure;
  measure.SetFont(Font());
  const int textHeight = measure.TextRect(text, {0, 0, TextWidth(), 0}, TextFlags).height();
  const int height = std::min(ScreenHeight, 2 + CaptionHeight + Padding + textHeight + 2 * Padding + OkHeight + Padding);
  const int left = (ScreenWidth - BoxWidth) / 2;
  const int top = (ScreenHeight - height) / 2;
  return {left, top, left + BoxWidth, top + height};
}

}  // namespace

// The place and the size are converted separately, as the dialog manager places controls.
Rect DialogUnitsToPixels(const Rect& units) {
  const int left = units.left * 6 / 4;
  const int top = units.top * 13 / 8;
  return {left, top, left + units.width() * 6 / 4, top + units.height() * 13 / 8};
}

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate) { Templates()[dialogTemplate.id] = dialogTemplate; }

const DialogTemplate* FindDialogTemplate(int id) {
  const auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}

int RunDialog(const DialogTemplate& dialogTemplate, Window owner, DialogProc proc, LParam param) {
  const Window top = TopLevelOf(owner);
  const Window dialog = MakeDialog(dialogTemplate, top, {proc, true}, param);
  if (!dialog) return -1;
  // Gone without EndDialog, or left by a quit request: 0.
  int result = 0;
  RunModal(dialog, top, FirstFocus(dialog), [dialog, &result] {
    const auto* s = StateOf<DialogState>(dialog);
    if (s && s->ended) result = s->result;
    return !s || s->ended;
  });
  return result;
}

Window CreateDialog(const DialogTemplate& dialogTemplate, Window owner, DialogProc proc, LParam param) {
  const Window dialog = MakeDialog(dialogTemplate, TopLevelOf(owner), {proc, false}, param);
  if (dialog && (dialogTemplate.style & style::Visible)) ShowAndFocus(dialog, FirstFocus(dialog));
  return dialog;
}

void EndDialog(Window dialog, int result) {
  auto* s = StateOf<DialogState>(dialog);
  if (!s) return;
  if (!s->setup.modal) {
    DestroyWindow(dialog);
    return;
  }
  s->ended = true;
  s->result = result;
}

// A modal message box window with an OK button; returns when it is answered.
static void RunMessageBoxWindow(Window owner, std::u16string_view text, std::u16string_view caption) {
  RegisterClass({std::u16string(MessageBoxClass), MessageBoxProc, White});
  const Window top = TopLevelOf(owner);
  std::u16string copy(text);
  const Rect place = MessageBoxPlace(copy);
  const Window box = CreateWindow({.className = std::u16string(MessageBoxClass),
                                   .text = std::u16string(caption),
                                   .style = style::Popup | style::Border,
                                   .x = place.left,
                                   .y = place.top,
                                   .width = place.width(),
                                   .height = place.height(),
                                   .parent = top,
                                   .id = 0,
                                   .param = &copy});
  if (!box) return;
  RunModal(box, top, box, [box] { return Answered(box); });
}

void InstallWindowMessageBoxes() {
  SetMessageBoxHandler([](const ShownMessage& message, Window owner) {
    RunMessageBoxWindow(owner, message.text, message.caption);
  });
}

}  // namespace platform
