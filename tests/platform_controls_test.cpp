// The simple controls (static, button, edit, scroll bar, toolbar), dialogs from templates
// and the message box, driven the way a user drives them: taps and keys at screen points,
// and for the modal windows a scripted event source that the nested loops read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/event_source.h"
#include "platform/message_box.h"
#include "platform/paint.h"

namespace {

using namespace platform;

// What the parent window heard: commands, scroll requests and taps passed on to it.
struct Heard {
  std::uint32_t message = 0;
  int low = 0;   // command id, scroll request, or tap x
  int high = 0;  // command code, thumb position, or tap y
  bool operator==(const Heard&) const = default;
};

std::vector<Heard>& HeardLog() {
  static std::vector<Heard> log;
  return log;
}

Result ParentProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case msg::Command:
    case msg::VScroll:
      HeardLog().push_back({message, LowWord(wParam), HighWord(wParam)});
      return 0;
    case msg::LButtonDown: {
      const Point p = UnpackPoint(lParam);
      HeardLog().push_back({message, p.x, p.y});
      return 0;
    }
    default:
      return DefaultWindowProc(w, message, wParam, lParam);
  }
}

Heard Command(int id, int code) { return {msg::Command, id, code}; }
Heard Scroll(int request, int position = 0) { return {msg::VScroll, request, position}; }

void Tap(Window w, Point client) {
  const Point screen = ClientToScreen(w, client);
  StylusDown(screen);
  StylusUp(screen);
}

void TapCentre(Window w) {
  const Rect r = ClientRect(w);
  Tap(w, {r.width() / 2, r.height() / 2});
}

// Input for the nested loops, from a list; when it runs out the loop sees the end of input.
class ScriptedSource : public EventSource {
 public:
  explicit ScriptedSource(std::deque<InputEvent> events) : events_(std::move(events)) {}
  InputEvent Wait() override {
    if (events_.empty()) return InputEvent{};
    InputEvent e = std::move(events_.front());
    events_.pop_front();
    return e;
  }

 private:
  std::deque<InputEvent> events_;
};

InputEvent Act(std::function<void()> action) {
  InputEvent e;
  e.kind = InputEvent::Kind::Action;
  e.action = std::move(action);
  return e;
}

InputEvent Key(WParam key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  return e;
}

void Script(std::deque<InputEvent> events) { SetEventSource(std::make_unique<ScriptedSource>(std::move(events))); }

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowSystem();
    HeardLog().clear();
    RegisterClass({u"ControlsParent", ParentProc});
    parent_ = CreateWindow({.className = u"ControlsParent",
                            .text = u"parent",
                            .style = style::Popup | style::Visible,
                            .x = 0,
                            .y = ShellBarHeight,
                            .width = ScreenWidth,
                            .height = ScreenHeight - ShellBarHeight,
                            .parent = NoWindow,
                            .id = 0,
                            .param = nullptr});
  }
  void TearDown() override { ResetWindowSystem(); }

  Window Add(std::u16string_view className, std::u16string_view text, std::uint32_t controlStyle, int id,
             const Rect& place) {
    return CreateWindow({.className = std::u16string(className),
                         .text = std::u16string(text),
                         .style = style::Child | style::Visible | controlStyle,
                         .x = place.left,
                         .y = place.top,
                         .width = place.width(),
                         .height = place.height(),
                         .parent = parent_,
                         .id = id,
                         .param = nullptr});
  }

  Window parent_;
};

// ---- buttons and statics ----

TEST_F(Controls, CheckBoxesNotifyOnEveryTapAndOnlyTheAutomaticOneToggles) {
  const Window automatic = Add(button::ClassName, u"Agree", button::AutoCheckBox, 1008, {2, 10, 100, 30});
  const Window manual = Add(button::ClassName, u"Exit", button::CheckBox, 1010, {2, 40, 100, 60});
  TapCentre(automatic);
  EXPECT_TRUE(button::Checked(automatic));
  TapCentre(automatic);
  EXPECT_FALSE(button::Checked(automatic));
  TapCentre(manual);
  EXPECT_FALSE(button::Checked(manual));
  button::SetChecked(manual, true);
  EXPECT_TRUE(button::Checked(manual));
  EXPECT_EQ(HeardLog(), (std::vector<Heard>{Command(1008, button::Clicked), Command(1008, button::Clicked),
                                            Command(1010, button::Clicked)}));
}

