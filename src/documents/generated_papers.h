// The train card and slowdown order of an author's own route, drawn from the
// compiled scenario through the same decoder view as every command, with
// what the descriptions lack taken from the `_carte.txt` text.
#pragma once

#include <string>
#include <vector>

#include "documents/paper_extras.h"
#include "model/decode_compiled.h"

namespace tracciato {

// Lines without their line ends. Throw paper_layout::CellOverflow or
// paper_layout::order::TableFull naming the record that does not fit.
std::vector<std::string> train_card_lines(const CompiledScenario& scenario,
                                          const std::string& train_number,
                                          const PaperExtras& extras);
std::vector<std::string> slowdown_order_lines(const CompiledScenario& scenario,
                                              const std::string& train_number);

}  // namespace tracciato
