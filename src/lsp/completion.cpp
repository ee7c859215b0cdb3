#include "lsp/completion.h"

#include <optional>
#include <string>

#include "describe/vocabulary.h"
#include "lsp/protocol_terms.h"
#include "lsp/record_fields.h"

namespace tracciato {
namespace {

// The protocol's CompletionItemKind and InsertTextFormat.
constexpr int keyword_item = 14;
constexpr int snippet_format = 2;

bool at_or_before(TextPosition a, TextPosition b) {
  return !before(b, a);
}

// Which records the readers look for at `at`: none before [generale] or on
// its line; in the line text, the general records up to the header that
// closes [generale], the feature records after it.
std::optional<RecordPlace> place_at(const FileReading& file, Side side, TextPosition at) {
  if (!file.general_opens || at.line <= text_position(*file.general_opens).line) {
    return std::nullopt;
  }
  if (side == Side::train) return RecordPlace::train;
  if (!file.general_ends || at_or_before(at, text_position(*file.general_ends))) {
    return RecordPlace::line_general;
  }
  return RecordPlace::line_features;
}

// "segnale, ${1:posizione}, ${2:sx}, …": the keyword and a stop at each field.
std::string snippet(const RecordEntry& entry, std::string_view spelling) {
  std::string text = utf8_text(spelling);
  for (std::size_t f = 0; f < entry.fields.size(); ++f) {
    text += ", ${" + std::to_string(f + 1) + ":" + std::string(entry.fields[f].name) + "}";
  }
  return text;
}

std::string fields_text(const RecordEntry& entry) {
  std::string text;
  for (const FieldEntry& field : entry.fields) {
    text += "- `" + std::string(field.name) + "`";
    if (!field.unit.empty()) text += " (" + std::string(field.unit) + ")";
    text += ": " + std::string(field.meaning) + "\n";
  }
  return text;
}

// Keeps the items in the readers' order, whatever the editor sorts by.
std::string sort_key(std::size_t n) {
  std::string key = std::to_string(n);
  return std::string(4 - std::min<std::size_t>(key.size(), 4), '0') + key;
}

}  // namespace

nlohmann::json completion(const DescriptionPair& pair, Side side, TextPosition at) {
  nlohmann::json items = nlohmann::json::array();
  if (pair.file(side).stand_in) return items;
  const PairReading reading = read_pair(pair);
  const FileReading& file = reading.file(side);
  const std::string_view line = file.source->line(at.line + 1);
  const std::string_view typed =
      line.substr(0, std::min(line.size(), static_cast<std::size_t>(std::max(at.character, 0))));
  // A keyword's place is a line's first field; a bracket starts a header.
  if (typed.find_first_of(",[") != std::string_view::npos) return items;
  const auto place = place_at(file, side, at);
  if (!place) return items;
  const std::size_t first = typed.find_first_not_of(" \t");
  const int start =
      first == std::string_view::npos ? static_cast<int>(typed.size()) : static_cast<int>(first);
  const nlohmann::json range =
      range_json({at.line, start}, {at.line, static_cast<int>(typed.size())});
  for (const RecordEntry& entry : records_of(*place)) {
    for (std::string_view spelling : entry.spellings) {
      items.push_back({{"label", utf8_text(spelling)},
                       {"kind", keyword_item},
                       {"detail", entry.noun},
                       {"documentation", {{"kind", "markdown"}, {"value", fields_text(entry)}}},
                       {"insertTextFormat", snippet_format},
                       {"textEdit", {{"range", range}, {"newText", snippet(entry, spelling)}}},
                       {"sortText", sort_key(items.size())}});
    }
  }
  return items;
}

}  // namespace tracciato
