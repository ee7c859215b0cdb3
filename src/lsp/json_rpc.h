#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tracciato {

// The protocol's messages are JSON-RPC 2.0: requests, which a response
// answers, carrying their id, and notifications, which nothing answers.

// The error codes a response can carry.
namespace rpc_error {
constexpr int parse_error = -32700;
constexpr int invalid_request = -32600;
constexpr int method_not_found = -32601;
constexpr int invalid_params = -32602;
constexpr int internal_error = -32603;
constexpr int server_not_initialized = -32002;
}  // namespace rpc_error

// One message received, told apart by its members. (nlohmann::json's
// destructor may allocate, and so throw, when it takes apart a deep value;
// the check of exceptions in destructors blames every class that holds one.)
struct Incoming {  // NOLINT(bugprone-exception-escape)
  enum class Kind {
    request,       // a method and an id
    notification,  // a method alone
    response,      // to a request of the server's: the server sends none, so it is dropped
    invalid,       // none of these; `why` says what is wrong
  };
  Kind kind = Kind::invalid;
  nlohmann::json id;  // a request's, or an invalid message's when it has a usable one
  std::string method;
  nlohmann::json params;  // null when there are none
  std::string why;
};

Incoming classified(const nlohmann::json& message);

// The messages the server sends.
nlohmann::json result_message(const nlohmann::json& id, nlohmann::json result);
nlohmann::json error_message(const nlohmann::json& id, int code, std::string_view message);
nlohmann::json notification_message(std::string_view method, nlohmann::json params);

// A message as its body's text. A byte that is no UTF-8 (a field quoted in
// a message, as the text has it) becomes U+FFFD, as in check's JSON.
std::string message_text(const nlohmann::json& message);

}  // namespace tracciato
