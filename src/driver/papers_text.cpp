/*
 * Holds the steps the paper-drawing commands share. First the text is located, then the papers and
 * text are entered in an output plan, the text is read, and the papers are drawn with their faults
 * turned into diagnostics.
 */
#include "driver/papers_text.h"

#include <system_error>

#include "documents/paper_extras.h"
#include "documents/paper_fault.h"
#include "driver/paths_given.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "platform/user_failure.h"

namespace tracciato {

namespace fs = std::filesystem;

std::optional<fs::path> papers_text_path(const std::optional<fs::path>& named,
                                         const fs::path& train, const ScenarioIdentity& identity) {
  // A path named with --carte is returned without any look at the disk. read_papers_text refuses
  // it later if it cannot be read.
  if (named) return named;
  // A route without the text is drawn with blank cells, not refused.
  const fs::path usual = train.parent_path() / path_of(identity.paper_extras());
  std::error_code error;
  // symlink_status counts a dangling link as present. Any answer other than absence keeps the
  // path, so reading it later tells what is wrong.
  if (fs::symlink_status(usual, error).type() == fs::file_type::not_found) return std::nullopt;
  return usual;
}

void add_papers(OutputPlan& plan, const fs::path& folder, const ScenarioIdentity& identity,
                const std::optional<fs::path>& papers_text) {
  if (papers_text) plan.inputs.push_back({*papers_text, "the papers text"});
  plan.outputs.push_back({folder / path_of(identity.train_card()), "the train card"});
  plan.outputs.push_back({folder / path_of(identity.slowdown_order()), "the slowdown order"});
}

std::shared_ptr<const SourceText> read_papers_text(const std::optional<fs::path>& path) {
  if (!path) return nullptr;
  if (const auto unfit = unfit_inputs({*path})) throw UserFailure(*unfit);
  // The text keeps its path as UTF-8 so a fault can be placed by file and line.
  return std::make_shared<const SourceText>(utf8_of(*path), read_file(*path));
}

DrawnPapers draw_papers(const CompiledScenario& scenario, const ScenarioIdentity& identity,
                        const std::shared_ptr<const SourceText>& text) {
  DrawnPapers drawn;
  try {
    // Without a text, empty bytes are read, leaving every cell the text fills blank.
    const PaperExtras extras = read_paper_extras(text ? text->bytes() : std::string_view{});
    drawn.papers = generated_papers(scenario, identity.train_number, extras);
  } catch (const PaperFault& fault) {
    drawn.fault = paper_diagnostic(fault, text);
  }
  return drawn;
}

}  // namespace tracciato
