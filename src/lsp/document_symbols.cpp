/*
 * Builds an outline of one description: each section header becomes a symbol, and each feature
 * record read whole with a position becomes a child of the last header before its keyword, or a
 * top-level symbol when no header precedes it. Sections are found from the fields first, widened
 * by the records they take in, and appended after the loose features. A feature is named by its
 * keyword and position in metres, with the chainage in kilometres as detail; stations with a name
 * and signboards use their text as well.
 */
#include "lsp/document_symbols.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lsp/protocol_terms.h"
#include "lsp/record_fields.h"

namespace tracciato {
namespace {

// The protocol's SymbolKind of a section and of each feature shown, picked
// for the icon an outline gives it.
constexpr int section_kind = 3;  // Namespace

std::optional<int> symbol_kind(Record record) {
  switch (record) {
    case Record::station:
      return 23;  // Struct
    case Record::signal:
      return 24;  // Event
    case Record::slowdown:
      return 25;  // Operator
    case Record::curve:
      return 12;  // Function
    case Record::speed_board:
      return 14;  // Constant
    case Record::signboard:
      return 15;  // String
    default:
      return std::nullopt;  // profiles and values of the whole route are no feature
  }
}

// Blank or all-whitespace text gives an empty string.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The end of a line, as the protocol counts it.
TextPosition line_end(const FileReading& file, int line) {
  // Source lines count from 1 and protocol lines from 0, so the line is shifted down by one and
  // the end column is the line's length.
  return {line - 1, static_cast<int>(file.source->line(line).size())};
}

nlohmann::json symbol(const std::string& name, const std::string& detail, int kind,
                      TextPosition start, TextPosition end, const FieldSpan& selection) {
  nlohmann::json s = {{"name", name},
                      {"kind", kind},
                      {"range", range_json(start, end)},
                      {"selectionRange", range_json(selection)},
                      {"children", nlohmann::json::array()}};
  if (!detail.empty()) s["detail"] = detail;
  return s;
}

nlohmann::json feature_symbol(const FileReading& file, const ReadRecord& record, int kind,
                              const Chainage& chainage) {
  // The first number read is taken as the position; the caller skips records with no numbers.
  const std::int64_t position = record.numbers.front().value;
  const std::string metres = std::to_string(position) + " m";
  const std::string km = "km " + chainage.at(position);
  std::string name = utf8_text(record.keyword_text) + " " + metres;
  std::string detail = km;
  // A station with no text keeps the keyword-and-metres name.
  if (record.record == Record::station && !trimmed(record.text).empty()) {
    name = utf8_text(trimmed(record.text));
    detail = metres + ", " + km;
  } else if (record.record == Record::signboard) {
    detail += ", " + utf8_text(trimmed(record.text));
  }
  // The range runs from the start of the keyword's line to the end of the record's last line; the
  // keyword alone is the selection.
  return symbol(name, detail, kind, {record.keyword.at.line - 1, 0},
                line_end(file, record.last_line), record.keyword);
}

// A section, from its header to the line before the next one.
struct Section {
  FieldSpan header;
  int last_line = 0;
  nlohmann::json children = nlohmann::json::array();
};

std::vector<Section> sections_of(const FileReading& file) {
  std::vector<Section> sections;
  for (const ReadField& field : file.fields) {
    if (field.role != FieldRole::section) continue;
    if (!sections.empty()) {
      sections.back().last_line = std::max(sections.back().header.at.line, field.span.at.line - 1);
    }
    sections.push_back({field.span, 0});
  }
  if (!sections.empty()) {
    // The last section runs to the file's last line.
    sections.back().last_line = std::max(sections.back().header.at.line, file.last_line);
  }
  return sections;
}

// The section a record's keyword stands in: the last that starts before it.
Section* section_of(std::vector<Section>& sections, LineColumn keyword) {
  Section* found = nullptr;
  for (Section& s : sections) {
    // A header on the keyword's own line counts only when its column is earlier.
    const bool starts_before =
        s.header.at.line < keyword.line ||
        (s.header.at.line == keyword.line && s.header.at.column < keyword.column);
    if (starts_before) found = &s;
  }
  return found;
}

}  // namespace

nlohmann::json document_symbols(const DescriptionPair& pair, Side side) {
  nlohmann::json symbols = nlohmann::json::array();
  if (pair.file(side).stand_in) return symbols;
  const PairReading reading = read_pair(pair);
  const FileReading& file = reading.file(side);
  std::vector<Section> sections = sections_of(file);
  for (const ReadRecord& record : file.records) {
    const auto kind = symbol_kind(record.record);
    if (!kind || !record.read_whole || record.numbers.empty()) continue;
    nlohmann::json feature = feature_symbol(file, record, *kind, reading.chainage);
    Section* section = section_of(sections, record.keyword.at);
    // Features before the first header go to the top level, ahead of every section.
    if (section == nullptr) {
      symbols.push_back(std::move(feature));
      continue;
    }
    // A record may run over lines past the next header: its section holds it.
    section->last_line = std::max(section->last_line, record.last_line);
    section->children.push_back(std::move(feature));
  }
  for (Section& s : sections) {
    nlohmann::json section =
        symbol(utf8_text(file.text_of(s.header)), "", section_kind, {s.header.at.line - 1, 0},
               line_end(file, s.last_line), s.header);
    // The children replace the empty list that symbol gave, in the records' order.
    section["children"] = std::move(s.children);
    symbols.push_back(std::move(section));
  }
  return symbols;
}

}  // namespace tracciato
