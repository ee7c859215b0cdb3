#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lsp/check_schedule.h"
#include "lsp/description_session.h"
#include "lsp/json_rpc.h"
#include "lsp/pair_check.h"

namespace tracciato {

// The language server's protocol, apart from any stream or thread: it is
// handed each message's body and the time, and sends its answers and
// notifications through `send`. The checks it schedules are taken, run and
// published by the caller (see server_loop.h), or at once by check_due.
//
// The life of a session: `initialize` first (any other request before it
// is refused with -32002), `initialized`, the documents' notifications and
// the requests, `shutdown` (requests after it are refused with -32600),
// then `exit`, which ends it with status 0 after shutdown and 1 without.
class LanguageServer {
 public:
  using Send = std::function<void(const nlohmann::json& message)>;
  // `version`: what serverInfo names.
  LanguageServer(std::string version, Send send);

  // A message's body as it came; JSON that cannot be parsed is answered
  // with -32700.
  void receive_text(std::string_view body, ServerClock::time_point now);
  // A message parsed already: discarded, as nlohmann::json::parse leaves
  // text it cannot parse when told not to throw, it is answered so too.
  void receive(const nlohmann::json& message, ServerClock::time_point now);
  // A header the framing could not read.
  void broken_header(std::string_view why);
  // The input has ended without `exit`: the session ends as if it came.
  void input_ended();

  bool finished() const { return finished_; }
  int exit_status() const { return shut_down_ ? 0 : 1; }

  // When the next check is due; none once the session is shutting down.
  std::optional<ServerClock::time_point> next_check() const;
  std::optional<PairCheck> take_due_check(ServerClock::time_point now);
  void publish(const CheckedPair& checked);
  // Takes, runs and publishes every check due at `now`.
  void check_due(ServerClock::time_point now);

 private:
  void request(const Incoming& in);
  void notification(const Incoming& in, ServerClock::time_point now);
  nlohmann::json answer(const Incoming& in);
  void reply_error(const nlohmann::json& id, int code, std::string_view message);

  std::string version_;
  Send send_;
  DescriptionSession session_;
  bool initialized_ = false;
  bool shut_down_ = false;
  bool finished_ = false;
};

}  // namespace tracciato
