#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lsp/description_session.h"

namespace tracciato {

// The requests on one description: hover, inlay hints, completion, the
// document's symbols and its semantic tokens. Each reads the document's
// pair as it stands and hands it to the feature; a place is brought inside
// the text first. A document that is no file, or cannot be read, has an
// empty answer. Nothing for a method that is none of these; throws
// InvalidParams for params of the wrong shape.
std::optional<nlohmann::json> document_request(std::string_view method,
                                               const nlohmann::json& params,
                                               const DescriptionSession& session);

}  // namespace tracciato