TEST_F(Controls, PushButtonClicksOnlyWhenTheStylusComesUpInsideIt) {
  const Window ok = Add(button::ClassName, u"OK", button::Push, 1002, {100, 100, 160, 120});
  StylusDown(ClientToScreen(ok, {30, 10}));
  StylusUp(ClientToScreen(ok, {30, 40}));
  EXPECT_TRUE(HeardLog().empty());
  TapCentre(ok);
  EXPECT_EQ(HeardLog(), std::vector<Heard>{Command(1002, button::Clicked)});
}

TEST_F(Controls, NotifyingStaticReportsTapsAndPlainStaticPassesThemToItsParent) {
  const Window home = Add(static_control::ClassName, u"", static_control::Bitmap | static_control::Notify, 111,
                          {0, 250, 40, 290});
  static_control::SetBitmap(home, Bitmap(18, 18, Colour{200, 0, 0}));
  const Window label = Add(static_control::ClassName, u"Yes", static_control::Left, -1, {50, 50, 90, 70});
  // A bitmap static takes its bitmap's size, and shows it.
  EXPECT_EQ(WindowRect(home), (Rect{0, ShellBarHeight + 250, 18, ShellBarHeight + 268}));
  DrainMessages();
  EXPECT_EQ(ScreenPixel(9, ShellBarHeight + 259), (Colour{200, 0, 0}));

  TapCentre(home);
  Tap(label, {5, 6});
  EXPECT_EQ(HeardLog(), (std::vector<Heard>{Command(111, static_control::Clicked), {msg::LButtonDown, 55, 56}}));
}

// ---- edit boxes ----

TEST_F(Controls, NumberEditTakesDigitsUpToItsLimitAndReportsEveryChange) {
  const Window entry = Add(edit::ClassName, u"", edit::Number | style::Border, 1019, {10, 10, 110, 27});
  edit::SetLimit(entry, 4);
  TapCentre(entry);
  HeardLog().clear();
  for (const char16_t c : std::u16string(u"12a.345")) TypeCharacter(c);
  EXPECT_EQ(WindowText(entry), u"1234");
  KeyPress(key::Backspace, true);
  EXPECT_EQ(WindowText(entry), u"123");
  SetWindowText(entry, u"");
  KeyPress(key::Backspace, true);  // nothing left to remove: no change
  EXPECT_EQ(WindowText(entry), u"");
  // "1", "2", "3", "4", the backspace and the new text.
  EXPECT_EQ(HeardLog(), std::vector<Heard>(6, Command(1019, edit::Change)));
}

TEST_F(Controls, EditReportsGainingAndLosingTheFocus) {
  const Window entry = Add(edit::ClassName, u"", style::Border, 4000, {10, 10, 110, 27});
  TapCentre(entry);
  EXPECT_EQ(Focus(), entry);
  SetFocus(parent_);
  EXPECT_EQ(HeardLog(), (std::vector<Heard>{Command(4000, edit::SetFocusCode), Command(4000, edit::KillFocusCode)}));
}

class MultiLineEdit : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    std::u16string text;
    for (int i = 0; i < 60; ++i) text += u"word ";
    text += u"\nlast";
    lineHeight_ = Font().LineHeight();
    box_ = Add(edit::ClassName, text, edit::MultiLine | edit::ReadOnly | style::VScroll, 1006,
               {4, 2, 4 + 150, 2 + 4 * lineHeight_});
  }
  int LastFirstLine() const { return edit::LineCount(box_) - 4; }
  Window box_;
  int lineHeight_ = 0;
};

TEST_F(MultiLineEdit, WrapsTheTextAndScrollsByLinesWithinItsEnds) {
  ASSERT_GT(edit::LineCount(box_), 5);
  edit::ScrollLines(box_, -1);
  EXPECT_EQ(edit::FirstVisibleLine(box_), 0);
  edit::ScrollLines(box_, 2);
  EXPECT_EQ(edit::FirstVisibleLine(box_), 2);
  edit::ScrollLines(box_, 1000);
  EXPECT_EQ(edit::FirstVisibleLine(box_), LastFirstLine());
}

