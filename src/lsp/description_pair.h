#pragma once

#include <filesystem>
#include <string>

namespace tracciato {

// The two descriptions of a route as the language server reads them: each
// text in the descriptions' code page, one byte a character, taken from the
// editor's buffer when it is open and from the disk otherwise.

enum class Side { line, train };

struct DescriptionFile {
  std::filesystem::path path;
  std::string text;
  // No such file: a text made up so that the other one can be read alone.
  // Nothing is said of it, nor anything that needs it.
  bool stand_in = false;
};

struct DescriptionPair {
  DescriptionFile line;
  DescriptionFile train;
  // The identity the compile step would give them, from the file names.
  std::string scenario = "S";
  std::string train_number = "1";

  const DescriptionFile& file(Side side) const { return side == Side::line ? line : train; }
};

// A place in a text as the protocol counts it: the line from 0, and the
// character in UTF-16 units from 0. Every character of the code page is one
// UTF-16 unit, so the character is the byte's column, less one.
struct TextPosition {
  int line = 0;
  int character = 0;
};

struct TextRange {
  TextPosition start;
  TextPosition end;
};

}  // namespace tracciato
