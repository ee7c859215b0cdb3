#pragma once

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The protocol's CompletionItem[] at `at`: the keywords valid in that place
// of the file, each with a snippet of its fields.
nlohmann::json completion(const DescriptionPair& pair, Side side, TextPosition at);

}  // namespace tracciato