TEST_F(MultiLineEdit, CountsLinesOfParagraphsAndCutsWordsWiderThanTheBox) {
  SetWindowText(box_, u"");
  EXPECT_EQ(edit::LineCount(box_), 1);
  SetWindowText(box_, u"a\r\nb\n\nc");
  EXPECT_EQ(edit::LineCount(box_), 4);
  SetWindowText(box_, std::u16string(60, u'x'));
  EXPECT_GE(edit::LineCount(box_), 3);
}

TEST_F(MultiLineEdit, ArrowKeysAndTheScrollBarScrollItAndTypingChangesNothing) {
  const std::u16string before = WindowText(box_);
  TapCentre(box_);
  KeyPress(key::Down, true);
  KeyPress(key::Down, true);
  KeyPress(key::Up, true);
  EXPECT_EQ(edit::FirstVisibleLine(box_), 1);
  const Rect client = ClientRect(box_);
  Tap(box_, {client.right - 6, client.bottom - 3});  // the down arrow
  EXPECT_EQ(edit::FirstVisibleLine(box_), 2);
  Tap(box_, {client.right - 6, 3});  // the up arrow
  EXPECT_EQ(edit::FirstVisibleLine(box_), 1);
  TypeCharacter(u'x');
  KeyPress(key::Backspace, true);
  EXPECT_EQ(WindowText(box_), before);
}

// ---- scroll bar ----

TEST_F(Controls, ScrollBarKeepsItsPositionWithinRangeLessPage) {
  const Window bar = Add(scrollbar::ClassName, u"", scrollbar::Vertical, 1001, {226, 27, 239, 200});
  scrollbar::SetRange(bar, 1, 1485);
  scrollbar::SetPage(bar, 11);
  scrollbar::SetPosition(bar, 2000);
  EXPECT_EQ(scrollbar::Position(bar), 1475);
  scrollbar::SetPosition(bar, -3);
  EXPECT_EQ(scrollbar::Position(bar), 1);
  scrollbar::SetPosition(bar, 1480);
  EXPECT_EQ(scrollbar::Position(bar), 1475);
  scrollbar::SetPage(bar, 6);
  scrollbar::SetPosition(bar, 1480);
  EXPECT_EQ(scrollbar::Position(bar), 1480);
  scrollbar::SetRange(bar, 1, 92);  // a narrower range pulls the position in
  EXPECT_EQ(scrollbar::Position(bar), 87);
}

TEST_F(Controls, ScrollBarAsksItsParentForWhatATapOnEachPartMeans) {
  // 13 x 200: arrows of 13 pixels at both ends, a track of 174 between them.
  const Window bar = Add(scrollbar::ClassName, u"", scrollbar::Vertical, 1001, {226, 20, 239, 220});
  scrollbar::SetRange(bar, 1, 100);
  scrollbar::SetPage(bar, 10);
  struct Case {
    int position;
    int y;
    Heard expected;
  };
  const Case cases[] = {
      {50, 5, Scroll(scroll::LineUp)},       {50, 195, Scroll(scroll::LineDown)},
      {50, 20, Scroll(scroll::PageUp)},      {50, 180, Scroll(scroll::PageDown)},
      {1, 16, Scroll(scroll::ThumbTrack, 1)}, {91, 183, Scroll(scroll::ThumbTrack, 91)},
  };
  for (const Case& c : cases) {
    HeardLog().clear();
    scrollbar::SetPosition(bar, c.position);
    Tap(bar, {6, c.y});
    EXPECT_EQ(HeardLog(), std::vector<Heard>{c.expected}) << "position " << c.position << ", y " << c.y;
    EXPECT_EQ(scrollbar::Position(bar), c.position) << "the parent moves the bar, not the tap";
  }
}

// ---- toolbar ----

