/*
 * Finds the numbers of one read record that its compiled form cannot hold as written, and says
 * what the files would keep instead. Each field has a stored form: low bits with a divisor and
 * offset, a part of a time of day, a share of a packed word of weighted fields, or another kind
 * with only a range. range_slips checks lone fields against their bounds and packed words by
 * encoding and reading them back, then orders the slips by field. stored_value gives the same
 * read-back text for one field.
 */
#include "check/field_range.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/rounding.h"
#include "platform/clock_text.h"

namespace tracciato {
namespace {

std::string named(const FieldEntry& field, std::int64_t value) {
  return "`" + std::string(field.name) + "` = " + std::to_string(value);
}

std::string bounds(const FieldEntry& field) {
  return std::to_string(field.least) + ".." + std::to_string(field.most);
}

// Both bounds are inclusive.
bool out_of_range(const FieldEntry& field, std::int64_t value) {
  return value < field.least || value > field.most;
}

// The low `bits` of a value, read back signed or not.
std::int64_t kept_bits(std::int64_t value, const StoredForm& form) {
  const std::int64_t span = std::int64_t{1} << form.bits;
  // The second modulo keeps the remainder in 0..span-1 for negatives: with 8 bits, -76 % 256 is
  // -76, and (-76 + 256) % 256 is 180.
  std::int64_t kept = ((value % span) + span) % span;
  // A signed form reads the upper half as negative: 180 becomes -76.
  if (form.is_signed && kept >= span / 2) kept -= span;
  return kept;
}

// "stored as 24 (the low 8 bits of gradient + 100), which reads back as -76".
std::string low_bits_text(const FieldEntry& field, std::int64_t value) {
  const StoredForm& form = field.stored;
  // The value is divided by the divisor, rounding half to even, before the offset is added; with 8
  // bits and offset 100, a gradient of 250 gives 350, kept as 94.
  const std::int64_t stored =
      kept_bits(round_half_even_div(value, form.divisor) + form.offset, form);
  std::string how = "the low " + std::to_string(form.bits) + " bits of " + std::string(field.name);
  if (form.offset != 0) how += " + " + std::to_string(form.offset);
  // Reading back undoes offset and divisor but not the lost bits: 94 reads back as 94 - 100 = -6.
  return "stored as " + std::to_string(stored) + " (" + how + "), which reads back as " +
         std::to_string((stored - form.offset) * form.divisor);
}

std::string low_bits_slip(const FieldEntry& field, std::int64_t value) {
  return named(field, value) + " lies outside " + bounds(field) +
         ", the values its stored form holds: it is " + low_bits_text(field, value);
}

// The hours, minutes and seconds of the time whose part field `f` is, as
// written; none when the record was not read that far.
std::optional<std::array<std::int64_t, 3>> time_parts(const RecordEntry& entry, std::size_t f,
                                                      std::span<const NumberRead> numbers) {
  std::size_t first = f;
  while (first > 0 && entry.fields[first - 1].stored.kind == StoredForm::Kind::clock) --first;
  // Fewer than three numbers read from the hours on means the time was not read whole.
  if (first + 3 > numbers.size()) return std::nullopt;
  return std::array{numbers[first].value, numbers[first + 1].value, numbers[first + 2].value};
}

std::int64_t seconds_of(const std::array<std::int64_t, 3>& time) {
  // 7:75:00 gives 25200 + 4500 = 29700 seconds, which is 08:15:00.
  return time[0] * 3600 + time[1] * 60 + time[2];
}

// ": 7:75:00 counts as 08:15:00", of the time whose part field `f` is.
std::string counted_as(const RecordEntry& entry, std::size_t f,
                       std::span<const NumberRead> numbers) {
  const auto time = time_parts(entry, f, numbers);
  if (!time) return {};
  // Pads only 0..9 to two digits, so an out-of-range 75 is shown as written.
  const auto two = [](std::int64_t n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); };
  return ": " + std::to_string((*time)[0]) + ":" + two((*time)[1]) + ":" + two((*time)[2]) +
         " counts as " + clock_text(seconds_of(*time));
}

std::string formula(const PackedWord& word, std::span<const FieldEntry> fields) {
  std::string text;
  // With a unit of 1 the weighted sum is stored as it stands; otherwise it is divided by the unit
  // and rounded.
  const bool in_units = word.unit != 1;
  for (const PackedWord::Term& term : word.terms) {
    // A term with a negative field index stands for no field, and is left out of the formula, the
    // sum and the read-back.
    if (term.field < 0) continue;
    if (!text.empty()) text += " + ";
    if (term.weight != 1) text += std::to_string(term.weight) + " * ";
    text += fields[static_cast<std::size_t>(term.field)].name;
  }
  return in_units ? "round((" + text + ") / " + std::to_string(word.unit) + ")" : text;
}

// The word as stored, and each of its fields as read back from it.
struct ReadBack {
  std::int64_t word = 0;
  std::vector<std::int64_t> digits;  // in the order of the terms
};

ReadBack read_back(const PackedWord& word, std::span<const NumberRead> numbers) {
  std::int64_t sum = 0;
  for (const PackedWord::Term& term : word.terms) {
    if (term.field >= 0) sum += term.weight * numbers[static_cast<std::size_t>(term.field)].value;
  }
  // The word is the weighted sum divided by the unit, rounding half to even, then cut to the
  // word's bits.
  ReadBack back{kept_bits(round_half_even_div(sum, word.unit), word.stored), {}};
  std::int64_t rest = back.word;
  for (const PackedWord::Term& term : word.terms) {
    if (term.field < 0) continue;
    // Splits the word like digits, dividing by each weight in term order and carrying the
    // remainder on: 7 with weights 10, 3, 1 gives 0, 2 and 1; each digit is multiplied by the unit
    // to return to the field's units.
    back.digits.push_back(rest / term.weight * word.unit);
    rest %= term.weight;
  }
  return back;
}

std::string read_back_text(const PackedWord& word, std::span<const FieldEntry> fields,
                           const ReadBack& back) {
  std::string text = std::string(word.name) + " = " + formula(word, fields) + " is stored as " +
                     std::to_string(back.word) + ", which reads back as ";
  std::size_t d = 0;
  for (const PackedWord::Term& term : word.terms) {
    if (term.field < 0) continue;
    if (d > 0) text += ", ";
    text += std::string(fields[static_cast<std::size_t>(term.field)].name) + " = " +
            std::to_string(back.digits[d++]);
  }
  return text;
}

// Of fields each in range whose word still does not read back: a greater
// field that is no whole number of units spills into the lesser ones;
// otherwise the lesser fields carry into the greater, from the field above
// the last.
std::size_t overflowing(const PackedWord& word, std::span<const NumberRead> numbers,
                        const std::vector<std::size_t>& fields) {
  for (std::size_t d = 0; d + 1 < fields.size(); ++d) {
    // The first field before the last that is no whole number of units is blamed.
    if (numbers[fields[d]].value % word.unit != 0) return fields[d];
  }
  // Otherwise the field just above the last is blamed; a one-field word blames its only field.
  return fields.size() >= 2 ? fields[fields.size() - 2] : fields.front();
}

// A word whose fields do not read back as written, told at the first field
// out of its range or, when each is in range, at the first that changed.
std::optional<RangeSlip> packed_slip(const RecordEntry& entry, const PackedWord& word,
                                     std::span<const NumberRead> numbers) {
  const ReadBack back = read_back(word, numbers);
  std::vector<std::size_t> fields;
  for (const PackedWord::Term& term : word.terms) {
    if (term.field >= 0) fields.push_back(static_cast<std::size_t>(term.field));
  }
  std::optional<std::size_t> blamed;
  for (const std::size_t f : fields) {
    // Only the first field out of its range is blamed.
    if (!blamed && out_of_range(entry.fields[f], numbers[f].value)) blamed = f;
  }
  bool changed = false;
  for (std::size_t d = 0; d < fields.size(); ++d) {
    const std::int64_t written = numbers[fields[d]].value;
    // Each digit is compared with its written value rounded to whole units, so rounding by the
    // unit alone is not a change.
    changed = changed || back.digits[d] != round_half_even_div(written, word.unit) * word.unit;
  }
  // A field out of its range whose word still reads it back gives no slip.
  if (!changed) return std::nullopt;
  std::string what;
  if (blamed) {
    what = named(entry.fields[*blamed], numbers[*blamed].value) + " lies outside " +
           bounds(entry.fields[*blamed]) + ", the values its stored form holds";
  } else {
    blamed = overflowing(word, numbers, fields);
    what = named(entry.fields[*blamed], numbers[*blamed].value) +
           (word.unit != 1 && numbers[*blamed].value % word.unit != 0
                ? " is not a multiple of " + std::to_string(word.unit) +
                      ", the unit its word counts in"
                : " overflows the digit it shares with the fields after it");
  }
  return RangeSlip{*blamed, what + ": " + read_back_text(word, entry.fields, back)};
}

std::optional<RangeSlip> lone_slip(const RecordEntry& entry, std::size_t f,
                                   std::span<const NumberRead> numbers) {
  const FieldEntry& field = entry.fields[f];
  const std::int64_t value = numbers[f].value;
  if (!out_of_range(field, value)) return std::nullopt;
  switch (field.stored.kind) {
    case StoredForm::Kind::low_bits:
      return RangeSlip{f, low_bits_slip(field, value)};
    case StoredForm::Kind::clock:
      return RangeSlip{f, named(field, value) + " lies outside " + bounds(field) +
                              ", which a time of day holds" + counted_as(entry, f, numbers)};
    case StoredForm::Kind::other:
      return RangeSlip{f, named(field, value) + " lies outside " + bounds(field) +
                              ", the values its stored form holds: " + std::string(field.meaning)};
    default:
      return std::nullopt;  // the reader itself refuses what does not fit
  }
}

// Whether every field of the word was read.
bool word_read(const PackedWord& word, std::size_t count) {
  // A term without a field has a negative index and so always passes.
  return std::all_of(word.terms.begin(), word.terms.end(),
                     [&](const PackedWord::Term& t) { return t.field < static_cast<int>(count); });
}

}  // namespace

