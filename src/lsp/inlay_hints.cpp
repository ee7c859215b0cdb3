/*
 * Gives a parameter hint, the field's name and a colon, padded on its right, before each number or
 * text field of one file whose start lies in the asked range. Keyword fields and any other role
 * get no hint.
 */
#include "lsp/inlay_hints.h"

#include "lsp/protocol_terms.h"
#include "lsp/record_fields.h"

namespace tracciato {
namespace {

// The protocol's InlayHintKind for a parameter's name.
constexpr int parameter_hint = 2;

// Both ends of the range count as inside it.
bool within(TextPosition place, TextRange range) {
  return !before(place, range.start) && !before(range.end, place);
}

}  // namespace

nlohmann::json inlay_hints(const DescriptionPair& pair, Side side, TextRange range) {
  nlohmann::json hints = nlohmann::json::array();
  // An empty array is returned here, not null, so the editor simply shows no hints.
  if (pair.file(side).stand_in) return hints;
  const PairReading reading = read_pair(pair);
  const FileReading& file = reading.file(side);
  for (const ReadField& field : file.fields) {
    if (field.role != FieldRole::number && field.role != FieldRole::text) continue;
    const TextPosition place = text_position(field.span.at);
    if (!within(place, range)) continue;
    const ReadRecord& record = file.records[static_cast<std::size_t>(field.record)];
    const FieldEntry& entry = record.entry().fields[static_cast<std::size_t>(field.field)];
    hints.push_back({{"position", position_json(place)},
                     {"label", std::string(entry.name) + ":"},
                     {"kind", parameter_hint},
                     {"paddingRight", true}});
  }
  return hints;
}

}  // namespace tracciato
