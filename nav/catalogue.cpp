#include "nav/catalogue.h"

#include <memory>
#include <utility>

#include "nav/title_markup.h"
#include "nav/topic_dispatch.h"
#include "platform/controls.h"
#include "platform/text_codec.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "store/record_fields.h"

namespace nav {
namespace {

// The topics that open the antimicrobial lists, which read the preselection.
bool ClearsPreselection(int topic) { return topic == 429 || topic == 467 || topic == 565; }

}  // namespace

std::optional<CatalogueEntry> FetchCatalogueEntry(store::Database& catalogue, int topic) {
  const std::optional<store::Record> record = store::FetchRecord(catalogue, topic);
  if (!record) return std::nullopt;
  const store::SplitRecord fields(*record, store::IntegerThenTexts(4));
  return CatalogueEntry{fields.Integer(0), fields.Text(1), fields.Text(2), fields.Text(3) == "1", fields.Text(4)};
}

void LoadTopicTitle(int topic) {
  std::unique_ptr<store::Database> db = store::OpenContentDatabase(CatalogueDatabase);
  if (!db) return;
  if (const std::optional<CatalogueEntry> entry = FetchCatalogueEntry(*db, topic)) {
    std::u16string title = ConvertTitleMarkup(platform::WidenAnsi(entry->title));
    if (const std::size_t amp = title.find(u'&'); amp != std::u16string::npos) title.insert(amp, 1, u'&');
    shell::TitleText = std::move(title);
  }
  store::CloseDatabase(std::move(db));
}

void OpenListedTopic(int topic) {
  LoadTopicTitle(topic);
  for (const int button : {shell::command::Exit, shell::command::Description, shell::command::Back}) {
    platform::toolbar::SetButtonState(shell::Toolbar, button, platform::toolbar::ButtonState::Hidden);
  }
  OpenTopic(topic);
}

void OpenTopicFromTree(int topic) {
  if (ClearsPreselection(topic)) shell::AntimicrobialPreselect = {};
  OpenListedTopic(topic);
}

}  // namespace nav
