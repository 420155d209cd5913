#include "nav/topic_routes.h"

#include <memory>
#include <optional>
#include <vector>

#include "render/composed_pages.h"
#include "render/markup.h"
#include "render/topic_page.h"
#include "shell/shell_state.h"
#include "store/content_store.h"
#include "store/record_fields.h"

namespace nav {
namespace {

// The most texts a composed page reads of one record.
constexpr std::size_t MostComposedTexts = 11;

std::function<void(const Route&)>& Hook() {
  static std::function<void(const Route&)> hook;
  return hook;
}

// Gives the call to the hook when one is set; true when it took it.
bool Hooked(const Route& route) {
  if (!Hook()) return false;
  Hook()(route);
  return true;
}

// The texts of a record as the builders take them: after the leading integer in
// "ZUD2.pdb", from the first byte in "ZUD3.pdb".
std::optional<render::RecordTexts> ReadTexts(store::Database& db, int record, bool leadingInteger) {
  const std::optional<store::Record> bytes = store::FetchRecord(db, record);
  if (!bytes) return std::nullopt;
  const std::size_t first = leadingInteger ? 1 : 0;
  const store::SplitRecord fields(*bytes, leadingInteger ? store::IntegerThenTexts(MostComposedTexts)
                                                         : store::TextsOnly(MostComposedTexts));
  render::RecordTexts texts;
  for (std::size_t i = first; i < first + MostComposedTexts; ++i) texts.push_back(fields.Text(i));
  return texts;
}

// Composes the topic's page from its records into ComposedText, with the translator
// switch its database needs; false when the database cannot be opened.
bool ComposeFromContent(int topic) {
  const std::optional<render::ComposedSource> source = render::ComposedSourceOf(topic);
  if (!source) return false;
  std::unique_ptr<store::Database> db = store::OpenContentDatabase(source->database);
  if (!db) return false;
  render::TildeCodesOff = source->tildeCodesOff;
  const bool leadingInteger = source->database == shell::DefaultTopicDatabase;
  std::vector<std::optional<render::RecordTexts>> records;
  for (const int record : source->records) records.push_back(ReadTexts(*db, record, leadingInteger));
  render::ComposedText = render::ComposeTopicPage(topic, records);
  store::CloseDatabase(std::move(db));
  return true;
}

}  // namespace

void SetRouteHook(std::function<void(const Route&)> hook) { Hook() = std::move(hook); }

void OpenPage(int record) {
  if (Hooked({.target = Target::Page, .first = record})) return;
  render::OpenTopicPage(shell::MainWindow, record);
}

void OpenComposedPage(int topic) {
  if (Hooked({.target = Target::Composed, .topic = topic})) return;
  if (ComposeFromContent(topic)) render::OpenTopicPage(shell::MainWindow, 0);
}

// The windows below come with their own subsystems; until then the calls open nothing.

void OpenSelector(int first, int last, bool firstEntryAtOnce) {
  Hooked({.target = Target::Selector, .first = first, .last = last, .firstEntryAtOnce = firstEntryAtOnce});
}

void OpenFlowchart(int dialog) { Hooked({.target = Target::Flowchart, .first = dialog}); }

void OpenImageViewer(std::u16string_view file) { Hooked({.target = Target::Image, .name = std::u16string(file)}); }

void OpenDoseCalculator(int kind) { Hooked({.target = Target::DoseCalculator, .mode = kind}); }

void OpenRecordList() { Hooked({.target = Target::RecordList}); }

void OpenTableWindow(std::u16string_view className, int first, int last, std::u16string_view reference) {
  Hooked({.target = Target::TableWindow,
          .first = first,
          .last = last,
          .name = std::u16string(className),
          .reference = std::u16string(reference)});
}

void OpenScoreWindow(int mode) { Hooked({.target = Target::ScoreWindow, .mode = mode}); }

void OpenAirwaySizing(int firstRecord, int secondRecord) {
  Hooked({.target = Target::AirwaySizing, .first = firstRecord, .last = secondRecord});
}

void OpenPeakFlow() { Hooked({.target = Target::PeakFlow}); }

void OpenRespiratoryScore(int mode) { Hooked({.target = Target::RespiratoryScore, .mode = mode}); }

void OpenRespiratoryPage(int record) { Hooked({.target = Target::RespiratoryPage, .first = record}); }

void OpenLaboratoryWindow(std::u16string_view className, int mode) {
  Hooked({.target = Target::LaboratoryWindow, .mode = mode, .name = std::u16string(className)});
}

void OpenAntimicrobialList() { Hooked({.target = Target::EmpiricAntimicrobialList}); }

void OpenOralAntimicrobialList(int mode) { Hooked({.target = Target::OralAntimicrobialList, .mode = mode}); }

}  // namespace nav
