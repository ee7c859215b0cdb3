#pragma once

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The SemanticTokensLegend the server announces.
nlohmann::json semantic_tokens_legend();
// The protocol's SemanticTokens of one whole file: keywords, numbers, texts,
// section headers, and skipped fields and comments.
nlohmann::json semantic_tokens(const DescriptionPair& pair, Side side);

}  // namespace tracciato
