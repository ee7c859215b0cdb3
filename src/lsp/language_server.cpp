/*
 * Drives one session of the protocol. Text is parsed and classified. Each request goes through
 * answer inside a try block, which turns any exception into an error response; the notifications
 * on documents go to the session. Three flags gate everything. finished_ silences all input.
 * initialized_ must be set by `initialize` before other requests are answered. shut_down_ refuses
 * requests and stops the scheduling of checks. The check methods pass through to the session only
 * while neither finished_ nor shut_down_ is set.
 */
#include "lsp/language_server.h"

#include <exception>
#include <stdexcept>

#include "lsp/document_requests.h"
#include "lsp/request_params.h"
#include "lsp/server_capabilities.h"

namespace tracciato {
namespace {

using nlohmann::json;

// A request refused with one of the protocol's error codes.
class RefusedRequest : public std::runtime_error {
 public:
  // Carries the protocol's error code beside the message, for request to put into the reply.
  RefusedRequest(int code, const std::string& why) : std::runtime_error(why), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace

// send_ is declared before session_, so it is built first. The session's sender calls it through
// `this` rather than holding a copy of its own.
LanguageServer::LanguageServer(std::string version, Send send)
    : version_(std::move(version)),
      send_(std::move(send)),
      session_([this](const json& message) { send_(message); }) {}

void LanguageServer::receive_text(std::string_view body, ServerClock::time_point now) {
  // With no callback and exceptions off, text that cannot be parsed becomes a discarded value
  // rather than an exception.
  receive(json::parse(body, nullptr, false), now);
}

void LanguageServer::receive(const json& message, ServerClock::time_point now) {
  // After `exit` or the end of input, nothing is answered, not even errors.
  if (finished_) return;
  if (message.is_discarded()) {
    // The id cannot be known from text that could not be parsed, so the reply's id is null.
    reply_error(nullptr, rpc_error::parse_error, "the message is not JSON in UTF-8");
    return;
  }
  const Incoming in = classified(message);
  switch (in.kind) {
    case Incoming::Kind::request:
      request(in);
      break;
    case Incoming::Kind::notification:
      notification(in, now);
      break;
    case Incoming::Kind::response:
      break;  // the server asks nothing of the editor
    case Incoming::Kind::invalid:
      reply_error(in.id, rpc_error::invalid_request, in.why);
      break;
  }
}

void LanguageServer::broken_header(std::string_view why) {
  if (!finished_) reply_error(nullptr, rpc_error::parse_error, why);
}

void LanguageServer::input_ended() {
  finished_ = true;
}

void LanguageServer::request(const Incoming& in) {
  try {
    // RefusedRequest derives from std::runtime_error, so it must be caught before std::exception,
    // or every refusal would be sent as -32603.
    send_(result_message(in.id, answer(in)));
  } catch (const RefusedRequest& refused) {
    reply_error(in.id, refused.code(), refused.what());
  } catch (const InvalidParams& wrong) {
    reply_error(in.id, rpc_error::invalid_params, wrong.what());
  } catch (const std::exception& failure) {
    reply_error(in.id, rpc_error::internal_error, failure.what());
  }
}

json LanguageServer::answer(const Incoming& in) {
  if (in.method == "initialize") {
    // A second `initialize` is refused, even after shutdown, since this test comes before the test
    // of shut_down_.
    if (initialized_) throw RefusedRequest(rpc_error::invalid_request, "already initialized");
    if (!in.params.is_object()) throw InvalidParams("initialize takes an object of params");
    initialized_ = true;
    return initialize_result(version_);
  }
  if (!initialized_) {
    throw RefusedRequest(rpc_error::server_not_initialized, "the server is not initialized");
  }
  if (shut_down_) throw RefusedRequest(rpc_error::invalid_request, "the server is shut down");
  if (in.method == "shutdown") {
    shut_down_ = true;
    // The result of `shutdown` is null.
    return nullptr;
  }
  // An empty optional from document_request means no document method has this name.
  if (auto result = document_request(in.method, in.params, session_)) return std::move(*result);
  throw RefusedRequest(rpc_error::method_not_found, "no method " + in.method);
}

void LanguageServer::notification(const Incoming& in, ServerClock::time_point now) {
  // `exit` is taken in any state, even before `initialize`.
  if (in.method == "exit") {
    finished_ = true;
    return;
  }
  // Before `initialize` or after `shutdown`, notifications are dropped without a word.
  if (!initialized_ || shut_down_) return;
  // A notification has no answer, not even a refusal: one that cannot be
  // read changes nothing. $/cancelRequest, $/setTrace and the rest are
  // let be, as the requests are answered in turn.
  try {
    if (in.method == "textDocument/didOpen") {
      session_.did_open(in.params, now);
    } else if (in.method == "textDocument/didChange") {
      session_.did_change(in.params, now);
    } else if (in.method == "textDocument/didClose") {
      session_.did_close(in.params, now);
    }
  } catch (const InvalidParams&) {
  }
}

void LanguageServer::reply_error(const json& id, int code, std::string_view message) {
  send_(error_message(id, code, message));
}

std::optional<ServerClock::time_point> LanguageServer::next_check() const {
  // From `shutdown` on, no check is scheduled, so the caller's loop stops waiting for one.
  if (finished_ || shut_down_) return std::nullopt;
  return session_.next_check();
}

std::optional<PairCheck> LanguageServer::take_due_check(ServerClock::time_point now) {
  if (finished_ || shut_down_) return std::nullopt;
  return session_.take_due_check(now);
}

void LanguageServer::publish(const CheckedPair& checked) {
  if (!finished_ && !shut_down_) session_.publish(checked);
}

// Each take removes a due check, so the loop ends once none is due at `now`.
void LanguageServer::check_due(ServerClock::time_point now) {
  while (auto check = take_due_check(now)) publish(run_pair_check(std::move(*check)));
}

}  // namespace tracciato
