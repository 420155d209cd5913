// The automation interface, driven as its users drive it: the gallery program run
// headless with a script, its printed lines checked. Also the pieces it is built from:
// JSON text, the command line, and the single-instance socket.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/program.h"
#include "platform/script_source.h"
#include "platform/single_instance.h"
#include "test_files.h"

namespace {

using testing_files::TempFolder;
using testing_files::WriteFile;

// ---- A small JSON validator: the dump must be one well-formed value ----

class JsonValidator {
 public:
  // Parses exactly one value and then requires the position to be at the end, so trailing text
  // fails. No step skips whitespace, so only compact JSON passes: "[1,2]" is valid, but in "[1,
  // 2]" the value after the comma starts at a space and fails.
  static bool Valid(std::string_view text) {
    JsonValidator v(text);
    return v.Value() && v.pos_ == text.size();
  }

 private:
  explicit JsonValidator(std::string_view text) : text_(text) {}
  // The bounds check comes first, so peeking past the end yields false instead of reading out of
  // range.
  bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }
  // Chooses the branch by the first character. The literals are matched by substring, and substr
  // clamps at the end, so a truncated "tru" matches nothing and falls through to Number, which
  // fails.
  bool Value() {
    if (Peek('{')) return Sequence('{', '}', true);
    if (Peek('[')) return Sequence('[', ']', false);
    if (Peek('"')) return String();
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        return true;
      }
    }
    return Number();
  }
  // Only called after Peek(open) succeeded, which is why the result of Take(open) is ignored. An
  // empty container closes at once. Otherwise elements are parsed in a loop separated by commas,
  // and object members first need a string key and a colon. A trailing comma as in "[1,]" fails
  // because Number finds no digit at ']'.
  bool Sequence(char open, char close, bool members) {
    Take(open);
    if (Take(close)) return true;
    do {
      if (members && !(String() && Take(':'))) return false;
      if (!Value()) return false;
    } while (Take(','));
    return Take(close);
  }
  // Raw control bytes below 0x20 are refused. A backslash must be followed by one of the listed
  // escapes, or by 'u' and exactly four hex digits. Bytes of 0x80 and above pass unchecked, so
  // UTF-8 text goes through as is. A string that runs to the end without a closing quote fails at
  // the final Take.
  bool String() {
    if (!Take('"')) return false;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      const unsigned char c = static_cast<unsigned char>(text_[pos_++]);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (pos_ >= text_.size()) return false;
        const char e = text_[pos_++];
        if (e == 'u') {
          if (pos_ + 4 > text_.size()) return false;
          for (int i = 0; i < 4; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(text_[pos_++]))) return false;
          }
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      }
    }
    return Take('"');
  }
  // Accepts an optional minus and then digits, and succeeds only if the last character consumed is
  // a digit, so "" and "-" both fail. The short-circuit keeps pos_ - 1 from being evaluated when
  // nothing was consumed. A fraction or exponent stops the scan at '.' or 'e', so "1.5" then fails
  // wherever a comma, closing bracket or end of text is expected.
  bool Number() {
    const std::size_t start = pos_;
    Take('-');
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return pos_ > start && std::isdigit(static_cast<unsigned char>(text_[pos_ - 1]));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// ---- Running the gallery ----

struct GalleryRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

// getline drops each newline, so "a\nb\n" gives two lines with no empty third one, and a last line
// without a newline is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs the gallery headless with `script` on its standard input.
GalleryRun RunGallery(const std::string& script, const std::string& arguments = "") {
  TempFolder folder;
  WriteFile(folder / "script", script);
  // "--script -" together with the input redirection feeds the script file on standard input.
  // Standard error goes to a file, so only the printed result lines are compared. Both paths are
  // single-quoted so that spaces in them survive the shell, while `arguments` is spliced in
  // unquoted.
  const std::string command = std::string(QZ_GALLERY) + " --headless --script - " + arguments + " <'" +
                              (folder / "script") + "' 2>'" + (folder / "err") + "'";
  const testing_files::CommandOutput output = testing_files::RunCommand(command);
  return {output.exitCode, Lines(output.out)};
}

// The JSON of the `dump` lines, in order.
std::vector<std::string> Dumps(const GalleryRun& run) {
  std::vector<std::string> dumps;
  for (const std::string& line : run.lines) {
    // Drops the five characters "dump " and keeps only the JSON that follows.
    if (line.starts_with("dump ")) dumps.push_back(line.substr(5));
  }
  return dumps;
}

// The expected JSON for list 2001. A selected value of -1 is what the dump shows before anything
// is chosen.
std::string FruitList(int selected) {
  return R"({"id":2001,"items":["Apple","Banana","Cherry","Damson","Elderberry"],"selected":)" +
         std::to_string(selected) + "}";
}

// On failure this prints the whole text, so a mismatch in a long dump can be read directly.
#define EXPECT_HAS(text, part) \
  EXPECT_NE((text).find(part), std::string::npos) << "missing " << (part) << " in\n" << (text)

TEST(ScriptCommands, DumpDescribesEveryWindowListAndTheToolbar) {
  // The comment line and the blank line print nothing, so only the dump and the closing "exit 0"
  // appear.
  const GalleryRun run = RunGallery("# the state at start\n\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[1], "exit 0");
  const std::vector<std::string> dumps = Dumps(run);
  ASSERT_EQ(dumps.size(), 1u);
  const std::string& dump = dumps[0];
  EXPECT_TRUE(JsonValidator::Valid(dump)) << dump;
  // Matching a prefix pins the order of the first keys, not just their presence.
  EXPECT_TRUE(dump.starts_with(R"({"title":"","topic":0,"topicWindow":null,"focus":)")) << dump;
  EXPECT_HAS(dump, R"({"class":"Gallery","id":0,"text":"Gallery","x":0,"y":26,"w":240,"h":294,"visible":true})");
  EXPECT_HAS(dump, R"({"class":"button","id":1002,"text":"OK",)");
  EXPECT_HAS(dump, R"({"class":"ToolbarWindow32","id":121,)");
  EXPECT_HAS(dump, R"("viewers":[],"lists":[)");
  EXPECT_HAS(dump, FruitList(-1));
  EXPECT_HAS(dump, R"({"id":1111,"items":["Airway","  Croup","  Intubation","Fluids","Burns"],)");
  EXPECT_HAS(dump, R"("toolbar":[{"command":5000,"state":"hidden"},{"command":5001,"state":"enabled"},)"
                   R"({"command":5003,"state":"enabled"},{"command":5004,"state":"enabled"},)"
                   R"({"command":5020,"state":"enabled"}]})");
}

TEST(ScriptCommands, PressShowsTheMessageAndExitEndsTheScript) {
  // Pressing 5003 ends the script, so the dump after it never runs. The output is only the message
  // from 1002 and then the exit line.
  const GalleryRun run = RunGallery("press 1002\npress 5003\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{R"(message {"caption":"Message","text":"Button pressed"})", "exit 0"}));
}

TEST(ScriptCommands, TapsKeysTypingAndChoicesReachTheControls) {
  // The tap inside the list box selects entry 0 and focuses it, "key down" moves the selection to
  // 1, and choose sets it to 3. Pressing 4000 focuses the edit box, the typed UTF-8 é and quotes
  // are inserted, and backspace removes the last quote, leaving `Hé "x`.
  const GalleryRun run = RunGallery(
      "tapin listbox 10 3\ndump\n"
      "key down\ndump\n"
      "choose 2001 3\ndump\n"
      "press 4000\ntype H\xC3\xA9 \"x\"\nkey backspace\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> dumps = Dumps(run);
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_HAS(dumps[0], FruitList(0));
  EXPECT_HAS(dumps[0], R"("focus":{"class":"listbox","id":2001})");
  EXPECT_HAS(dumps[1], FruitList(1));
  EXPECT_HAS(dumps[2], FruitList(3));
  EXPECT_HAS(dumps[3], R"("focus":{"class":"edit","id":4000})");
  EXPECT_HAS(dumps[3], "{\"class\":\"edit\",\"id\":4000,\"text\":\"H\xC3\xA9 \\\"x\",");
  EXPECT_EQ(run.lines.back(), "exit 0");
}

TEST(ScriptCommands, LinesThatCannotBeCarriedOutAreReportedAndTheScriptGoesOn) {
  // Each bad line is paired with a fragment of its expected error text. The screen is 240 wide, so
  // x = 240 is one past the last column and counts as off the screen.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"jump 1 2", "unknown command \"jump\""},
      {"tap 10", "usage: tap X Y"},
      {"tap ten 20", "bad point"},
      {"tap 240 10", "off the screen"},
      {"tapin Nowhere 1 1", "no visible window of class \"Nowhere\""},
      {"key sideways", "unknown key \"sideways\""},
      {"press 9999", "no control with id 9999"},
      {"press x", "bad id"},
      {"choose 1002 0", "not a list box or list view"},
      {"choose 2001 5", "no entry 5"},
      {"screenshot /nonexistent/folder/shot.png", "cannot write"},
  };
  std::string script = "# errors\n";
  for (const auto& [line, what] : cases) script += line + "\n";
  script += "dump\n";
  const GalleryRun run = RunGallery(script);
  EXPECT_EQ(run.exitCode, 0);
  // One line for each error, then the dump, then the exit line. This shows that failing lines do
  // not stop the script.
  ASSERT_EQ(run.lines.size(), cases.size() + 2);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string prefix = "error " + std::to_string(i + 2) + ": ";
    EXPECT_TRUE(run.lines[i].starts_with(prefix)) << cases[i].first << " gave " << run.lines[i];
    EXPECT_HAS(run.lines[i], cases[i].second);
  }
  EXPECT_TRUE(run.lines[cases.size()].starts_with("dump {"));
  EXPECT_EQ(run.lines.back(), "exit 0");
}

TEST(ScriptCommands, ScreenshotWritesThe240By320ScreenAsPng) {
  TempFolder folder;
  // The space in the file name checks that the path reaches the command whole. A successful
  // screenshot prints nothing of its own.
  const GalleryRun run = RunGallery("screenshot " + (folder / "shot one.png") + "\n");
  EXPECT_EQ(run.lines, std::vector<std::string>{"exit 0"});
  std::ifstream file(folder / "shot one.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // PNG has an 8-byte signature followed by a 4-byte length and "IHDR", so bytes 16 to 23 are the
  // big-endian width 0xF0 = 240 and height 0x140 = 320.
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\0\xF0\0\0\x01\x40", 8));  // IHDR width, height
}

TEST(ScriptJson, StringsAreEscapedUtf8) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"", R"("")"},
      {u"plain text", R"("plain text")"},
      {u"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {u"a\nb\rc\td", R"("a\nb\rc\td")"},
      {std::u16string(u"\x01\x1f") + char16_t(0), "\"\\u0001\\u001f\\u0000\""},
      {u"\u00e9\u2191", "\"\xC3\xA9\xE2\x86\x91\""},
      {u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
      {u"<p class=\"x\">/</p>", R"("<p class=\"x\">/</p>")"},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(platform::JsonString(text), json);
    EXPECT_TRUE(JsonValidator::Valid(json)) << json;
  }
}

TEST(ProgramOptions, ParsesTheCommandLineAndRefusesWhatMakesNoSense) {
  std::string error;
  // The error string is shared, so each refused case below clears it first and must fill it anew.
  const auto parse = [&error](std::vector<std::string> args) { return platform::ParseProgramOptions(args, error); };

  // With no arguments: desktop mode, scale 2, no content folder, no single-instance check.
  const auto desktop = parse({});
  ASSERT_TRUE(desktop);
  EXPECT_FALSE(desktop->headless);
  EXPECT_EQ(desktop->scale, 2);
  EXPECT_FALSE(desktop->content);
  EXPECT_FALSE(desktop->singleInstance);

  const auto headless = parse({"--content", "/c", "--headless", "--script", "-", "--single-instance", "--scale", "8"});
  ASSERT_TRUE(headless);
  EXPECT_TRUE(headless->headless);
  EXPECT_EQ(headless->script, "-");
  EXPECT_EQ(headless->content, "/c");
  EXPECT_TRUE(headless->singleInstance);
  EXPECT_EQ(headless->scale, 8);

  // Refused here are headless mode without a script, a script without headless mode, scales 0 and
  // 9 (while 8 passes above), a number with trailing characters, an option missing its value, and
  // an unknown option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--headless"},
                                                                                    {"--script", "s"},
                                                                                    {"--scale", "0"},
                                                                                    {"--scale", "9"},
                                                                                    {"--scale", "2x"},
                                                                                    {"--content"},
                                                                                    {"--frobnicate"},
                                                                                    {"--headless", "--script"}}) {
    error.clear();
    EXPECT_FALSE(parse(args)) << args.front();
    EXPECT_FALSE(error.empty()) << args.front();
  }
}

