/*
 * Tests the JSON-RPC lifecycle and error answers of the language server, driven through
 * ServerFixture, which sends messages and returns what the server writes back. The error and
 * result helpers build the expected response envelopes. The order is enforced: initialize comes
 * first and only once. Shutdown followed by exit ends with status 0, while exit without shutdown,
 * or input that ends, gives status 1. Malformed or unknown messages get the protocol's error
 * codes, and requests on documents that cannot be read get empty answers instead of errors.
 */
#include "lsp/language_server.h"

#include <gtest/gtest.h>

#include "lsp/semantic_tokens.h"
#include "lsp/server_fixture.h"

namespace tracciato {
namespace {

using testing::json;
using testing::ServerFixture;

json error(const json& id, int code, const std::string& message) {
  // id is null when the message's own id could not be read, as for unparsable bodies.
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

json result(const json& id, const json& value) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", value}};
}

TEST(LanguageServer, InitializeAnnouncesWhatItDoesAndItsVersion) {
  ServerFixture f;
  // The capabilities offer UTF-16 positions, open/close sync, and incremental changes (kind 2).
  // The legend is taken from semantic_tokens_legend itself, so this test stays in step with it.
  const json capabilities = {
      {"positionEncoding", "utf-16"},
      {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
      {"hoverProvider", true},
      {"inlayHintProvider", true},
      {"completionProvider", json::object()},
      {"documentSymbolProvider", true},
      {"semanticTokensProvider", {{"legend", semantic_tokens_legend()}, {"full", true}}},
  };
  EXPECT_EQ(f.request("initialize", {{"capabilities", json::object()}}, 7),
            std::vector<json>{
                result(7, {{"capabilities", capabilities},
                           {"serverInfo", {{"name", "tracciato"}, {"version", "9.9.9"}}}})});
  // A second initialize is refused with -32600; the first one's state stands.
  EXPECT_EQ(f.request("initialize", json::object(), 8),
            std::vector<json>{error(8, -32600, "already initialized")});
  EXPECT_TRUE(f.notify("initialized", json::object()).empty());
}

TEST(LanguageServer, BeforeInitializeRequestsAreRefusedAndNotificationsDropped) {
  ServerFixture f;
  // Before initialize, every request gets -32002.
  EXPECT_EQ(f.request("shutdown", nullptr, 1),
            std::vector<json>{error(1, -32002, "the server is not initialized")});
  EXPECT_EQ(f.request("textDocument/hover", json::object(), 2),
            std::vector<json>{error(2, -32002, "the server is not initialized")});
  // An open document before initialize is dropped. Advancing the clock one second then brings
  // nothing, so nothing was kept for that document.
  EXPECT_TRUE(f.open("file:///nowhere/S_linea.txt", "[generale]\n").empty());
  EXPECT_TRUE(f.advance(std::chrono::seconds(1)).empty());
  // Params that are not an object are refused with -32602 and leave the server uninitialized, so
  // the exit that follows yields status 1.
  EXPECT_EQ(f.request("initialize", "not an object", 3),
            std::vector<json>{error(3, -32602, "initialize takes an object of params")});
  EXPECT_TRUE(f.notify("exit", nullptr).empty());
  EXPECT_TRUE(f.server().finished());
  EXPECT_EQ(f.server().exit_status(), 1);
}

TEST(LanguageServer, ShutdownThenExitEndsWithStatusZero) {
  ServerFixture f;
  f.initialize();
  EXPECT_EQ(f.request("shutdown", nullptr, "last"), std::vector<json>{result("last", nullptr)});
  // Shutdown alone does not finish the server; only exit does.
  EXPECT_FALSE(f.server().finished());
  EXPECT_EQ(f.request("textDocument/documentSymbol", json::object(), 9),
            std::vector<json>{error(9, -32600, "the server is shut down")});
  EXPECT_TRUE(f.notify("exit", nullptr).empty());
  EXPECT_TRUE(f.server().finished());
  EXPECT_EQ(f.server().exit_status(), 0);
  // Once the server is finished, even a request gets no answer.
  EXPECT_TRUE(f.request("shutdown", nullptr).empty());  // nothing after exit
}

TEST(LanguageServer, TheEndOfTheInputWithoutShutdownEndsWithStatusOne) {
  ServerFixture f;
  f.initialize();
  f.server().input_ended();
  EXPECT_TRUE(f.server().finished());
  EXPECT_EQ(f.server().exit_status(), 1);
}

// Each body is sent as a whole message, and the answer is matched to it. Bad JSON, bytes that are
// not UTF-8 and an empty body give -32700 with a null id. A readable id is echoed even when the
// message is otherwise refused, but an id of 1.5 is not a whole number and is answered with null.
// Unknown methods give -32601. Bad params give -32602 naming the first thing found wrong, e.g. a
// range {} lacking its start.
TEST(LanguageServer, MessagesItCannotReadAreAnsweredWithTheProtocolsErrors) {
  ServerFixture f;
  f.initialize();
  struct Case {
    std::string body;
    json answer;
  };
  const std::string not_json = "the message is not JSON in UTF-8";
  const Case cases[] = {
      {"{\"jsonrpc\":\"2.0\",\"id\":1,", error(nullptr, -32700, not_json)},
      {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"x\xFF\"}", error(nullptr, -32700, not_json)},
      {"", error(nullptr, -32700, not_json)},
      {"[{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"shutdown\"}]",
       error(nullptr, -32600, "a message is a JSON object")},
      {"{\"id\":4}", error(4, -32600, "the message has no method")},
      {"{\"id\":\"x\",\"method\":5}", error("x", -32600, "the message's method is not a string")},
      {"{\"id\":1.5,\"method\":\"shutdown\"}",
       error(nullptr, -32600, "the request's id is neither a string nor a whole number")},
      {"{\"id\":5,\"method\":\"textDocument/definition\",\"params\":{}}",
       error(5, -32601, "no method textDocument/definition")},
      {"{\"id\":\"six\",\"method\":\"$/unknown\"}", error("six", -32601, "no method $/unknown")},
      {"{\"id\":7,\"method\":\"textDocument/hover\",\"params\":{\"textDocument\":{\"uri\":"
       "\"file:///a_linea.txt\"}}}",
       error(7, -32602, "position is missing")},
      {"{\"id\":8,\"method\":\"textDocument/hover\",\"params\":{\"textDocument\":{\"uri\":"
       "\"file:///a_linea.txt\"},\"position\":{\"line\":-1,\"character\":0}}}",
       error(8, -32602, "line is not a whole number from 0")},
      {"{\"id\":9,\"method\":\"textDocument/inlayHint\",\"params\":{\"textDocument\":{\"uri\":"
       "7},\"range\":{}}}",
       error(9, -32602, "start is missing")},
      {"{\"id\":10,\"method\":\"textDocument/documentSymbol\",\"params\":[]}",
       error(10, -32602, "no object holds textDocument")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.send_text(c.body), std::vector<json>{c.answer}) << c.body;
  }
  // A framing fault found while reading the header is answered as a parse error with a null id.
  f.server().broken_header("the header has no Content-Length");
  EXPECT_EQ(f.take(),
            std::vector<json>{error(nullptr, -32700, "the header has no Content-Length")});
}

TEST(LanguageServer, NotificationsItDoesNotKnowAndResponsesAreLetBe) {
  ServerFixture f;
  f.initialize();
  // Notifications get no reply even when unknown or malformed, and a response sent to the server
  // is ignored. The shutdown at the end shows the server still answers afterwards.
  EXPECT_TRUE(f.notify("$/cancelRequest", {{"id", 3}}).empty());
  EXPECT_TRUE(f.notify("$/cancelRequest", "no id at all").empty());
  EXPECT_TRUE(f.notify("workspace/didChangeConfiguration", json::object()).empty());
  EXPECT_TRUE(f.notify("textDocument/didOpen", {{"textDocument", 5}}).empty());
  EXPECT_TRUE(f.send({{"jsonrpc", "2.0"}, {"id", 1}, {"result", nullptr}}).empty());
  EXPECT_EQ(f.request("shutdown", nullptr, 2), std::vector<json>{result(2, nullptr)});
}

TEST(LanguageServer, RequestsOnADocumentThatCannotBeReadHaveEmptyAnswers) {
  ServerFixture f;
  f.initialize();
  // This folder cannot be read, and "untitled:1" below is no file URI. Each feature answers with
  // its empty value: a null hover, empty arrays, and semantic tokens with empty data.
  const json document = {{"uri", "file:///no/such/folder/S_linea.txt"}};
  const json position = {{"line", 0}, {"character", 0}};
  const json range = {{"start", position}, {"end", position}};
  EXPECT_EQ(f.request("textDocument/hover", {{"textDocument", document}, {"position", position}}),
            std::vector<json>{result(1, nullptr)});
  EXPECT_EQ(f.request("textDocument/inlayHint", {{"textDocument", document}, {"range", range}}),
            std::vector<json>{result(1, json::array())});
  EXPECT_EQ(f.request("textDocument/completion",
                      {{"textDocument", {{"uri", "untitled:1"}}}, {"position", position}}),
            std::vector<json>{result(1, json::array())});
  EXPECT_EQ(f.request("textDocument/documentSymbol", {{"textDocument", document}}),
            std::vector<json>{result(1, json::array())});
  EXPECT_EQ(f.request("textDocument/semanticTokens/full", {{"textDocument", document}}),
            std::vector<json>{result(1, {{"data", json::array()}})});
}

}  // namespace
}  // namespace tracciato
