#include "documents/driver_documents.h"

#include <string_view>

#include "model/scenario_identity.h"
#include "platform/line_table.h"
#include "platform/path_text.h"

namespace tracciato {
namespace data {
extern const std::string_view documents_note;
extern const std::string_view documents_rallentamenti;
extern const std::string_view documents_scheda_treno;
}  // namespace data

namespace {
void write_document(const std::filesystem::path& path, std::string_view text,
                    OutputTransaction& output) {
  write_line_table(output.stage(path), LineTable::from_text(text), utf8_of(path.filename()));
}
}  // namespace

// The three papers belong to the built-in scenario: their lines are fixed
// texts, printed as they stand; only the file names come from the model.
void dati_note(const ScenarioModel& model, const std::filesystem::path& folder,
               OutputTransaction& output) {
  write_document(folder / path_of(ScenarioIdentity::of(model).notes()), data::documents_note,
                 output);
}

void dati_rallentamenti(const ScenarioModel& model, const std::filesystem::path& folder,
                        OutputTransaction& output) {
  write_document(folder / path_of(ScenarioIdentity::of(model).slowdown_order()),
                 data::documents_rallentamenti, output);
}

void dati_scheda(const ScenarioModel& model, const std::filesystem::path& folder,
                 OutputTransaction& output) {
  write_document(folder / path_of(ScenarioIdentity::of(model).train_card()),
                 data::documents_scheda_treno, output);
}

}  // namespace tracciato