// ---- One copy per content folder ----

// Sets an environment variable while it lives.
class ScopedEnvironment {
 public:
  // The old value is saved before the change so the destructor can restore it. A null value unsets
  // the variable. name_ only points at the caller's string, which must outlive this object.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// lstat looks at a symbolic link itself rather than its target, and any kind of file counts.
bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

TEST(SingleInstance, SocketIsNamedAfterTheFolderInAPrivatePlace) {
  TempFolder runtime;
  {
    // The inner scope restores the variable before the second half tests the fallback with it
    // unset.
    const ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().c_str());
    const std::string path = platform::SingleInstance::SocketPath("/some/content");
    EXPECT_TRUE(path.starts_with(runtime.path() + "/quillory-")) << path;
    // "." segments and a trailing slash give the same socket, and a different folder gives a
    // different one.
    EXPECT_EQ(platform::SingleInstance::SocketPath("/some/./content/"), path);
    EXPECT_NE(platform::SingleInstance::SocketPath("/some/other"), path);
  }
  const ScopedEnvironment environment("XDG_RUNTIME_DIR", nullptr);
  // Without XDG_RUNTIME_DIR, a per-user folder under /tmp is used. lstat makes a symbolic link
  // fail the directory check, and the owner and mode 0700 are required.
  const std::string folder = "/tmp/quillory-" + std::to_string(getuid());
  EXPECT_TRUE(platform::SingleInstance::SocketPath("/some/content").starts_with(folder + "/quillory-"));
  struct stat info {};
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_uid, getuid());
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(SingleInstance, SecondCopyAsksTheFirstAndStaleSocketsAreTakenOver) {
  TempFolder runtime;
  const ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().c_str());
  const std::string content = runtime / "content";
  const std::string path = platform::SingleInstance::SocketPath(content);
  {
    platform::SingleInstance first(content);
    EXPECT_TRUE(first.Listening());
    EXPECT_FALSE(first.AnotherRunning());
    // With no connection yet there is no request to take.
    EXPECT_FALSE(first.TakeRequests());
    {
      const platform::SingleInstance second(content);
      EXPECT_TRUE(second.AnotherRunning());
      EXPECT_FALSE(second.Listening());
    }
    // The second copy's request is taken exactly once, so the next call finds nothing.
    EXPECT_TRUE(first.TakeRequests());
    EXPECT_FALSE(first.TakeRequests());
  }
  // Destroying the listener removes its socket file.
  EXPECT_FALSE(Exists(path));

  // A socket file left by a copy that crashed: bound, nobody listening.
  const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(stale);
  {
    const platform::SingleInstance taker(content);
    EXPECT_TRUE(taker.Listening());
  }

  // Something that is no socket is left alone, and the copy runs on its own.
  WriteFile(path, std::string("not a socket"));
  const platform::SingleInstance alone(content);
  EXPECT_FALSE(alone.Listening());
  EXPECT_FALSE(alone.AnotherRunning());
  EXPECT_TRUE(Exists(path));
}

TEST(SingleInstance, HeadlessCopyWithTheOptionEndsAtOnceWhenAnotherRuns) {
  TempFolder runtime;
  const ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().c_str());
  // The test relies on the gallery run without --content using its own folder, so it reaches this
  // listener.
  platform::SingleInstance first(std::filesystem::path(QZ_GALLERY).parent_path().string());
  ASSERT_TRUE(first.Listening());

  // Without --single-instance the gallery ignores the listener: it prints its dump and exit line,
  // and no request arrives.
  EXPECT_EQ(RunGallery("dump\n").lines.size(), 2u);  // without the option it runs
  EXPECT_FALSE(first.TakeRequests());

  // With the option, the copy only sends its request and exits with status 0, printing nothing but
  // the exit line.
  const GalleryRun second = RunGallery("dump\n", "--single-instance");
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.lines, std::vector<std::string>{"exit 0"});
  EXPECT_TRUE(first.TakeRequests());
}

}  // namespace
