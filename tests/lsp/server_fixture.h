#pragma once

// A language server in the test's own thread: messages are handed to it,
// what it sends is kept, and its clock moves only when the test says so.
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/language_server.h"
#include "platform/file_uri.h"
#include "platform/path_text.h"
#include "support/temp_folder.h"

namespace tracciato::testing {

using nlohmann::json;

// A file of a test's folder as the server names it: its path with forward
// slashes, as a URI gives it, and its URI.
inline std::string path_text(const TempFolder& folder, const std::string& name) {
  std::string text = utf8_of(folder / name);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  // A URI's drive letter comes back in lower case.
  return *path_of_file_uri(file_uri_of_path(text));
}
inline std::string uri_of(const TempFolder& folder, const std::string& name) {
  return file_uri_of_path(path_text(folder, name));
}

class ServerFixture {
 public:
  ServerFixture() : server_("9.9.9", [this](const json& message) { sent_.push_back(message); }) {}

  LanguageServer& server() { return server_; }
  ServerClock::time_point now() const { return now_; }

  // Hands the server a message and gives what it sent in answer.
  std::vector<json> send(const json& message) {
    server_.receive(message, now_);
    return take();
  }
  std::vector<json> send_text(const std::string& body) {
    server_.receive_text(body, now_);
    return take();
  }
  std::vector<json> request(const std::string& method, const json& params, const json& id = 1) {
    return send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
  }
  std::vector<json> notify(const std::string& method, const json& params) {
    return send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  void initialize() {
    request("initialize", json::object());
    notify("initialized", json::object());
  }

  // Moves the clock on and runs the checks due, giving what they published.
  std::vector<json> advance(std::chrono::milliseconds by) {
    now_ += by;
    server_.check_due(now_);
    return take();
  }

  std::vector<json> open(const std::string& uri, const std::string& text, int version = 1) {
    return notify(
        "textDocument/didOpen",
        {{"textDocument",
          {{"uri", uri}, {"languageId", "tracciato"}, {"version", version}, {"text", text}}}});
  }
  std::vector<json> change(const std::string& uri, int version, const std::vector<json>& changes) {
    return notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", version}}},
                                             {"contentChanges", json(changes)}});
  }
  std::vector<json> close(const std::string& uri) {
    return notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  }

  std::vector<json> take() {
    std::vector<json> taken;
    taken.swap(sent_);
    return taken;
  }

 private:
  std::vector<json> sent_;
  ServerClock::time_point now_{};
  LanguageServer server_;
};

// A range edit of a didChange.
inline json edit(int line, int character, int end_line, int end_character,
                 const std::string& text) {
  return {{"range",
           {{"start", {{"line", line}, {"character", character}}},
            {"end", {{"line", end_line}, {"character", end_character}}}}},
          {"text", text}};
}

// What publishDiagnostics sent for `uri`, in order.
inline std::vector<json> published_for(const std::vector<json>& sent, const std::string& uri) {
  std::vector<json> found;
  for (const json& message : sent) {
    if (message.value("method", "") == "textDocument/publishDiagnostics" &&
        message["params"]["uri"] == uri) {
      found.push_back(message["params"]);
    }
  }
  return found;
}

}  // namespace tracciato::testing
