#pragma once

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The protocol's Hover for the place `at` of one file of the pair: on a
// field, the record, the field's name, unit and meaning, the value as read
// and what it becomes; on a keyword, the record's summary. Null elsewhere.
nlohmann::json hover(const DescriptionPair& pair, Side side, TextPosition at);

}  // namespace tracciato
