/*
 * Routes a request to its feature through a fixed table of methods, each paired with the answer
 * given when the document has no readable pair. The params are checked first, then the session
 * supplies the pair and the document's side, and any position is clamped to the text before the
 * feature sees it.
 */
#include "lsp/document_requests.h"

#include <functional>
#include <map>

#include "lsp/completion.h"
#include "lsp/document_symbols.h"
#include "lsp/editor_text.h"
#include "lsp/hover.h"
#include "lsp/inlay_hints.h"
#include "lsp/request_params.h"
#include "lsp/semantic_tokens.h"

namespace tracciato {
namespace {

using nlohmann::json;

struct Request {
  // The answer when the document cannot be read.
  json empty;
  std::function<json(const DescriptionPair&, Side, const json& params)> answer;
};

// The position is clamped against the text of the side asked on, not its partner.
TextPosition place(const DescriptionPair& pair, Side side, const json& params) {
  return clamped(pair.file(side).text, position_param(params));
}

// Built once, on the first call, and shared by every request after.
const std::map<std::string_view, Request>& requests() {
  static const std::map<std::string_view, Request> all = {
      {"textDocument/hover",
       {nullptr, [](const DescriptionPair& pair, Side side,
                    const json& params) { return hover(pair, side, place(pair, side, params)); }}},
      {"textDocument/inlayHint",
       {json::array(),
        [](const DescriptionPair& pair, Side side, const json& params) {
          // Each end of the asked range is clamped on its own before the hints are sought.
          const TextRange asked = range_param(params);
          const std::string& text = pair.file(side).text;
          return inlay_hints(pair, side, {clamped(text, asked.start), clamped(text, asked.end)});
        }}},
      {"textDocument/completion",
       {json::array(),
        [](const DescriptionPair& pair, Side side, const json& params) {
          return completion(pair, side, place(pair, side, params));
        }}},
      {"textDocument/documentSymbol",
       {json::array(), [](const DescriptionPair& pair, Side side,
                          const json& /*params*/) { return document_symbols(pair, side); }}},
      {"textDocument/semanticTokens/full",
       {json{{"data", json::array()}},
        [](const DescriptionPair& pair, Side side, const json& /*params*/) {
          return semantic_tokens(pair, side);
        }}},
  };
  return all;
}

// Reads the params of a request before anything is read from the disk, so
// that a wrong shape is refused alike whether the document can be read or not.
void read_params(std::string_view method, const json& params) {
  // Methods with no place to read, symbols and tokens, need no check here.
  if (method == "textDocument/inlayHint") {
    (void)range_param(params);
  } else if (method == "textDocument/hover" || method == "textDocument/completion") {
    (void)position_param(params);
  }
}

}  // namespace

std::optional<json> document_request(std::string_view method, const json& params,
                                     const DescriptionSession& session) {
  const auto found = requests().find(method);
  // An unknown method gives nothing, with its params left unread.
  if (found == requests().end()) return std::nullopt;
  const Request& request = found->second;
  read_params(method, params);
  const auto pair = session.pair_for(document_uri(params));
  // Hover answers null here; the other methods give an empty list or empty token data.
  if (!pair) return request.empty;
  return request.answer(pair->first, pair->second, params);
}

}  // namespace tracciato
