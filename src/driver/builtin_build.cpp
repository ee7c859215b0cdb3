/*
 * Builds the built-in scenario from two description texts it carries itself. Each text is written
 * into the output folder as a scratch file of the transaction, read by the compile and deleted
 * after reading. Before a build, a file already standing at either name is refused unless its
 * bytes are exactly the built-in ones. After the commit, leftovers are removed only while they
 * still match, so a file the user changed is never deleted.
 */
#include "driver/builtin_build.h"

#include <array>
#include <system_error>
#include <utility>

#include "compile/memorizza_percorso.h"
#include "describe/description_texts.h"
#include "documents/driver_documents.h"
#include "model/scenario_identity.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "platform/usable_path.h"

namespace tracciato {

namespace {

struct OwnText {
  std::string name;
  std::string (*bytes)();
};

std::array<OwnText, 2> own_texts() {
  const ScenarioIdentity identity{builtin_scenario_name, builtin_train_number};
  return {
      {{identity.line_text(), builtin_line_bytes}, {identity.train_text(), builtin_train_bytes}}};
}

// Any entry counts, a dangling link included, since symlink_status does not follow it; an entry
// whose status cannot be read also counts, because only not_found is ruled out.
bool stands(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// The whole bytes are compared only when unfit_input finds no reason the file cannot be read.
bool is_own_text(const std::filesystem::path& path, const OwnText& text) {
  return !unfit_input(path) && read_file(path) == text.bytes();
}

}  // namespace

std::optional<std::string> description_text_in_the_way(const std::filesystem::path& folder) {
  for (const OwnText& text : own_texts()) {
    const std::filesystem::path path = folder / path_of(text.name);
    if (!stands(path) || is_own_text(path, text)) continue;
    return utf8_of(path) + ": " +
           unfit_input(path).value_or("differs from the built-in description") +
           "; the build writes its own text under this name and deletes it once read. Move "
           "the file elsewhere, or build into another folder with --out";
  }
  return std::nullopt;
}

void remove_leftover_texts(const std::filesystem::path& folder) {
  for (const OwnText& text : own_texts()) {
    const std::filesystem::path path = folder / path_of(text.name);
    std::error_code ignored;
    if (stands(path) && is_own_text(path, text)) std::filesystem::remove(path, ignored);
  }
}

std::vector<std::string> run_builtin_build(ScenarioModel& model,
                                           const std::filesystem::path& folder,
                                           OutputTransaction& output) {
  const ScenarioIdentity identity{builtin_scenario_name, builtin_train_number};
  identity.name(model);
  const DescriptionSources texts{
      .line_text = output.scratch(folder / path_of(identity.line_text()), builtin_line_bytes()),
      .train_text = output.scratch(folder / path_of(identity.train_text()), builtin_train_bytes()),
      .delete_after_reading = true};
  // The papers are staged before the compiled files, the same order in which the build command
  // names them.
  dati_note(model, folder, output);
  dati_rallentamenti(model, folder, output);
  dati_scheda(model, folder, output);
  return memorizza_percorso(model, true, texts, folder, output);
}

}  // namespace tracciato
