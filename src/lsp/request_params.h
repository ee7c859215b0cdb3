#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"

namespace tracciato {

// The parts of a message's params the server reads, each checked for its
// shape. A part of the wrong shape throws InvalidParams, which a request
// answers with the protocol's error -32602 and a notification drops.

class InvalidParams : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// params.textDocument.uri
std::string document_uri(const nlohmann::json& params);
// params.textDocument.version, or 0 when there is none.
std::int64_t document_version(const nlohmann::json& params);
// params.position: a line and a character, each a whole number from 0; one
// past what an int holds is taken for the largest, which lies past any text.
TextPosition position_param(const nlohmann::json& params);
// params.range
TextRange range_param(const nlohmann::json& params);

// A member `name` of `object`, which must be an object; throws when it has none.
const nlohmann::json& member(const nlohmann::json& object, const char* name);
// A string member.
std::string string_member(const nlohmann::json& object, const char* name);
// A range of the shape {start, end}.
TextRange range_of(const nlohmann::json& range);

}  // namespace tracciato
