// The train card and slowdown order of an author's own route, drawn from the
// compiled scenario through the same decoder view as every command, with
// what the descriptions lack taken from the `_carte.txt` text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "documents/paper_extras.h"
#include "model/decode_compiled.h"
#include "model/scenario_identity.h"
#include "platform/output_transaction.h"

namespace tracciato {

// Both papers as lines without their line ends, in UTF-8.
struct GeneratedPapers {
  std::vector<std::string> train_card;
  std::vector<std::string> slowdown_order;
};

// Throws PaperFault: a name or place longer than its cell, more slowdowns
// than the order's rows or more lines than a paper holds (naming the record),
// or a place of the `_carte.txt` text that neither the route nor the text
// itself has (where the text names it).
GeneratedPapers generated_papers(const CompiledScenario& scenario, const std::string& train_number,
                                 const PaperExtras& extras);

// Stages `<NAME>_<NUMBER>_scheda_treno.txt` and `<NAME>_<NUMBER>_rallentamenti.txt`
// in `folder` for `output` to commit, in the code page with CR LF like the
// built-in papers, and gives their names. Throws IoFailure.
std::vector<std::string> stage_generated_papers(const GeneratedPapers& papers,
                                                const ScenarioIdentity& identity,
                                                const std::filesystem::path& folder,
                                                OutputTransaction& output);

}  // namespace tracciato
