#pragma once

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The protocol's InlayHint[] of one file within `range`: each positional
// field's name before its value.
nlohmann::json inlay_hints(const DescriptionPair& pair, Side side, TextRange range);

}  // namespace tracciato
