/*
 * Builds the initialize result from a fixed set of features, taking the semantic tokens legend
 * from the same module that encodes the tokens.
 */
#include "lsp/server_capabilities.h"

#include "lsp/semantic_tokens.h"

namespace tracciato {

nlohmann::json initialize_result(const std::string& version) {
  // This is the protocol's TextDocumentSyncKind for incremental range edits.
  constexpr int incremental_sync = 2;
  const nlohmann::json capabilities = {
      {"positionEncoding", "utf-16"},
      {"textDocumentSync", {{"openClose", true}, {"change", incremental_sync}}},
      {"hoverProvider", true},
      {"inlayHintProvider", true},
      {"completionProvider", nlohmann::json::object()},
      {"documentSymbolProvider", true},
      {"semanticTokensProvider", {{"legend", semantic_tokens_legend()}, {"full", true}}},
  };
  return {{"capabilities", capabilities},
          {"serverInfo", {{"name", "tracciato"}, {"version", version}}}};
}

}  // namespace tracciato
