// tracciato lsp, run as an editor runs it: messages on standard input,
// answers on standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/message_framing.h"
#include "lsp/server_fixture.h"
#include "support/run_tracciato.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using nlohmann::json;
using testing::Outcome;
using testing::TempFolder;
using testing::tracciato;
using testing::uri_of;
using testing::write_bytes;

// Runs tracciato lsp with a whole editor session saved in a file and fed on standard input, then
// splits standard output back into JSON bodies. message frames a body, request and notification
// build JSON-RPC objects, only requests carry an id, and bodies parses the output one header at a
// time. One test checks, in order, the initialize answer, diagnostics for the line and train
// texts, an error for a header without Content-Length, a hover, and shutdown. The other test
// checks status 1 when exit comes without shutdown or the input is cut short.
std::string message(const json& body) {
  return framed(body.dump());
}

json request(int id, const std::string& method, const json& params) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
}

json notification(const std::string& method, const json& params) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
}

// The bodies of the messages the program wrote, each framed whole.
std::vector<json> bodies(const std::string& output) {
  std::vector<json> found;
  std::size_t at = 0;
  while (at < output.size()) {
    // A header runs up to its blank line. If none is left, or the header lacks Content-Length,
    // parsing stops after the expectation records it.
    const std::size_t blank = output.find("\r\n\r\n", at);
    const std::string header = output.substr(at, blank - at);
    EXPECT_TRUE(header.starts_with("Content-Length: ")) << header;
    if (blank == std::string::npos || !header.starts_with("Content-Length: ")) break;
    // 16 is the length of "Content-Length: ", so the number begins there.
    const std::size_t length = std::stoul(header.substr(16));
    found.push_back(json::parse(output.substr(blank + 4, length)));
    // The next header starts right after the body, whose length is counted in bytes.
    at = blank + 4 + length;
  }
  return found;
}

// Runs `tracciato lsp` with `input` on its standard input.
Outcome lsp(const TempFolder& folder, const std::string& input) {
  write_bytes(folder / "input.bin", input);
  // Input comes from a file through redirection, so the program reads all of it and then reaches
  // end of input.
  return tracciato(folder, "lsp --stdio <input.bin");
}

TEST(LspCommand, AnswersAndPublishesOverItsStandardStreams) {
  TempFolder folder;
  // The line text is only on disk, never opened, yet it is published with no diagnostics.
  write_bytes(folder / "S_linea.txt", "[generale]\r\nlunghezza percorso, 10000\r\n[fine]\r\n");
  const std::string train = uri_of(folder, "S_7-.txt");
  const std::string input =
      message(
          request(1, "initialize", {{"processId", nullptr}, {"capabilities", json::object()}})) +
      message(notification("initialized", json::object())) +
      message(notification(
          "textDocument/didOpen",
          {{"textDocument",
            {{"uri", train},
             {"languageId", "tracciato"},
             {"version", 1},
             {"text",
              "[generale]\r\nstazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, "
              "\xC3\x88VORA\r\nsegnale, 1525, 2, 3, 1, 0, 0, 0, 0,0,0, 0\r\n[fine]\r\n"}}}})) +
      "Content-Type: text/plain\r\n\r\n" +
      message(request(
          2, "textDocument/hover",
          {{"textDocument", {{"uri", train}}}, {"position", {{"line", 2}, {"character", 10}}}})) +
      message(request(3, "shutdown", nullptr)) + message(notification("exit", nullptr));
  // A bare Content-Type header without a length sits between didOpen and the hover. The server
  // answers it with a parse error and keeps going.
  const Outcome run = lsp(folder, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  const std::vector<json> sent = bodies(run.output);
  // Six messages: the initialize answer, diagnostics for the line text and then the train text,
  // the header error with a null id, the hover answer, and the shutdown answer.
  ASSERT_EQ(sent.size(), 6U) << run.output;
  EXPECT_EQ(sent[0]["id"], 1);
  const std::string version = sent[0]["result"]["serverInfo"]["version"];
  EXPECT_TRUE(version.starts_with(TRACCIATO_VERSION)) << version;
  EXPECT_EQ(sent[1]["params"],
            json({{"uri", uri_of(folder, "S_linea.txt")}, {"diagnostics", json::array()}}));
  EXPECT_EQ(sent[2]["params"]["uri"], train);
  ASSERT_EQ(sent[2]["params"]["diagnostics"].size(), 1U);
  const json& off_grid = sent[2]["params"]["diagnostics"][0];
  EXPECT_EQ(off_grid["code"], "off-grid");
  EXPECT_EQ(off_grid["range"], json({{"start", {{"line", 2}, {"character", 9}}},
                                     {"end", {{"line", 2}, {"character", 13}}}}));
  EXPECT_EQ(sent[3],
            json({{"jsonrpc", "2.0"},
                  {"id", nullptr},
                  {"error", {{"code", -32700}, {"message", "the header has no Content-Length"}}}}));
  // The hover's whole text is the hover's tests' to pin; here, that it arrives.
  EXPECT_EQ(sent[4]["id"], 2);
  // The hover at character 10 falls inside that same field, so its range matches the diagnostic's.
  EXPECT_EQ(sent[4]["result"]["range"], json({{"start", {{"line", 2}, {"character", 9}}},
                                              {"end", {{"line", 2}, {"character", 13}}}}));
  EXPECT_TRUE(sent[4]["result"]["contents"]["value"].get<std::string>().starts_with(
      "**signal** `segnale`, field 1 of 11: `posizione` (m)\n"))
      << sent[4];
  EXPECT_EQ(sent[5], json({{"jsonrpc", "2.0"}, {"id", 3}, {"result", nullptr}}));
}

TEST(LspCommand, EndsWithStatusOneWithoutShutdown) {
  TempFolder folder;
  // exit straight after initialize, with no shutdown, ends with status 1.
  EXPECT_EQ(lsp(folder, message(request(1, "initialize", json::object())) +
                            message(notification("exit", nullptr)))
                .status,
            1);
  // A body shorter than its stated 100 bytes ends input mid-message. Only the initialize answer is
  // written, and stderr stays empty.
  const Outcome cut_short = lsp(folder, message(request(1, "initialize", json::object())) +
                                            "Content-Length: 100\r\n\r\n{\"jsonrpc\"");
  EXPECT_EQ(cut_short.status, 1);
  EXPECT_EQ(bodies(cut_short.output).size(), 1U);
  EXPECT_EQ(cut_short.errors, "");
}

}  // namespace
}  // namespace tracciato
