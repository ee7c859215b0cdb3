/*
 * Reads the parts of a message's params that the server needs out of parsed JSON, checking the
 * shape of each and throwing InvalidParams at the first part that is missing or of the wrong type.
 * member() underlies the others: it checks that the holder is an object and that the name is
 * present. The string, uri, position and range readers each go through it, so a fault deep inside
 * params names the innermost member that failed.
 */
#include "lsp/request_params.h"

#include <limits>

namespace tracciato {
namespace {

using nlohmann::json;

// A whole number from 0, at most the largest int.
int count_member(const json& object, const char* name) {
  const json& value = member(object, name);
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    // A count past the largest int is clamped to it, not refused: 5000000000 becomes 2147483647.
    return static_cast<int>(std::min<std::uint64_t>(n, std::numeric_limits<int>::max()));
  }
  // A signed integer is accepted only when it is 0 or more. A negative one falls through to the
  // throw, as a float or a string does.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    const auto n = value.get<std::int64_t>();
    return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
  }
  throw InvalidParams(std::string(name) + " is not a whole number from 0");
}

TextPosition position_of(const json& position) {
  return {count_member(position, "line"), count_member(position, "character")};
}

}  // namespace

const json& member(const json& object, const char* name) {
  if (!object.is_object()) throw InvalidParams(std::string("no object holds ") + name);
  const auto found = object.find(name);
  if (found == object.end()) throw InvalidParams(std::string(name) + " is missing");
  return *found;
}

std::string string_member(const json& object, const char* name) {
  const json& value = member(object, name);
  if (!value.is_string()) throw InvalidParams(std::string(name) + " is not a string");
  return value.get<std::string>();
}

std::string document_uri(const json& params) {
  return string_member(member(params, "textDocument"), "uri");
}

std::int64_t document_version(const json& params) {
  const json& document = member(params, "textDocument");
  const auto version = document.find("version");
  // A version that is present but is not an integer is not a fault here; it also reads as 0.
  if (version == document.end() || !version->is_number_integer()) return 0;
  return version->get<std::int64_t>();
}

TextPosition position_param(const json& params) {
  return position_of(member(params, "position"));
}

TextRange range_of(const json& range) {
  return {position_of(member(range, "start")), position_of(member(range, "end"))};
}

TextRange range_param(const json& params) {
  return range_of(member(params, "range"));
}

}  // namespace tracciato