class ToolbarTest : public Controls {
 protected:
  static constexpr Colour Colours[] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}};
  void SetUp() override {
    Controls::SetUp();
    ImageList images{18, 18, {}};
    for (const Colour c : Colours) images.images.push_back(Bitmap(18, 18, c));
    bar_ = toolbar::Create(parent_, 121, images,
                           {{0, 5000, u"Back", toolbar::ButtonState::Hidden},
                            {1, 5001, u"Home", toolbar::ButtonState::Enabled},
                            {2, 5003, u"Exit", toolbar::ButtonState::Enabled}});
  }
  // Whether the image's colour shows anywhere in the toolbar.
  bool Shows(Colour colour) const {
    DrainMessages();
    const Rect place = WindowRect(bar_);
    for (int y = place.top; y < place.bottom; ++y) {
      for (int x = place.left; x < place.right; ++x) {
        if (ScreenPixel(x, y) == colour) return true;
      }
    }
    return false;
  }
  Window bar_;
};

TEST_F(ToolbarTest, LiesAlongTheBottomOfItsParentAndLeavesHiddenButtonsOut) {
  EXPECT_EQ(WindowRect(bar_), (Rect{0, ScreenHeight - 24, ScreenWidth, ScreenHeight}));
  EXPECT_TRUE(toolbar::ButtonRect(bar_, 5000).Empty());
  EXPECT_EQ(toolbar::ButtonRect(bar_, 5001), (Rect{0, 0, 24, 24}));
  EXPECT_EQ(toolbar::ButtonRect(bar_, 5003), (Rect{24, 0, 48, 24}));
  EXPECT_FALSE(Shows(Colours[0]));
  EXPECT_TRUE(Shows(Colours[1]));

  toolbar::SetButtonState(bar_, 5001, toolbar::ButtonState::Hidden);
  EXPECT_EQ(toolbar::GetButtonState(bar_, 5001), toolbar::ButtonState::Hidden);
  EXPECT_EQ(toolbar::ButtonRect(bar_, 5003), (Rect{0, 0, 24, 24}));
  EXPECT_FALSE(Shows(Colours[1]));
  EXPECT_TRUE(Shows(Colours[2]));
}

TEST_F(ToolbarTest, ATapOnAButtonSendsItsCommand) {
  Tap(bar_, {12, 12});
  Tap(bar_, {36, 12});
  Tap(bar_, {60, 12});  // no button there
  EXPECT_EQ(HeardLog(), (std::vector<Heard>{Command(5001, 0), Command(5003, 0)}));
}

TEST_F(ToolbarTest, DescribesItsButtonsForTheDump) {
  DumpInfo info;
  SendMessage(bar_, DescribeMessage, 0, reinterpret_cast<LParam>(&info));
  EXPECT_EQ(info.kind, DumpInfo::Kind::Toolbar);
  ASSERT_EQ(info.buttons.size(), 3u);
  EXPECT_EQ(info.buttons[0].command, 5000);
  EXPECT_TRUE(info.buttons[0].hidden);
  EXPECT_FALSE(info.buttons[2].hidden);
}

// ---- dialogs ----

TEST(DialogUnits, ConvertPlaceAndSizeRoundingDown) {
  EXPECT_EQ(DialogUnitsToPixels({0, 0, 160, 8}), (Rect{0, 0, 240, 13}));
  EXPECT_EQ(DialogUnitsToPixels({3, 50, 3 + 131, 50 + 103}), (Rect{4, 81, 4 + 196, 81 + 167}));
}

// What the test dialog procedure saw.
struct DialogSeen {
  LParam initParam = -1;
  int commands = 0;
};
DialogSeen seen;

constexpr int DoneButton = 1004;

// Ends the dialog with 42 when "Done" is tapped.
bool TestDialogProc(Window dialog, std::uint32_t message, WParam wParam, LParam lParam) {
  if (message == msg::InitDialog) {
    seen.initParam = lParam;
    return true;
  }
  if (message == msg::Command) {
    ++seen.commands;
    if (LowWord(wParam) == DoneButton) EndDialog(dialog, 42);
    return true;
  }
  return false;
}

