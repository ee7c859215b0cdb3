#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "describe/vocabulary.h"

namespace tracciato {

// The readers know a record by fragments of its keyword; authors write the
// keywords whole, as the vocabulary spells them.

// `field` as keywords are compared: without surrounding blanks, its ASCII
// letters in lower case.
std::string folded_keyword(std::string_view field);

// Whether `field`, letter case and surrounding blanks aside, is a keyword
// of `place` as written. A curve keyword is "curva", an optional "s" or
// "d", and digits; its class digit is judged apart.
bool written_as_keyword(std::string_view field, RecordPlace place);

// The keyword of `place` nearest to `field` (letter case and surrounding
// blanks aside), when it lies within two edits of it.
std::optional<std::string_view> nearest_keyword(std::string_view field, RecordPlace place);

// The place, of those other than `place`, whose keyword `field` is written
// as (letter case and surrounding blanks aside): a record written where
// its reader does not look.
std::optional<RecordPlace> other_place_of(std::string_view field, RecordPlace place);

// A keyword of `place` and the number after it, run into one field by a
// blank where a comma was meant ("stazione 4500"); as written in `field`.
struct KeywordAndValue {
  std::string keyword;
  std::string value;
};
std::optional<KeywordAndValue> keyword_run_into_value(std::string_view field, RecordPlace place);

// Whether `field` is "[generale]" misspelt by at most two edits.
bool near_general_header(std::string_view field);

}  // namespace tracciato
