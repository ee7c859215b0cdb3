// Any bytes as the language server's input: cut into messages by the
// framing, each handed to the server, whose clock moves on past the pause
// in typing after each one, so that the checks it schedules run and
// publish. A finding is a crash, an exception that escapes, a message the
// server sends that is not JSON, or a diagnostic whose range ends before
// it starts.
//
// A check of a train read alone compiles it with a stand-in line of the
// longest route, 1000 km: tens of milliseconds a check, which fuzz_check
// covers already. Those checks are taken and dropped here, so that the
// fuzzer spends its time on the protocol.
#include <chrono>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "lsp/json_rpc.h"
#include "lsp/language_server.h"
#include "lsp/message_framing.h"

namespace {

using namespace tracciato;
using nlohmann::json;

bool before(const json& a, const json& b) {
  return a.at("line") < b.at("line") ||
         (a.at("line") == b.at("line") && a.at("character") < b.at("character"));
}

void check_sent(const json& message) {
  if (json::parse(message_text(message), nullptr, false).is_discarded()) {
    fuzz::broken("the server sends a message that is not JSON");
  }
  if (message.value("method", "") != "textDocument/publishDiagnostics") return;
  for (const json& d : message.at("params").at("diagnostics")) {
    if (before(d.at("range").at("end"), d.at("range").at("start"))) {
      fuzz::broken("a diagnostic's range ends before it starts");
    }
  }
}

void run_due_checks(LanguageServer& server, ServerClock::time_point now) {
  while (auto check = server.take_due_check(now)) {
    if (!check->pair.line.stand_in) server.publish(run_pair_check(std::move(*check)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  MessageReader reader([&](char* into, std::size_t most) {
    const std::size_t n = std::min(most, input.size() - at);
    std::copy_n(input.data() + at, n, into);
    at += n;
    return n;
  });
  LanguageServer server("0", check_sent);
  ServerClock::time_point now{};
  while (!server.finished()) {
    const Framed framed = reader.next();
    switch (framed.kind) {
      case Framed::Kind::message:
        server.receive_text(framed.text, now);
        break;
      case Framed::Kind::broken:
        server.broken_header(framed.text);
        break;
      case Framed::Kind::end:
        server.input_ended();
        break;
    }
    now += typing_pause;
    run_due_checks(server, now);
  }
  return 0;
}
