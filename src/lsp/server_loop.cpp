#include "lsp/server_loop.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "lsp/json_rpc.h"
#include "lsp/language_server.h"

namespace tracciato {
namespace {

using nlohmann::json;

// What the reader thread found: a message, parsed (discarded when it is
// not JSON), a broken header, or the end of the input.
struct Event {
  Framed::Kind kind = Framed::Kind::end;
  json message;
  std::string why;
};

class EventQueue {
 public:
  void push(Event event) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      events_.push_back(std::move(event));
    }
    arrived_.notify_one();
  }

  // The next event, waiting for one until `deadline` (for ever without).
  std::optional<Event> next(std::optional<ServerClock::time_point> deadline) {
    std::unique_lock<std::mutex> hold(lock_);
    const auto any = [this] { return !events_.empty(); };
    if (deadline) {
      if (!arrived_.wait_until(hold, *deadline, any)) return std::nullopt;
    } else {
      arrived_.wait(hold, any);
    }
    return pop();
  }

  // The next event if it is already here and `wanted`.
  template <typename Wanted>
  std::optional<Event> next_if(Wanted wanted) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (events_.empty() || !wanted(events_.front())) return std::nullopt;
    return pop();
  }

 private:
  Event pop() {
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
  }

  std::mutex lock_;
  std::condition_variable arrived_;
  std::deque<Event> events_;
};

void read_events(MessageReader& reader, EventQueue& queue) {
  for (;;) {
    Framed framed = reader.next();
    Event event{framed.kind, {}, {}};
    if (framed.kind == Framed::Kind::message) {
      event.message = json::parse(framed.text, nullptr, false);
    } else {
      event.why = std::move(framed.text);
    }
    queue.push(std::move(event));
    if (framed.kind == Framed::Kind::end) return;
  }
}

// Only these change a text, and can make a check stale.
bool edits_a_document(const Event& event) {
  if (event.kind != Framed::Kind::message || !event.message.is_object()) return false;
  const auto method = event.message.find("method");
  return method != event.message.end() &&
         (*method == "textDocument/didOpen" || *method == "textDocument/didChange" ||
          *method == "textDocument/didClose");
}

void handle(LanguageServer& server, const Event& event) {
  switch (event.kind) {
    case Framed::Kind::message:
      server.receive(event.message, ServerClock::now());
      break;
    case Framed::Kind::broken:
      server.broken_header(event.why);
      break;
    case Framed::Kind::end:
      server.input_ended();
      break;
  }
}

void run_check(LanguageServer& server, PairCheck check, EventQueue& queue) {
  const CheckedPair checked = run_pair_check(std::move(check));
  while (auto edit = queue.next_if(edits_a_document)) handle(server, *edit);
  server.publish(checked);
}

}  // namespace

int serve(const std::string& version, ByteSource input,
          const std::function<void(std::string_view bytes)>& output) {
  // Shared with the reader thread, which may outlive this call when the
  // input has not ended: it is left blocked in its read, and ends with the
  // process.
  auto queue = std::make_shared<EventQueue>();
  auto reader = std::make_shared<MessageReader>(std::move(input));
  std::thread reading([queue, reader] { read_events(*reader, *queue); });
  LanguageServer server(version,
                        [&output](const json& message) { output(framed(message_text(message))); });
  bool input_ended = false;
  while (!server.finished()) {
    const auto deadline = server.next_check();
    if (deadline && *deadline <= ServerClock::now()) {
      if (auto check = server.take_due_check(ServerClock::now())) {
        run_check(server, std::move(*check), *queue);
      }
      continue;
    }
    const auto event = queue->next(deadline);
    if (!event) continue;
    input_ended = event->kind == Framed::Kind::end;
    handle(server, *event);
  }
  if (input_ended) {
    reading.join();
  } else {
    reading.detach();
  }
  return server.exit_status();
}

}  // namespace tracciato
