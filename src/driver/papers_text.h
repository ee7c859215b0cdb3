// The `_carte.txt` text the driver's papers are drawn with, and the papers
// drawn from a compiled scenario: what `compile --papers`, `papers` and
// `check` share, so that the three find, read and refuse alike.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "documents/generated_papers.h"
#include "driver/output_plan.h"
#include "model/decode_compiled.h"
#include "model/scenario_identity.h"
#include "platform/diagnostic.h"
#include "platform/source_text.h"

namespace tracciato {

// Where the text is: the one --carte names, which must exist; else
// `<NAME>_<NUMBER>_carte.txt` beside the train description, when it
// exists. None: the papers are drawn with every cell the text fills blank.
std::optional<std::filesystem::path> papers_text_path(
    const std::optional<std::filesystem::path>& named, const std::filesystem::path& train,
    const ScenarioIdentity& identity);

// The two papers in `folder` as outputs of the plan, and the text, when
// there is one, as an input: no paper is ever written over it.
void add_papers(OutputPlan& plan, const std::filesystem::path& folder,
                const ScenarioIdentity& identity,
                const std::optional<std::filesystem::path>& papers_text);

// The text's bytes under its path as given, for a fault's place and line;
// nullptr for no text. Throws UserFailure for a text that cannot be read.
std::shared_ptr<const SourceText> read_papers_text(
    const std::optional<std::filesystem::path>& path);

// The papers of `scenario`, or why they cannot be: a fault of the text or
// of what does not fit, as an error diagnostic, placed in the text when it
// lies there.
struct DrawnPapers {
  std::optional<GeneratedPapers> papers;
  std::optional<Diagnostic> fault;
};
DrawnPapers draw_papers(const CompiledScenario& scenario, const ScenarioIdentity& identity,
                        const std::shared_ptr<const SourceText>& text);

}  // namespace tracciato
