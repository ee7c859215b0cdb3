#pragma once

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The protocol's DocumentSymbol[] of one file: its sections, and in them
// every station, signal, slowdown, curve and board with its position.
nlohmann::json document_symbols(const DescriptionPair& pair, Side side);

}  // namespace tracciato
