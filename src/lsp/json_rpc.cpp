/*
 * Sorts one parsed JSON value into a request, a notification, a response or an invalid message,
 * and builds the three kinds of message the server sends. classified tests, in order: that the
 * value is an object, that it has a method, that the method is a string, whether it has an id, and
 * whether that id is usable. An invalid message keeps its id only when that id is usable, so the
 * error reply can name it; otherwise the reply's id is null.
 */
#include "lsp/json_rpc.h"

namespace tracciato {
namespace {

using nlohmann::json;

// An id is a string or a whole number.
bool usable_id(const json& id) {
  return id.is_string() || id.is_number_integer();
}

Incoming invalid(json id, std::string why) {
  Incoming in;
  in.id = usable_id(id) ? std::move(id) : json(nullptr);
  in.why = std::move(why);
  return in;
}

}  // namespace

Incoming classified(const json& message) {
  if (!message.is_object()) return invalid(nullptr, "a message is a JSON object");
  const auto id = message.find("id");
  const json given_id = id == message.end() ? json(nullptr) : *id;
  const auto method = message.find("method");
  if (method == message.end()) {
    const bool answers = message.contains("result") || message.contains("error");
    // Without a method, a message with an id and a result or an error is a response; its id is
    // kept as given and not tested.
    if (id != message.end() && answers) return {Incoming::Kind::response, *id, {}, {}, {}};
    return invalid(given_id, "the message has no method");
  }
  if (!method->is_string()) return invalid(given_id, "the message's method is not a string");
  Incoming in;
  in.method = method->get<std::string>();
  if (const auto params = message.find("params"); params != message.end()) in.params = *params;
  if (id == message.end()) {
    in.kind = Incoming::Kind::notification;
    return in;
  }
  // A request whose id is null, a fraction, an array or an object becomes invalid, with a null id.
  if (!usable_id(*id)) {
    return invalid(nullptr, "the request's id is neither a string nor a whole number");
  }
  in.kind = Incoming::Kind::request;
  in.id = *id;
  return in;
}

json result_message(const json& id, json result) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

json error_message(const json& id, int code, std::string_view message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

json notification_message(std::string_view method, json params) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

std::string message_text(const json& message) {
  // An indent of -1 writes one line. The replace handler writes U+FFFD for bytes that are not
  // UTF-8, where dump would otherwise throw.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tracciato
