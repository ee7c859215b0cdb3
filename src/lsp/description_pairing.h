#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lsp/description_pair.h"
#include "lsp/open_documents.h"

namespace tracciato {

// Which description a file is, and which is its partner: by the names
// the scenario gives its files, <NAME>_linea.txt and <NAME>_<NUMBER>-.txt,
// both in one folder; a file named otherwise by its content, and alone.
// Paths are UTF-8 text with forward slashes, as file URIs give them.

// What a file's name says of it.
struct DescriptionName {
  Side side = Side::line;
  std::string scenario;
  std::string train_number;  // of a train's name
};

// Nothing for a name that is neither form. A train's number is what stands
// between the name's last underscore and "-.txt".
std::optional<DescriptionName> description_name(std::string_view file_name);

// The two paths that are read together, and the identity they compile
// under. A partner that does not exist is a stand-in: it is given a text
// of its own so that the other is checked alone.
struct PairPlan {
  std::string line;
  std::string train;
  bool line_stand_in = false;
  bool train_stand_in = false;
  std::string scenario = "S";
  std::string train_number = "1";

  // Whether `path` is one of the two real files.
  bool holds(const std::string& path) const;
  friend bool operator==(const PairPlan&, const PairPlan&) = default;
};

// The pair of the description at `path`. A line's train is one of the
// <NAME>_<NUMBER>-.txt beside it: the first by name of those open in the
// editor, or else of those on disk, so that the choice stays the same from
// one check to the next and follows the train being edited.
PairPlan pair_plan(const std::string& path, const OpenDocuments& open);

// The texts of the plan: each from its open buffer, or from the disk; a
// stand-in's made up, as is the text of a real file that cannot be read.
DescriptionPair read_pair(const PairPlan& plan, const OpenDocuments& open);

// The text of a file: its open buffer, or what the disk holds.
std::optional<std::string> current_text(const std::string& path, const OpenDocuments& open);

}  // namespace tracciato
