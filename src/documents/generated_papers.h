// The train card and slowdown order of an author's own route, drawn from the
// compiled scenario through the same decoder view as every command, with
// what the descriptions lack taken from the `_carte.txt` text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "documents/paper_extras.h"
#include "model/decode_compiled.h"
#include "model/scenario_model.h"
#include "platform/output_transaction.h"

namespace tracciato {

// Lines without their line ends. Throw paper_layout::CellOverflow or
// paper_layout::order::TableFull naming the record that does not fit.
std::vector<std::string> train_card_lines(const CompiledScenario& scenario,
                                          const std::string& train_number,
                                          const PaperExtras& extras);
std::vector<std::string> slowdown_order_lines(const CompiledScenario& scenario,
                                              const std::string& train_number);

// Stages `<NAME>_<NUMBER>_scheda_treno.txt` and `<NAME>_<NUMBER>_rallentamenti.txt`
// in `folder` for `output` to commit, in the code page with CR LF like the
// built-in papers. Throws as above, or IoFailure, EncodingError, and
// std::length_error for a card longer than a line table holds.
void write_generated_papers(const CompiledScenario& scenario, const ScenarioModel& model,
                            const PaperExtras& extras, const std::filesystem::path& folder,
                            OutputTransaction& output);

}  // namespace tracciato