std::string stored_value(const RecordEntry& entry, std::size_t f,
                         std::span<const NumberRead> numbers) {
  // A field past the entry's fields or not read gives the empty text.
  if (f >= numbers.size() || f >= entry.fields.size()) return {};
  const FieldEntry& field = entry.fields[f];
  switch (field.stored.kind) {
    case StoredForm::Kind::low_bits:
      return "it is " + low_bits_text(field, numbers[f].value);
    case StoredForm::Kind::packed: {
      const PackedWord* word = word_of(entry, static_cast<int>(f));
      // The text needs the field's word and every field of it read.
      if (word == nullptr || !word_read(*word, numbers.size())) return {};
      return read_back_text(*word, entry.fields, read_back(*word, numbers));
    }
    case StoredForm::Kind::clock: {
      const auto time = time_parts(entry, f, numbers);
      return time ? "its time reads " + clock_text(seconds_of(*time)) : "";
    }
    default:
      return {};
  }
}

std::vector<RangeSlip> range_slips(const RecordEntry& entry, std::span<const NumberRead> numbers) {
  const std::size_t count = std::min(numbers.size(), entry.fields.size());
  std::vector<RangeSlip> slips;
  for (std::size_t f = 0; f < count; ++f) {
    // Packed fields are judged together with their word below.
    if (entry.fields[f].stored.kind == StoredForm::Kind::packed) continue;
    if (auto slip = lone_slip(entry, f, numbers)) slips.push_back(std::move(*slip));
  }
  for (const PackedWord& word : entry.words) {
    if (!word_read(word, count)) continue;
    // Only the numbers of the entry's own fields are passed, so a word never sees a number past
    // them.
    if (auto slip = packed_slip(entry, word, numbers.first(count))) {
      slips.push_back(std::move(*slip));
    }
  }
  // The stable sort keeps a lone slip ahead of a word's slip blamed on the same field, as lone
  // slips are added first.
  std::stable_sort(slips.begin(), slips.end(),
                   [](const RangeSlip& a, const RangeSlip& b) { return a.field < b.field; });
  return slips;
}

}  // namespace tracciato