class Dialogs : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    seen = {};
    previousHandler_ = SetMessageBoxHandler(nullptr);
    InstallWindowMessageBoxes();
    template_.id = 139;
    template_.caption = u"Quillory ZUD";
    template_.x = 10;
    template_.y = 40;
    template_.width = 100;
    template_.height = 60;
    template_.items = {
        {u"static", u"Navigation:", -1, static_control::Left | style::Visible, 2, 2, 60, 8, 0},
        {u"button", u"Done", DoneButton, button::Push | style::Visible | style::TabStop, 50, 40, 40, 12, 0},
    };
  }
  void TearDown() override {
    SetMessageBoxHandler(std::move(previousHandler_));
    Controls::TearDown();
  }

  static Window TheDialog() { return FindWindow(u"Dialog"); }
  static InputEvent TapDone() {
    return Act([] { TapCentre(ChildWithId(TheDialog(), DoneButton)); });
  }

  DialogTemplate template_;
  MessageBoxHandler previousHandler_;
};

TEST_F(Dialogs, ModalDialogDisablesItsOwnerUntilEndDialogAndGivesItsResult) {
  Window dialog;
  bool ownerEnabledInside = true;
  Script({Act([&] {
            dialog = TheDialog();
            ownerEnabledInside = IsWindowEnabled(parent_);
            EXPECT_EQ(WindowRect(dialog), (Rect{15, 65, 15 + 150, 65 + 97}));
            EXPECT_EQ(Focus(), ChildWithId(dialog, DoneButton));
          }),
          TapDone()});
  EXPECT_EQ(RunDialog(template_, parent_, TestDialogProc, 77), 42);
  EXPECT_EQ(seen.initParam, 77);
  EXPECT_EQ(seen.commands, 1);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(IsWindowEnabled(parent_));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(ActiveWindow(), parent_);
}

TEST_F(Dialogs, ModalDialogLeftByTheEndOfInputGivesZero) {
  Script({});
  EXPECT_EQ(RunDialog(template_, parent_, TestDialogProc), 0);
  EXPECT_TRUE(IsWindowEnabled(parent_));
  EXPECT_FALSE(TheDialog());
}

TEST_F(Dialogs, ModelessDialogLeavesItsOwnerEnabledAndEndDialogDestroysIt) {
  template_.style |= style::Visible;
  RegisterDialogTemplate(template_);
  const Window dialog = CreateDialog(*FindDialogTemplate(139), parent_, TestDialogProc, 5);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_TRUE(IsWindowEnabled(parent_));
  EXPECT_EQ(seen.initParam, 5);
  TapCentre(ChildWithId(dialog, DoneButton));
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(Dialogs, MessageBoxRunsInsideAModalDialogAndClosesWithEnterOrOk) {
  std::vector<std::string> steps;
  const auto box = [] { return FindWindow(u"MessageBox"); };
  Script({Act([&] {
            ShowMessageBox(u"Weight should be lesser or equal to 100 kgs", u"Message", TheDialog());
            steps.push_back("first answered");
          }),
          Act([&] {
            const Rect place = WindowRect(box());
            EXPECT_EQ(WindowText(box()), u"Message");
            EXPECT_EQ(place.left + place.right, ScreenWidth) << "centred";
            EXPECT_LE(std::abs(place.top + place.bottom - ScreenHeight), 1) << "centred";
            EXPECT_FALSE(IsWindowEnabled(TheDialog()));
            EXPECT_FALSE(IsWindowEnabled(parent_));
            steps.push_back("box shown");
          }),
          Key(key::Enter),
          Act([&] {
            EXPECT_TRUE(IsWindowEnabled(TheDialog()));
            ShowMessageBox(u"Enter a Valid Weight", u"Message", TheDialog());
            steps.push_back("second answered");
          }),
          Act([&] { TapCentre(ChildWithId(box(), 1)); }),
          TapDone()});
  EXPECT_EQ(RunDialog(template_, parent_, TestDialogProc), 42);
  EXPECT_EQ(steps, (std::vector<std::string>{"box shown", "first answered", "second answered"}));
  EXPECT_FALSE(box());
  EXPECT_TRUE(IsWindowEnabled(parent_));
}

}  // namespace
